/*
 * Gives dropped balls their lifetime and their effect. A ball ages in update until its life runs
 * out, unless execute uses it first: that runs act, tells the listener and ends the ball. One kind
 * of ball serves the left hero alone, the other reaches all units in range of where it lies. When
 * act finds nobody to work for it does nothing, but the ball is used up all the same.
 */
#include "battle/pickups/pick_item.h"

#include "battle/actions/skill_action_manager.h"
#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/seam/battle_effects.h"
#include "battle/spells/spell_helper.h"
#include "battle/units/unit_army.h"
#include "config/battle_configs.h"

namespace vh {
namespace {

using Kind = HeroRedBlueConfig;

// The speed ball takes its attack speed bonus from the config but its move speed bonus from here;
// likewise poison lasts this fixed time, while fire and ice read theirs from the config.
constexpr float kMoveSpeedBonus = 0.5f;
constexpr float kPoisonSeconds = 8.1f;

}  // namespace

PickItem::PickItem(int index, int kind, Unit& source)
    : index_(index), kind_(kind), source_(source), position_(source.getPosition()) {}

void PickItem::update(float dt) {
    age_ += dt;
    if (age_ >= life_) finish(true);
}

void PickItem::finish(bool notify) {
    // Once the battle is over no notice goes out, even if the caller asks for one.
    BattleEntity::finish(notify && !getBattleManager().isOver());
}

void PickItem::execute() {
    act();
    if (pickListener_) pickListener_->onItemExecuted();
    // Ends without notice, since the listener has just been told of the pick-up.
    finish(false);
}

const DropBallInWarConfig& PickItem::getBallConfig() const {
    // The lookup is dereferenced directly, so the kind must be one that the config holds.
    return *BattleConfigs::sharedConfigs().getDropBallConfig(kind_);
}

void RedBluePickItem::start() {
    const HeroRedBlueConfig* potion = BattleConfigs::sharedConfigs().getRedBlueConfig(getKind());
    // A speed ball keeps the default life and needs no potion entry.
    if (isSpeedItem() || !potion) return;

    // For a ball, cd is the time it stays on the field, not a cool-down.
    setLife(potion->cd);
    if (const Hero* hero = getBattleManager().getLogicLeftHero()) {
        // Taken from the base figures at the start; the hero's add factor joins at pick-up. With
        // 2000 base health, a value of 0.1 and a factor of 0.5, the amount is 200 and the heal
        // 300.
        amount_ = potion->value * (isHpItem() ? hero->getBaseData().hp : hero->getBaseData().mp);
    }
}

void RedBluePickItem::update(float dt) {
    // The speed ball goes too when the left hero dies, not just the potions.
    if (!findLivingHero()) return finish(true);

    PickItem::update(dt);
}

bool RedBluePickItem::isHpItem() const {
    return getKind() == Kind::kRed_Small;
}

bool RedBluePickItem::isMpItem() const {
    return getKind() == Kind::kBlue_Small;
}

bool RedBluePickItem::isSpeedItem() const {
    return getKind() == Kind::kAddSpeed_Small;
}

void RedBluePickItem::act() {
    Hero* hero = findLivingHero();
    if (!hero) return;

    if (isSpeedItem()) {
        const DropBallInWarConfig& ball = getBallConfig();
        // singleHurt holds the attack speed bonus for this ball, not a damage.
        skills().startAttackSpeedAction(*hero, ball.singleHurt, ball.conTime, kFlightTime);
        skills().startMoveSpeedAction(*hero, kMoveSpeedBonus, ball.conTime, kFlightTime);
    } else {
        skills().startHealthSingleAction(*hero, isHpItem(),
                                         (1 + hero->getHPMPAddFactor()) * amount_, kFlightTime,
                                         isHpItem() ? FrontEffect::HpBall : FrontEffect::MpBall);
    }
    effects().playPickRBBall();
}

Hero* RedBluePickItem::findLivingHero() const {
    Hero* hero = getBattleManager().getLogicLeftHero();
    return hero && hero->isAlive() ? hero : nullptr;
}

void OtherPickItem::act() {
    Unit* actor = findActor();
    if (!actor) return;

    // The health ball alone looks for targets on the actor's own side.
    const Side side = getKind() == Kind::kAddHP_Small ? Side::Own : Side::Enemy;
    for (Unit* target :
         SpellHelper::getRangeTargets(*actor, getPosition(), getBallConfig().range, side)) {
        actOn(*actor, *target);
    }

    // Played once for the ball, after its targets, and even when none was in range.
    if (getKind() == Kind::kBomb_Small) {
        effects().startWallExplore(getPosition(), 1);
        effects().shakeHard();
    }
    if (getKind() == Kind::kPoison_Small) effects().startDropPoison(getPosition());
    effects().playPickItem(getKind());
}

void OtherPickItem::actOn(Unit& actor, Unit& target) const {
    const DropBallInWarConfig& ball = getBallConfig();
    // An attack of 200 and a secondHurt of 0.3 make 60 a tick; only fire and poison use it.
    const float perTick = actor.getAttack_Real() * ball.secondHurt;

    switch (getKind()) {
        case Kind::kBomb_Small:
            return skills().startSpellBlow(actor, target, kNoSpell,
                                           actor.getAttack_Real() * ball.singleHurt);
        case Kind::kIce_Small:
            return skills().startSuspendAction(actor, target, SuspendKind::Freeze, ball.conTime);
        case Kind::kFire_Small:
            return skills().startDamageRepeatAction(&actor, target, perTick, ball.conTime + 0.1f,
                                                    FrontEffect::Burn);
        case Kind::kPoison_Small:
            return skills().startDamageRepeatAction(&actor, target, perTick, kPoisonSeconds,
                                                    FrontEffect::Poison);
        case Kind::kAddHP_Small:
            // The heal is a share of each target's own base health: 0.2 gives 200 to a unit with
            // 1000.
            skills().startHealthSingleAction(
                target, true, ball.singleHurt * target.getBaseData().hp, 0, FrontEffect::None);
            target.setShowHpBar(true);
            return effects().startAddHpBallEffect(target);
        default: return;
    }
}

/// The left hero lends its attack, even when dead.
Unit* OtherPickItem::findActor() const {
    const UnitArmy& army = getBattleManager().getLeftArmy();
    if (army.getHero()) return army.getHero();

    // Without a hero the first living unit acts instead, but only while at least two are alive;
    // otherwise the ball has no effect.
    return army.getAliveUnits().size() >= 2 ? army.getAliveUnits().front() : nullptr;
}

}  // namespace vh
