#pragma once

#include "game/fight/controllers/fight_controller.h"

namespace vh {

class EnemyMineInfoBoard;
class Reply;

/// The attack on a mine that another player, or the monsters, hold. The mine is locked on the
/// server before the drum sounds, and a won fight makes it the player's: he goes on to set up its
/// defence, and otherwise back to the mines.
class MineFightController : public FightController {
public:
    static constexpr int kNoOwner = -1;
    /// The pet that a robber needs and does not have.
    static constexpr int kNoPet = -1;

    MineFightController();

    void initWarData(std::shared_ptr<WarInfoData> info) override;
    void setUILayout(WarScene* scene) override;
    EnemyTitle takeEnemyTitle() override;
    SceneType getReturnScene() const override { return SceneType::Mine; }

    /// Locks the mine, once the preparation screen has gone after the drum.
    void requestStart() override;
    void c2s_lockMine();

    int getMineId() const { return mineId_; }
    int getOwnerId() const { return ownerId_; }
    /// Null once the preparation screen has gone, or for a mine of the monsters.
    EnemyMineInfoBoard* getOwnerBoard() const { return ownerBoard_.get(); }

    bool onTouchBegan(const engine::Touch& touch) override;
    /// The owner's hero, once the server has described him.
    void startHeroViewer(HeroInfoData* hero) override;

private:
    enum class LockCode { Stale = -1, FoughtByOthers = 1, Truce = 2 };

    void onMsg_WarEnd() override;
    void onQuitDialogCallback(BoxResult result) override;
    void showWarResultDialog() override;

    void s2c_lockMineAck(const Reply& reply);
    void c2s_mine_fightend();
    void s2c_mine_fightendAck(const Reply& reply);
    void listProducts(const Json::Value& products);
    void quitToMineScene();
    int getRobbingPetId() const;

    int mineId_ = -1;
    int mineType_ = -1;
    int ownerId_ = kNoOwner;
    HeroInfoData* shownHero_ = nullptr;
    WeakPtr<EnemyMineInfoBoard> ownerBoard_;
};

}  // namespace vh
