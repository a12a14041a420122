#pragma once

#include "game/fight/map/map_encounter_controller.h"

namespace vh {

class BossIntro;
class BossTalk;
class GuidePumkinSpine;
class RenderWall;
class Unit;

/// A fight against a map's boss. An introduction is followed by up to three stages, each in a scene
/// of its own: when one is lost the boss pushes on to the next, with the health that he has left.
///
/// An ordinary boss keeps his wounds from fight to fight, one of the boss rush returns a level
/// stronger, and the group boss's health is shared with the allies.
class MapBossFightController : public MapEncounterController {
public:
    static constexpr int kStageCount = 3;

    MapBossFightController();
    ~MapBossFightController() override;

    void initWarData(std::shared_ptr<WarInfoData> info) override;
    void setUILayout(WarScene* scene) override;
    void update(float dt) override;

    bool isMapBossFight() const override { return true; }
    void moveCamer() override;

    /// From 0, or `FightInfoData::kNoBossRound` in the introduction.
    int getStage() const { return fightData_->bossRound; }
    /// Null when the formation has none.
    Unit* getBoss() const { return boss_; }

private:
    static bool isOnBossRushMap();
    bool isLastStage() const { return getStage() >= kStageCount - 1; }
    /// Whether the battle was lost, and another stage follows.
    bool goesOn() const;
    int getBossTypeId() const;
    int getBossHp() const;

    void findBoss();
    void beginIntroduction();
    void beginStage();
    int getSharedHp() const;
    void lowerBossHp(int hp);
    void addSpeechBubble();
    void onMsg_WarStart() override;

    bool mayKeepFight() const override { return isLastStage(); }
    void keepFight() override;
    void fightEndLogic() override;
    void tellTheMap();
    void recordVictory();
    void rememberBoss(int hp, double time);

    void c2s_bossrushChoose();
    void c2s_map_fightend();
    /// Notes the boss's health in the shared state, and answers by how much it fell.
    int updateSharedHp();
    void s2c_map_fightend(const Reply& reply) override;

    void showWarResultDialog() override;
    void moveToNextBattle() override;
    void quitToMapScene() override;

    Unit* boss_ = nullptr;
    std::unique_ptr<BossIntro> intro_;
    std::unique_ptr<BossTalk> talk_;
    /// Of the next stage. It comes into sight when the boss pushes on.
    std::unique_ptr<RenderWall> nextWall_;
    WeakPtr<GuidePumkinSpine> mascot_;
};

}  // namespace vh
