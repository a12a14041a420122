/*
 * Runs the soldiers of the barracks' page: those who pace the wall and the one who drills at the
 * dummy. Both kinds keep a CampUnit on the ground and answer, through overrides, which state or
 * walk comes next. The front guard goes in rounds: he attacks until his drill time is up, strolls
 * through the yard, and returns to the dummy to attack again. The key point of his attack makes
 * the dummy reel. His class follows the troop upgrade that is running, and so does the arrow
 * beside him.
 */
#include "game/camp/barracks/barracks_guards.h"

#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "config/battle_configs.h"
#include "config/class_config.h"
#include "config/unit_records.h"
#include "game/camp/barracks/barracks_wood.h"
#include "game/camp/folk/camp_pickup_helper.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

/// The families up to this one are small enough for the wall.
constexpr int kLastWallFamily = 3;

constexpr float kDrillSeconds = 20;
/// The last of so many walks leads back to the dummy.
constexpr int kWalksPerRound = 5;
constexpr float kMarkerScale = 0.6f;
constexpr float kMarkerGap = 4;

/// One of the unlocked classes that the army fields, from the families up to `lastFamily`.
const ClassType* pickGuardClass(int lastFamily, const ClassType* fallback) {
    std::vector<const ClassType*> candidates;
    for (const int id : player().getArmyData()->getUnitLines()) {
        if (UnitOpenConfig::getCategory(id) > lastFamily) continue;
        if (UnitLevelManager::getInstance()->isUnitUnlocked(id)) {
            candidates.push_back(ClassType::Get(id));
        }
    }

    // An empty list has no element to index, so it is caught before a number is drawn. The
    // fallback is not checked for being unlocked.
    return candidates.empty() ? fallback : candidates[randomInt(std::ssize(candidates))];
}

/// Null while no troop is being upgraded.
const ClassType* upgradingClass() {
    const int id = UnitLevelManager::getInstance()->getCurrentUpgradeId();
    return id == UnitLevelManager::kNoUpgrade ? nullptr : ClassType::Get(id);
}

}  // namespace

// RenderWallGuardMan

RenderWallGuardMan::RenderWallGuardMan(CampGround& ground, const CampPage& page)
    : start_(page.pointAt(0.35f, 0.85f)), end_(page.pointAt(0.68f, 0.85f)) {
    unit_ = create<CampUnit>(pickGuardClass(kLastWallFamily, ClassType::shooter_sting));
    unit_->updateOrientation(true);
    // Placed before the swap below, while start_ is still the left end, so that the range runs
    // from low to high.
    unit_->setPostion({randomFloat(start_.x, end_.x), start_.y});
    ground.addUnit(unit_);

    // Two guards set off in opposite directions.
    static int guardsSoFar = 0;
    // The count is shared by all wall guards. The first, third and so on have their ends swapped
    // and walk to the right first, since a man between the ends heads for start_.
    if (guardsSoFar++ % 2 == 0) std::swap(start_, end_);

    showStand();
}

// Whole pixels are compared, so 120.2 counts as having reached 120.7. Anywhere but at start_, he
// heads for start_.
void RenderWallGuardMan::toNextPatrol() {
    const bool isAtStart = std::trunc(unit_->getPosition().x) == std::trunc(start_.x);
    headFor(isAtStart ? end_ : start_);
}

// RenderFrontGuardMan

RenderFrontGuardMan::RenderFrontGuardMan(CampGround& ground, const CampPage& page,
                                         BarracksWood& wood)
    : ground_(ground), wood_(wood) {
    const Vec2 corner = page.pointAt(0.3f, 0.2f) + Vec2(0, 50);
    const Size size = page.getContentSize();
    yard_ = Rect(corner.x, corner.y, 0.4f * size.width, 0.1f * size.height);

    const Vec2 dummy = wood.getWood()->getPosition();
    // For a dummy at (300, 200) he drills at (329, 190).
    attackLocation_ = {1.16f * dummy.x - 19, dummy.y - 10};

    setKeyPointEnabled(true);
    // Comes last, since the new man is placed at attackLocation_.
    resetGuardUnit();
}

