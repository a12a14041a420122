#pragma once

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "battle/battle_codes.h"
#include "battle/battle_constants.h"
#include "battle/entity/entity.h"
#include "battle/pets/wall_spells.h"
#include "battle/records/unit_info.h"
#include "battle/seam/battle_listener.h"
#include "battle/units/unit_battle_data.h"
#include "battle/units/unit_sp_skill.h"
#include "battle/units/unit_suffer_triger.h"
#include "battle/units/unit_suspend.h"

namespace vh {

class BattleEffects;
class BattleManager;
class BattleRandom;
class ClassAction;
class Hero;
class SkillActionManager;
class ThrownManager;
class UnitArmy;

using UnitList = std::vector<Unit*>;

/// An area of the field, in cells.
struct UnitBox {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;
};

/// One fighter: a troop, a monster or a wall, and the base of heroes, pets and conjured units. It
/// waits, walks, attacks, is held and dies; what its attack does is up to its `ClassAction`.
///
/// The army owns it until the fight is destroyed, dead or removed, so nothing inside a fight needs
/// to hold it weakly. Its set-up and geometry are in unit.cpp, its state machine in
/// unit_states.cpp, and all that harms it in unit_damage.cpp.
class Unit : public Entity, private ObjectCounter<Unit, 100> {
public:
    using State = UnitState;

    /// The record must have a class configuration. `UnitCreator` sees to that.
    Unit(std::shared_ptr<UnitInfo> info, bool isLeft, BattleManager& battle);

    /// Joins the army. False when its row is full or off the field.
    bool init();
    void removeFromBattle();
    virtual void startFight();
    void update(float dt) override;

    // Who it is.

    UnitInfo& getInfo() const { return *info_; }
    const std::shared_ptr<UnitInfo>& getUnitInfo() const { return info_; }
    const ClassType* getClassType() const { return info_->classType; }
    const GlobalType* getUnitType() const { return info_->unitType; }
    /// Its own copy, at its level.
    const ClassConfig& getClassConfig() const { return config_; }
    /// Null for a class that never attacks.
    const ClassAction* getClassAction() const { return classAction_; }
    virtual int getLevel() const { return info_->level; }
    int getPopu() const;

    bool isLeft() const { return isLeft_; }
    bool isUnit() const { return info_->isUnit(); }
    bool isHero() const { return info_->isHero(); }
    bool isWall() const { return isWall_; }
    bool isWarPet() const { return isWarPet_; }
    /// Neither a wall nor a pet.
    bool isOnGrid() const { return !isWall_ && !isWarPet_; }
    virtual bool isShadowUnit() const { return false; }
    virtual Hero* asHero() { return nullptr; }

    /// Orders the fighters of a fight the same way in every run. The conjured come last.
    int getNumber() const { return number_; }
    void setNumber(int number) { number_ = number; }

    bool getCanDrag() const { return canDrag_; }
    void setCanDrag(bool canDrag) { canDrag_ = canDrag; }
    virtual bool isReplaceAble() const;
    bool getIsTaskNoDie() const { return taskNoDie_; }
    void setIsTaskNoDie(bool noDie) { taskNoDie_ = noDie; }

    // Its surroundings.

    BattleManager& getBattleManager() const { return battle_; }
    UnitArmy& getArmy() const { return army_; }
    UnitArmy& getEnemyArmy() const;
    BattleRandom& getBattleRandom() const;
    SkillActionManager& getSkillManager() const;
    ThrownManager& getThrownManager() const;
    BattleEffects& effects() const;

    UnitListener* getListener() const { return listener_.get(); }
    void setListener(UnitListener* listener) { listener_ = listener; }

    // Where it is.

    float getX() const { return x_; }
    float getY() const { return y_; }
    BattlePoint getPosition() const { return {x_, y_}; }
    void setX(float x);
    void setY(float y);
    void setPosition(float x, float y);
    void setLeft(float left) { setX(left + halfWidth_); }
    void setBottom(float bottom) { setY(bottom + halfHeight_); }

    float getHalfWidth() const { return halfWidth_; }
    float getHalfHeight() const { return halfHeight_; }
    const UnitBox& getBox() const { return box_; }
    bool hitTest(float x, float y) const;
    /// The box, extended toward the enemy and up and down by the ranges.
    const UnitBox& getReach() const { return reach_; }
    float getRangeX() const { return rangeX_; }
    float getRangeY() const { return rangeY_; }
    void deltaRangeX(float delta);
    /// 1 for the left side, which faces growing x, and -1 for the right.
    float getFacing() const { return isLeft_ ? 1.0f : -1.0f; }

    /// Who can stand in its way, and whose way it can stand in, by number.
    const UnitList& getFrontUnits() const { return frontUnits_; }
    const UnitList& getBackUnits() const { return backUnits_; }
    void addFrontUnit(Unit& unit);
    void addBackUnit(Unit& unit);
    /// Lets those behind it close up to those in front.
    void removeFrontBackRelation();
    bool checkSelfArmyCollision() const;

    // Its state.

