#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/seam/battle_listener.h"
#include "engine/scene/node.h"
#include "game/battle_view/field_controller.h"
#include "game/battle_view/touch_able.h"

namespace vh {

class BattleManager;
class RenderHero;
class RenderUnit;
class RenderWall;
class RenderWarPet;
class ReplayData;
class SpineBatch;

enum class WARSTATE { SetLayout, Prepared, Fighting, Paused, Ended };

/// The root of a fight's view. It owns the simulation, advances it by each frame's time, and keeps
/// a view for every fighter in it.
///
/// Create it, prepare it in one of three ways, fill the armies, then `startFight`.
class RenderArmy : public engine::Node, public BattleListener, public TouchAbleManager {
public:
    using Views = std::vector<std::unique_ptr<RenderUnit>>;
    static constexpr int kBattlePet = -1;

    RenderArmy();
    ~RenderArmy() override;
    bool init(FieldController& controller);

    void preapreSetLayout();
    void prepareForFight();
    void prepareForReplay(std::shared_ptr<ReplayData> data, bool mirrored);

    // Placing fighters. Null comes back for one that cannot stand on the field.

    Unit* addUnitByInput(int column, int row, bool isLeft, const ClassType* type, int levelOrType);
    Unit* addShadowUnit(int column, int row, bool isLeft, const ClassType* type);
    /// Before the fight this destroys the view.
    void removeUnitByInput(RenderUnit& view);
    /// The own hero leaves and comes back on its cell, built anew from the player's data: after its
    /// spells or its equipment have changed. Nothing happens without an own hero.
    void rebuildSelfHero();
    void createWall(int wallHp, bool isLeft);
    /// The player's pet of that type, or the one chosen for battle.
    void createSelfWarPet(int petType = kBattlePet);

    // Running.

    void startFight();
    void pauseFight(bool pause);
    void endFight();
    void update(float dt) override;
    void touchDown(engine::Vec2 point);

    WARSTATE getWarState() const { return warState_; }
    void setWarState(WARSTATE state) { warState_ = state; }
    bool isWarReplay() const;
    /// 1, 2 or 4.
    float getUpdateSpeed() const { return updateSpeed_; }
    void setUpdateSpeed(float speed) { updateSpeed_ = speed; }
    /// The battle time of the latest frame; 0 while paused.
    float getFrameDeltaTime() const { return frameDeltaTime_; }
    void setFrameDeltaTime(float dt) { frameDeltaTime_ = dt; }

    // Its parts.

    /// Null until it is prepared.
    BattleManager* getBattleManager() const { return battle_.get(); }
    FieldController& getWarController() const { return *controller_; }
    BattleHost& getHost() const { return controller_->getBattleHost(); }
    ControllerType getControllerType() const { return getHost().getControllerType(); }
    SpineBatch* getSpineBatch() const { return spineBatch_; }

    /// Troops and heroes, in the order of their arrival.
    const Views& getRenderUnits() const { return views_; }
    RenderHero* getSelfHero() const { return selfHero_; }
    RenderHero* getEnemyHero() const { return enemyHero_; }
    void setEnemyHero(RenderHero* hero) { enemyHero_ = hero; }
    RenderWall* getWall(bool isLeft) const { return walls_[isLeft].get(); }
    RenderWarPet* getWarPet(bool isLeft) const { return pets_[isLeft].get(); }

    /// A kind of `RenderUnitHelper`'s colour table; 0 takes it away.
    void setUnitsColorType(int kind);

    void onBattle_End(bool leftWon) override;
    void onBattle_AddUnit(Unit& unit) override;
    void onBattle_RemoveUnit(Unit& unit) override;
    void onBattle_AddThrown(Thrown& thrown) override;
    void onBattle_AddPickItem(PickItem& item) override;

private:
    void createBattle(WARSTATE state);
    void addView(Unit& unit);
    void updateField(float dt);
    void showOpeningEffects();
    void showResurrection();

    FieldController* controller_ = nullptr;
    SpineBatch* spineBatch_ = nullptr;
    std::unique_ptr<BattleManager> battle_;

    // The views point at the fighters, so they are declared later and destroyed first.
    Views views_;
    /// Effects may still refer to those that left during the fight.
    Views removedViews_;
    std::array<std::unique_ptr<RenderWall>, 2> walls_;
    std::array<std::unique_ptr<RenderWarPet>, 2> pets_;
    RenderHero* selfHero_ = nullptr;
    RenderHero* enemyHero_ = nullptr;

    WARSTATE warState_ = WARSTATE::SetLayout;
    float updateSpeed_ = 1;
    float frameDeltaTime_ = 0;
    int preparedFrames_ = 0;
};

}  // namespace vh
