// How a `Unit` is hurt and dies, and how that keeps a replay on its recorded course.

#include "battle/battle_manager.h"
#include "battle/classes/class_action.h"
#include "battle/heroes/equip_attr.h"
#include "battle/heroes/hero.h"
#include "battle/pickups/battle_pick_manager.h"
#include "battle/seam/battle_effects.h"
#include "battle/seam/battle_host.h"
#include "battle/units/unit.h"
#include "battle/units/unit_helper.h"
#include "util/log.h"

namespace vh {
namespace {

constexpr float kRingPurgeInterval = 2;
constexpr float kRingPurgeSeconds = 0.5f;

}  // namespace

// A hit runs from here through deltaHp, which applies record, shield and link, and from there to
// toDead if nothing is left.
void Unit::damage(Unit* attacker, float amount, bool critical, int spellId, bool silent) {
    if (!silent) {
        if (attacker) wallSpells_.onDamage(*attacker);
        spSkill_.onDefence(attacker);
    }

    if (isInBattle()) {
        // Each hit costs at least 1. Attack 50 against a wall with defence 80 arrives as -30,
        // which would otherwise heal it.
        amount = std::max(1.0f, amount);
        lastHitCritical_ = critical;
        lastHitSpell_ = spellId;

        // This has to come before deltaHp, which lowers the hit points and may already carry out
        // the death that deadColorChange_ is meant for.
        if (current_.hp - amount <= 0 && attacker && UnitHelper::isBoomer(*attacker) && isUnit()) {
            deadColorChange_ = false;
            effects().startDeadByExploreEffect(*this);
            effects().playUnitDeadByGoblin();
        }
        deltaHp(-amount);
    }

    if (attacker && attacker->isHero()) showHpBar_ = true;
}

void Unit::deltaHp(float delta, bool fromRecord) {
    if (invincibleTime_ > 0) return;
    if (isWall()) logInfo("%f %f", current_.hp, delta);

    // Only losses pass through the record and the shield; healing goes straight on to the link or
    // the cap.
    if (delta < 0 && !isShadowUnit()) delta = recordLoss(delta, fromRecord);
    if (delta < 0 && protectHp_ > 0) delta = drainShield(delta);

    // A linked fighter keeps its own hit points untouched. The partner takes the change, and this
    // one dies once the partner has none left.
    if (linkedUnit_) {
        linkedUnit_->deltaHp(delta);
        if (linkedUnit_->current_.hp <= 0) toDead();
        return;
    }

    // Stays between 0 and the base value: with 30 of 100, a change of -50 gives 0 and one of +90
    // gives 100. A fighter steered by a record can stand at 0 until toDead is called at a time the
    // record allows.
    current_.hp = std::max(std::min(current_.hp + delta, base_.hp), 0.0f);
    if (current_.hp == 0 && !isSteeredByRecord()) toDead();
}

bool Unit::isSteeredByRecord() const {
    return battle_.isReplay() && !isShadowUnit();
}

/// A live fight writes the loss down. A replay cuts it to what was written.
float Unit::recordLoss(float delta, bool fromRecord) {
    // Hits before the first frame are booked under step 1.
    const int step = std::max(battle_.getFrameCount(), 1);
    if (!battle_.isReplay()) {
        info_->pushKeyHp(step, current_.hp + delta, base_.hp);
        return delta;
    }

    // Where the record holds hit points, ordinary hits cost nothing and only changes marked
    // fromRecord count. Otherwise canDamage limits the loss; it takes and returns positive
    // amounts, hence the two sign changes.
    if (info_->isDamageData && !info_->hpPoints.empty()) return fromRecord ? delta : 0;
    return -info_->canDamage(step, -delta, current_.hp);
}

/// The hit that breaks the shield costs what the shield still held, however hard it was.
float Unit::drainShield(float delta) {
    // With a shield of 30, a hit of 100 returns -30 and empties it, while a hit of 10 leaves 20
    // and returns 0.
    if (-delta >= protectHp_) return -std::exchange(protectHp_, 0.0f);

    protectHp_ += delta;
    return 0;
}

bool Unit::onTryBlock(Unit& attacker, BlowKind kind) {
    if (classAction_ && classAction_->onTryBlock(attacker)) return true;

    // The roll stands last, so a random number is drawn only when the ring can matter.
    return ringActive_ && kind == BlowKind::Ordinary && rollRingChance(equip_attr::kRingBlock);
}

void Unit::toDead() {
    // Further calls for a dead fighter end here, so its death is reported once.
    if (!isAlive()) return;

    spSkill_.onDead();
    if (isSteeredByRecord()) {
        if (!mayDieNow()) return;
    } else if (!isShadowUnit()) {
        // A live fight notes the frame that mayDieNow compares with in a replay.
        info_->setDeadFrame(battle_.getFrameCount());
    }

    if (classAction_) classAction_->ontUnitDoDeadAttack(*this);
    // Needed for deaths that no damage caused, such as that of a linked fighter or of a shadow at
    // the end of the fight.
    current_.hp = 0;
    suspend_.reset();
    setState(State::Dead);
    removeFrontBackRelation();

    reportDeath();
}

// With a recorded frame of 120, a call at frame 119 is refused and one at 120 goes through.
// Without a known frame death comes whenever it is asked for, and a fighter marked kNotDead
// refuses it.
bool Unit::mayDieNow() const {
    if (info_->deadFrame == UnitInfo::kDeathUnknown) return true;
    return info_->deadFrame != UnitInfo::kNotDead && battle_.getFrameCount() >= info_->deadFrame;
}

void Unit::reportDeath() {
    BattleHost& host = battle_.host();
    const ControllerType controller = host.getControllerType();

    const bool isRated = controller == ControllerType::Pvp || controller == ControllerType::League;
    if (isRated && !isLeft_) host.onRateChange(*this);

    // In standalone mode a drop comes whatever leavesDrop says, even from a wall.
    if (leavesDrop() || host.isStandaloneMode()) battle_.getPickManager().startRedBlueItem(*this);

    if (controller == ControllerType::Pvp && isLeft_ && !isHero()) {
        Hero* victor = battle_.getLogicRightHero();
        if (victor) effects().startUndeadBoold(*victor, *this, 0, true);
        effects().startPVPendFlyEffect(*this);
    }

    if (taskNoDie_) battle_.postBattleRetreatInput();
}

// Nothing drops where another player is the enemy.
bool Unit::leavesDrop() const {
    if (isWall()) return false;

    const BattleHost& host = battle_.host();
    switch (host.getControllerType()) {
        case ControllerType::Pvp:
        case ControllerType::League:
        case ControllerType::SimuLayout: return false;
        case ControllerType::Task: return host.getTaskMode() == TaskMode::Ordinary;
        case ControllerType::Replay:
        case ControllerType::Map: return !host.isAgainstPlayer();
        default: return true;
    }
}

void Unit::weakenSuspend() {
    suspend_.weakenSuspend();
    if (UnitListener* listener = getListener()) listener->onWeakenSuspend();
}

void Unit::purgeNegativeState(float seconds) {
    suspend_.reset();
    purgeTime_ = seconds;
}

void Unit::setRingState(int attrId, bool on, float value) {
    if (attrId == equip_attr::kRingRecovery) effects().showAddhpEffect(*this, on);

    (equip_attr::isHostileRing(attrId) ? ringActive2_ : ringActive_) = on;
    if (on) {
        ringStates_[attrId] = value;
    } else {
        ringStates_.erase(attrId);
    }
}

void Unit::updateRingEffect(float dt) {
    const bool isHeld = suspend_.getCurrentSuspendState() != SuspendKind::None;
    if (ringActive_ && isHeld && ringPurgeCooldown_ == 0) {
        // Starts with the attempt and not with success, so a failed roll also has to wait out the
        // interval.
        ringPurgeCooldown_ = kRingPurgeInterval;
        if (rollRingChance(equip_attr::kRingPurge)) {
            purgeNegativeState(kRingPurgeSeconds);
            effects().startPurgeEffect(*this);
        }
    }

    // Stops at exactly 0, which the test above relies on.
    ringPurgeCooldown_ = std::max(ringPurgeCooldown_ - dt, 0.0f);
}

/// Draws only inside that ring.
bool Unit::rollRingChance(int attrId) {
    const auto ring = ringStates_.find(attrId);
    // The stored value is a percentage, so 25 gives a chance of 0.25. Without the ring nothing is
    // drawn, which leaves the random sequence as it was.
    return ring != ringStates_.end() && getBattleRandom().RandomBoolean(ring->second / 100);
}

}  // namespace vh