void RenderFrontGuardMan::resetGuardUnit() {
    const ClassType* upgrading = upgradingClass();
    // A man who is already of the right class is kept, so a repeated call does not restart his
    // drill. When no upgrade runs, he also stays as he is.
    if (upgrading && (!unit_ || unit_->getClassType() != upgrading)) addGuardUnit(upgrading);
    if (!unit_) addGuardUnit(pickGuardClass(ArmyData::kLineCount, ClassType::pikeman_shield));

    // The arrow hangs on the soldier's skeleton, so a new man needs a new one.
    refreshUpgradeEffect();
}

void RenderFrontGuardMan::addGuardUnit(const ClassType* type) {
    ground_.removeUnit(unit_);

    unit_ = create<CampUnit>(type);
    unit_->setAnimDelegate(this);
    unit_->setPostion(attackLocation_);
    unit_->setPickMoney(CampPickupHelper::getInstance()->getHoldMoney());
    ground_.addUnit(unit_);

    // The moment of the hit comes from the class's figures at level 1, or is 0 where there are
    // none.
    const ClassConfig* stats = BattleConfigs::sharedConfigs().getClassConfig(type, 1);
    setKeyPointTime(stats ? stats->attackTiming : 0);
    showAttack();
}

void RenderFrontGuardMan::update(float dt) {
    RenderCampUnit::update(dt);

    // Ends the marker once the upgrade is over. A new one is made only by way of resetGuardUnit.
    if (marker_ && !isBeingUpgraded()) refreshUpgradeEffect();
    if (marker_) marker_->update(dt);
}

bool RenderFrontGuardMan::isBeingUpgraded() const {
    // Reads unit_, so a man must have been added before. A remaining time of exactly 0 still
    // counts as being upgraded.
    return unit_->getClassType() == upgradingClass() &&
           UnitLevelManager::getInstance()->getCurrentUpgradeRemain() >= 0;
}

void RenderFrontGuardMan::refreshUpgradeEffect() {
    marker_ = nullptr;
    if (!isBeingUpgraded()) return;

    marker_ = create<AnimEffectItem>(spine_ui_arrowup, true);
    marker_->changePlayer(AnimItem::kDefaultAni);
    marker_->setUpdateZOrderEnabled(false);
    // Beside him: over his middle, the arrow would cover his face.
    const Size body = unit_->getSize();
    // Measured from his skeleton, whose child the arrow becomes: a body of 40 by 60 puts it at
    // (24, 30).
    marker_->setPostion({body.width / 2 + kMarkerGap, body.height / 2});
    marker_->getSkeleton()->setScale(kMarkerScale);
    unit_->getSkeleton()->addChild(marker_->getSkeleton(), 1);
}

void RenderFrontGuardMan::showAttack() {
    patrolCount_ = 0;
    unit_->updateOrientation(true);
    unit_->changePlayer(CampUnit::kAttack);
}

void RenderFrontGuardMan::onKeyPoint(const std::string& state) {
    if (state == CampUnit::kAttack) wood_.showHurt();
}

void RenderFrontGuardMan::updateAttackState(float) {
    if (unit_->getCurStateTotalDuration() <= kDrillSeconds) return;

    // The last hit may have left the dummy reeling, so it is set upright before he walks off.
    wood_.showStand();
    showPatrol();
}

void RenderFrontGuardMan::toNextPatrol() {
    // A tap on the way back makes him choose again, so the count may pass the round's end.
    if (++patrolCount_ >= kWalksPerRound) return headFor(attackLocation_);

    // Walks one to four of a round go to random points of the yard; the fifth leads back.
    headFor(yard_.origin +
            Vec2{randomFloat(0, yard_.size.width), randomFloat(0, yard_.size.height)});
}

void RenderFrontGuardMan::toNextState() {
    // A count of 5 or more means that he was on his way to the dummy. showAttack sets it back to 0
    // for the next round.
    if (patrolCount_ >= kWalksPerRound) return showAttack();

    showStand();
}

}  // namespace vh