    State getState() const { return state_; }
    float getStateTime() const { return stateTime_; }
    bool isAlive() const { return state_ != State::Dead; }
    bool isInBattle() const { return isAlive() && state_ != State::Win && state_ != State::Lose; }
    virtual bool isSpellState() const;

    /// Does nothing once the fighter is dead.
    void setState(State state);
    /// Looks for a target, and attacks, walks or waits accordingly.
    void startNextState();
    void toIdle() { setState(State::Idle); }
    void toWait() { setState(State::Wait); }
    void toMove() { setState(State::Move); }
    void toAttack();
    void toForward();
    void toKnightDashPrepare() { setState(State::DashPrepare); }
    void toKnightDash();
    void toSuspend(SuspendKind kind, float seconds);
    virtual void toDead();
    void toWin();
    void toLose();

    Unit* getAttackTarget() const { return priorityTarget_ ? priorityTarget_ : target_; }
    /// The attack target when it lives, otherwise null.
    Unit* getLivingTarget() const;
    Unit* getPriorityTarget() const { return priorityTarget_; }
    void setPriorityTarget(Unit* target) { priorityTarget_ = target; }
    bool isAttackTop() const;
    bool isAttackBottom() const;

    bool getKnightSormSPAttack() const { return knightStormSp_; }
    void setKnightSormSPAttack(bool on) { knightStormSp_ = on; }
    void setMedusaSpell1State(bool on, int arrows);
    bool getMedusaState() const { return medusaState_; }
    int getMedusaValue() const { return medusaValue_; }

    // Its statistics.

    UnitBattleData& getCurrentData() { return current_; }
    const UnitBattleData& getCurrentData() const { return current_; }
    UnitBattleData& getBaseData() { return base_; }
    const UnitBattleData& getBaseData() const { return base_; }

    float getHp_Real() const { return hpOwner().current_.hp; }
    float getHp_Orginal() const { return hpOwner().base_.hp; }
    float getHpPercent() const;
    bool isLostHp() const { return isAlive() && current_.hp < base_.hp; }
    float getAttack_Real() const { return std::max(current_.attack, 0.0f); }
    float getDefence_Real() const { return std::max(current_.defence, 0.0f); }

    /// These two set the base and the current value, and ignore what is not positive.
    void setHP(float hp);
    void setAttack(float attack);
    /// Null restores the base type.
    void setAttackType(const AttackType* type);
    void setDefenceType(const DefenceType* type);

    void deltaMp(float delta);
    void deltaAttack(float delta);
    void deltaDefence(float delta);
    void deltaHPRecovery(float delta) { current_.hpRecovery += delta; }
    void deltaBloodFacotr(float delta) { lifeSteal_ += delta; }
    void deltaMoveSpeed(float delta) { moveSpeedScale_ += delta; }
    void deltaAttackSpeed(float delta) { attackSpeedScale_ += delta; }
    /// A positive value lessens the damage that it takes.
    void deltaDamageReduce(float delta) { damageReduce_ -= delta; }

    float getMoveSpeedScale() const { return std::clamp(moveSpeedScale_, 0.3f, 10.0f); }
    float getAttackSpeedScale() const;
    float getMaxSpeed() const { return base_.speed * getMoveSpeedScale(); }
    /// How fast it can go now, with those in front and the field's end in its way.
    float getMoveSpeed() const;

    /// The factors on the damage that it deals and takes.
    virtual float getDamageAdd(const Unit& target) const;
    virtual float getDamageReduce(const Unit& attacker) const;
    virtual float getIceFactor() const { return 1; }
    virtual float getPoisonFactor() const { return 1; }

    // Harm.

    /// A hit of at least 1. A `silent` one, a tick of damage over time, sets off no thorns of a
    /// troop and no wall skill. Only the flames of a wall come without an attacker.
    virtual void damage(Unit* attacker, float amount, bool critical, int spellId, bool silent);
    virtual void deltaHp(float delta, bool fromRecord = false);
    virtual bool onTryBlock(Unit& attacker, BlowKind kind);
    bool deadByCriticalOrSpell() const { return lastHitCritical_ || lastHitSpell_ != kNoSpell; }

    /// It then shares that fighter's health, and dies with it. Null unlinks.
    void setLinkUnit(Unit* unit) { linkedUnit_ = unit; }
    float getProtectHP() const { return protectHp_; }
    void setProtectHP(float hp) { protectHp_ = hp; }
    float getInvincibleTime() const { return invincibleTime_; }
    void setInvincibleTime(float seconds) { invincibleTime_ = seconds; }
    float getPoisonTime() const { return poisonTime_; }
    void setPoisonTime(float seconds) { poisonTime_ = seconds; }

    /// Whether stuns, curses and damage over time can take hold.
    virtual bool getControl() const { return control_; }
    void setControl(bool control) { control_ = control; }
    const UnitSuspend& getSuspend() const { return suspend_; }
    void weakenSuspend();
    /// Frees it, and for this long ends every curse and all damage over time.
    void purgeNegativeState(float seconds);
    float getPurgetTime() const { return purgeTime_; }

