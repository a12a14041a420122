/*
 * Sets a fighter up and keeps its place, neighbours and statistics consistent. Construction
 * settles the level, loads the class's values into `base_`, copies them to `current_` and then
 * adjusts the health. Later changes mostly touch `current_` or separate scales, with `base_` as
 * the reference for limits and resets. Moving rebuilds the boxes, and the front and back lists
 * tell `getMoveSpeed` who is in the way.
 */
#include "battle/units/unit.h"

#include <cmath>

#include "battle/battle_manager.h"
#include "battle/classes/class_action_manager.h"
#include "battle/records/wall_info.h"
#include "battle/seam/battle_effects.h"
#include "battle/seam/battle_host.h"
#include "battle/units/unit_army.h"
#include "battle/units/unit_helper.h"
#include "config/battle_configs.h"

namespace vh {
namespace {

// Keeps the list sorted by number without duplicates, so its order does not hang on who was added
// first. Equal numbers, such as the default maximum, stay in order of arrival.
void insertByNumber(UnitList& units, Unit& unit) {
    if (std::ranges::find(units, &unit) != units.end()) return;

    units.insert(std::ranges::upper_bound(units, unit.getNumber(), {}, &Unit::getNumber), &unit);
}

/// Timed changes come and go in any order, and their rounding errors must not pile up.
float snappedTo(float base, float value) {
    // With a base of 10, a sum of 10.0005 becomes exactly 10 again, while 10.01 is kept.
    return std::fabs(value - base) <= 0.001f ? base : value;
}

}  // namespace

// The parameter is empty once it has been moved into `info_`, so the wall and pet flags must read
// the member. That works because `info_` is declared before them.
Unit::Unit(std::shared_ptr<UnitInfo> info, bool isLeft, BattleManager& battle, Bare)
    : info_(std::move(info)),
      battle_(battle),
      army_(battle.getArmy(isLeft)),
      isLeft_(isLeft),
      isWall_(info_->isWall()),
      isWarPet_(info_->isWarPet()) {}

Unit::Unit(std::shared_ptr<UnitInfo> info, bool isLeft, BattleManager& battle)
    : Unit(std::move(info), isLeft, battle, Bare()) {
    // Must come before `setUp`, as it may swap the record's class configuration for the one of the
    // fighting level.
    if (isUnit()) initLevel();
    setUp(*info_->classConfig);
    adjustRightSideHp();

    // Comes after the right side's adjustment, so health left from a round is halved as well: a
    // base of 100 with 40 left becomes 50 and 20.
    if (battle_.host().isFightGuide()) {
        base_.hp /= 2;
        current_.hp /= 2;
    }

    if (!isUnit()) return;
    initSpSkill();
    // Has to follow `setUp`, which overwrites `canDrag_` from the record.
    if (info_->levelOrType == UnitSource::kLent) canDrag_ = false;
}

void Unit::initLevel() {
    // A replay keeps the level in the record, so that it does not depend on what the host would
    // answer now.
    if (!battle_.isReplay()) {
        info_->level = std::max(battle_.host().getFightingLevel(*info_, isLeft_), 1);
    }

    const auto* config =
        BattleConfigs::sharedConfigs().getClassConfig(getClassType(), info_->level);
    // Without a configuration for this level, the one already in the record stays in use.
    if (config) info_->classConfig = config;
}

void Unit::setUp(const ClassConfig& config) {
    const BattleHost& host = battle_.host();
    const ControllerType controller = host.getControllerType();

    // A record may have been through a fight before. The editor shows its graves from that one.
    if (!battle_.isReplay() && controller != ControllerType::SetLayout) {
        if (info_->deadFrame > 0) info_->setDeadFrame(UnitInfo::kNotDead);
        info_->setDamage({}, false);
    }

    initLevelAttr(config);
    halfWidth_ = static_cast<float>(info_->width) * 0.5f;
    halfHeight_ = static_cast<float>(info_->height) * 0.5f;
    classAction_ = ClassActionManager::sharedManager().getActionByClassType(getClassType());

    canDrag_ = info_->canDrag;
    // Reads the `canDrag_` set just above: the mark is for fighters that cannot be dragged.
    taskNoDie_ =
        controller == ControllerType::Task && host.getTaskMode() == TaskMode::NoDeath && !canDrag_;
}

void Unit::initLevelAttr(const ClassConfig& config) {
    config_ = config;
    rangeX_ = config.rangeX;
    rangeY_ = config.rangeY;

    base_ = UnitBattleData::createData(config);
    // A wall's health comes from its own record and replaces the class's value.
    if (const auto* wall = dynamic_cast<const WallInfo*>(info_.get())) {
        base_.hp = static_cast<float>(wall->hp);
    }
    // The base speed carries the direction, so 2 becomes -2 on the right side. The current speed
    // starts at 0.
    base_.speed *= getFacing();

    current_ = base_;
    current_.speed = 0;
}

void Unit::adjustRightSideHp() {
    if (isLeft_) return;

    if (battle_.host().getControllerType() == ControllerType::Map) {
        current_.hp = base_.hp * battle_.host().getEnemyHpScale();
    }
    if (info_->presetHp > 0) {
        // Replaces the map's scaled health and clears the preset, so it counts once. With a base
        // of 200, a scale of 0.5 gives 100, but a preset of 60 gives 60. The base stays at 200, so
        // the fighter shows as wounded.
        current_.hp = static_cast<float>(std::exchange(info_->presetHp, UnitInfo::kNoPresetHp));
    }
}

void Unit::initSpSkill() {
    // On the right side and in replays the id already in the record is used.
    if (isLeft_ && !battle_.isReplay()) info_->spSkillId = battle_.host().getSpSkillId(*info_);
    spSkill_.init(info_->spSkillId);
}

bool Unit::init() {
    return army_.addUnit(*this);
}

void Unit::removeFromBattle() {
    army_.removeUnit(*this);
}

int Unit::getPopu() const {
    return battle_.host().getPopulation(*getClassType());
}

bool Unit::isReplaceAble() const {
    return canDrag_ && !battle_.host().isFightGuide();
}

UnitArmy& Unit::getEnemyArmy() const {
    return army_.getEnemyArmy();
}

BattleRandom& Unit::getBattleRandom() const {
    return battle_.getBattleRandom();
}

SkillActionManager& Unit::getSkillManager() const {
    return battle_.getSkillActionManager();
}

ThrownManager& Unit::getThrownManager() const {
    return battle_.getThrownManager();
}

BattleEffects& Unit::effects() const {
    return battle_.effects();
}

void Unit::setX(float x) {
    x_ = x;
    box_.left = x - halfWidth_;
    box_.right = x + halfWidth_;
    // The range extends toward the enemy only. At x 10 with a half width of 0.5 and a range of 2,
    // the reach is 9.5 to 12.5 on the left side and 7.5 to 10.5 on the right. The army is told
    // last, when the boxes already fit the new place.
    reach_.left = isLeft_ ? box_.left : box_.left - rangeX_;
    reach_.right = isLeft_ ? box_.right + rangeX_ : box_.right;
    army_.onMoved(*this);
}

void Unit::setY(float y) {
    y_ = y;
    box_.bottom = y - halfHeight_;
    box_.top = y + halfHeight_;
    reach_.bottom = box_.bottom - rangeY_;
    reach_.top = box_.top + rangeY_;
}

void Unit::setPosition(float x, float y) {
    setX(x);
    setY(y);
}

bool Unit::hitTest(float x, float y) const {
    return x >= box_.left && x <= box_.right && y >= box_.bottom && y <= box_.top;
}

void Unit::deltaRangeX(float delta) {
    rangeX_ += delta;
    // Setting the same x again rebuilds the reach with the new range and informs the army.
    setX(x_);
}

void Unit::addFrontUnit(Unit& unit) {
    insertByNumber(frontUnits_, unit);
}

void Unit::addBackUnit(Unit& unit) {
    insertByNumber(backUnits_, unit);
}

// Takes this fighter out of its neighbours' lists and links each one behind it to each one in
// front whose rows overlap. Without the new links, those behind would no longer be slowed by
// whoever stood beyond it.
void Unit::removeFrontBackRelation() {
    for (Unit* front : frontUnits_) {
        std::erase(front->backUnits_, this);

        for (Unit* back : backUnits_) {
            if (!UnitHelper::isYIntersect(*back, *front)) continue;

            // Enemies face each other, so each is in front of the other.
            if (back->isLeft_ == front->isLeft_) {
                front->addBackUnit(*back);
            } else {
                front->addFrontUnit(*back);
            }
            back->addFrontUnit(*front);
        }
    }

    // Stands outside the loop above, so that those behind forget this fighter even when nobody is
    // in front.
    for (Unit* back : backUnits_) std::erase(back->frontUnits_, this);
}

bool Unit::checkSelfArmyCollision() const {
    return getClassType() != ClassType::skull_none;
}

Unit* Unit::getLivingTarget() const {
    Unit* target = getAttackTarget();
    return target && target->isAlive() ? target : nullptr;
}

bool Unit::isAttackTop() const {
    const Unit* target = getAttackTarget();
    // Touching edges count as above. A target whose box overlaps this one vertically is neither
    // top nor bottom.
    return state_ == State::Attack && target && target->box_.bottom >= box_.top;
}

bool Unit::isAttackBottom() const {
    const Unit* target = getAttackTarget();
    return state_ == State::Attack && target && target->box_.top <= box_.bottom;
}

void Unit::setMedusaSpell1State(bool on, int arrows) {
    medusaState_ = on;
    medusaValue_ = arrows;
}

float Unit::getHpPercent() const {
    // Both values come from the linked fighter if there is one. A base of 0 gives 0 instead of a
    // division by zero.
    return getHp_Orginal() > 0 ? getHp_Real() / getHp_Orginal() : 0;
}

void Unit::setHP(float hp) {
    if (hp > 0) base_.hp = current_.hp = hp;
}

void Unit::setAttack(float attack) {
    if (attack > 0) base_.attack = current_.attack = attack;
}

void Unit::setAttackType(const AttackType* type) {
    current_.attackType = type ? type : base_.attackType;
}

void Unit::setDefenceType(const DefenceType* type) {
    current_.defenceType = type ? type : base_.defenceType;
}

void Unit::deltaMp(float delta) {
    // Stays between 0 and the base: 90 of 100 plus 30 gives 100, and 20 minus 50 gives 0.
    current_.mp = std::max(std::min(current_.mp + delta, base_.mp), 0.0f);
}

void Unit::deltaAttack(float delta) {
    current_.attack = snappedTo(base_.attack, current_.attack + delta);
}

void Unit::deltaDefence(float delta) {
    current_.defence = snappedTo(base_.defence, current_.defence + delta);
}

float Unit::getAttackSpeedScale() const {
    const float clawMultiplier = clawCount_ > 0 ? 2.0f : 1.0f;
    // The clamp comes before the claw's doubling, so a scale of 4 is cut to 3 and can still end at
    // 6.
    return std::clamp(attackSpeedScale_, 0.3f, 3.0f) * clawMultiplier;
}

// The speed is signed like the base speed. Each living fighter in front gets the result of the one
// before it, and a speed of 0 ends the search.
float Unit::getMoveSpeed() const {
    float speed = getMaxSpeed();
    for (const Unit* front : frontUnits_) {
        if (speed == 0) return 0;
        if (front->isAlive()) speed = UnitHelper::getMoveSpeed(*this, *front, speed);
    }

    // From here the enemy's wall is within reach.
    const float margin = std::max(config_.rangeX - 0.1f, 0.5f);
    const bool isAtFarEnd = isLeft_ ? x_ >= BattleGrid::kWidth - margin : x_ <= margin;
    return isAtFarEnd ? 0 : speed;
}

float Unit::getDamageAdd(const Unit& /*target*/) const {
    return std::max(damageAdd_, 0.0f);
}

float Unit::getDamageReduce(const Unit& /*attacker*/) const {
    // Starts at 1 and falls as reductions add up: 0.3 leaves a factor of 0.7. Reductions above 1
    // in total give 0, never a negative factor.
    return std::max(damageReduce_, 0.0f);
}

void Unit::creatWallSpell(int skillId, int level) {
    wallSpells_.create(*this, skillId, level);
    effects().createPetWall(*this);
}

}  // namespace vh