    UnitSufferTriger& getTriggers() { return triggers_; }
    const UnitSpSKill& getSpSkill() const { return spSkill_; }

    /// It has entered or left the ring of a hero's equipment attribute.
    void setRingState(int attrId, bool on, float value);
    /// Inside a friend's ring, and inside an enemy's.
    bool isRingActive() const { return ringActive_; }
    bool isRingActive2() const { return ringActive2_; }

    /// Gives a wall the skill of its side's pet.
    void creatWallSpell(int skillId, int level);
    int getWallSpellId() const { return wallSpells_.getType(); }

    // Marks for the view. The simulation does not read them.

    /// False for a troop that was blown to pieces, and leaves nothing to fade.
    bool needDeadColorChange() const { return deadColorChange_; }
    bool getShowHpBar() const { return showHpBar_; }
    void setShowHpBar(bool show) { showHpBar_ = show; }
    bool getStunEffect() const { return stunEffect_; }
    void setStunEffect(bool shown) { stunEffect_ = shown; }
    bool getSpellCovered() const { return spellCovered_; }
    void setSpellCovered(bool covered) { spellCovered_ = covered; }
    bool getEnlarged() const { return enlarged_; }
    void setEnlarged(bool enlarged) { enlarged_ = enlarged; }

protected:
    /// Asks for a fighter without statistics, which its own constructor then sets up.
    struct Bare {};
    Unit(std::shared_ptr<UnitInfo> info, bool isLeft, BattleManager& battle, Bare);

    void setUp(const ClassConfig& config);
    /// Takes the statistics from the configuration, dropping every change made to them.
    void initLevelAttr(const ClassConfig& config);
    /// The map's scale, then the health that the last round left.
    void adjustRightSideHp();

    virtual void doAttack();
    virtual bool isThreeattacking() const { return false; }
    virtual void threeattacking() {}
    virtual void spelling() {}
    virtual void spellSping() {}

    /// Ends an attack without telling the view of the wait in between.
    void endAttack();
    void countDownPurge(float dt) { purgeTime_ = std::max(purgeTime_ - dt, 0.0f); }
    /// True once in each attack.
    bool takeStrike() { return !std::exchange(attacked_, true); }

private:
    void initLevel();
    void initSpSkill();

    bool followRecord();
    void updateTimers(float dt);
    void updateRingEffect(float dt);
    void runState(float dt);
    void attacking();
    bool canKeepAttacking() const;
    void doKnightStunAttack();
    void updateClawStreak();
    void moving(float distance);
    void charging(float dt);
    void knightDash(float distance);

    const Unit& hpOwner() const { return linkedUnit_ ? *linkedUnit_ : *this; }
    bool isSteeredByRecord() const;
    float recordLoss(float delta, bool fromRecord);
    float drainShield(float delta);
    bool mayDieNow() const;
    bool leavesDrop() const;
    void reportDeath();
    bool rollRingChance(int attrId);

    std::shared_ptr<UnitInfo> info_;
    BattleManager& battle_;
    UnitArmy& army_;
    WeakPtr<UnitListener> listener_;
    ClassConfig config_;
    const ClassAction* classAction_ = nullptr;
    int number_ = std::numeric_limits<int>::max();
    const bool isLeft_;
    const bool isWall_;
    const bool isWarPet_;
    bool canDrag_ = true;
    bool taskNoDie_ = false;

    float x_ = 0;
    float y_ = 0;
    float halfWidth_ = 0;
    float halfHeight_ = 0;
    float rangeX_ = 0;
    float rangeY_ = 0;
    UnitBox box_;
    UnitBox reach_;
    UnitList frontUnits_;
    UnitList backUnits_;

    State state_ = State::Idle;
    /// Runs at the pace of the walk or the attack.
    float stateTime_ = 0;
    float forwardTime_ = 0;
    bool attacked_ = false;
    Unit* target_ = nullptr;
    Unit* priorityTarget_ = nullptr;
    int clawCount_ = 0;
    bool knightStormSp_ = false;
    bool medusaState_ = false;
    int medusaValue_ = 0;

    UnitBattleData current_;
    UnitBattleData base_;
    float attackSpeedScale_ = 1;
    float moveSpeedScale_ = 1;
    float damageAdd_ = 1;
    float damageReduce_ = 1;
    float lifeSteal_ = 0;

    Unit* linkedUnit_ = nullptr;
    float protectHp_ = 0;
    float invincibleTime_ = 0;
    float poisonTime_ = 0;
    float purgeTime_ = 0;
    bool control_ = true;
    bool lastHitCritical_ = false;
    int lastHitSpell_ = kNoSpell;

    UnitSuspend suspend_{*this};
    UnitSpSKill spSkill_{*this};
    UnitSufferTriger triggers_;
    wall_spell_mgr wallSpells_;

    std::map<int, float> ringStates_;
    float ringPurgeCooldown_ = 0;
    bool ringActive_ = false;
    bool ringActive2_ = false;

    bool deadColorChange_ = true;
    bool showHpBar_ = false;
    bool stunEffect_ = false;
    bool spellCovered_ = false;
    bool enlarged_ = false;
};

}  // namespace vh
