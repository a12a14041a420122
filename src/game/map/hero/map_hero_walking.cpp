// How the hero gets from a tap to its goal.

#include "assets/skeleton/animation_player.h"
#include "assets/strings/localized_string.h"
#include "game/guide/model/missions/map_task_manager.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/map/board/map_ground.h"
#include "game/map/entities/map_camp_base.h"
#include "game/map/entities/map_item_trimmings.h"
#include "game/map/hero/map_hero.h"
#include "game/map/hero/map_hero_followers.h"
#include "game/map/hero/walk_info.h"
#include "game/map/hero/walk_preview.h"
#include "game/map/hero/walk_trail.h"
#include "game/map/markers/map_instant_item_manager.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/model/map_local_data.h"
#include "game/map/model/map_missions.h"
#include "game/map/model/map_operations.h"
#include "game/map_ui/boxes/map_info_popup.h"
#include "game/map_ui/menu/map_menu.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kArrowSpacing = 0.5f;
constexpr float kSnoreGap = 20;

/// The fraction of a point that has been walked but not yet told to the missions. It outlives the
/// hero, who is made anew after every fight.
float unreportedPower = 0;

// Null while no map menu exists, so each use in this file tests it first.
MapMenu* menu() {
    return MapMenu::_currentMapMenu.get();
}

// Null, or an entity that is no camp, fails the cast and counts as open.
bool isClosedCamp(const MapItemForHeroAction* item) {
    const auto* camp = dynamic_cast<const MapCampBase*>(item);
    return camp &&
           (camp->isLockBoss() || !camp->canFightThisBossInBossRush() || camp->getLeagueWarLock());
}

}  // namespace

// Handles a tap. Standing comes before the preview because toStand() clears the marks of the last
// walk; the other way round it would wipe the new ones. It also halts a walk in progress.
void MapHero::prepareWalk(Vec2 point) {
    point = WalkPreview::snapToRoad(*geo_, point);
    toStand(true);
    toWake();
    turn(point.x <= getPositionX());

    // The preview still runs with no points: its test walk then makes no probe and cuts the walk
    // to nothing, which confirmWalk() handles.
    if (data_->getPower() == 0) MapInfoPopup::showOnBoard(getPosition(), tr("map_power_over"));
    WalkPreview(*ground_, *geo_, *data_, *walk_).show(point);
}

void MapHero::confirmWalk() {
    if (!walk_->hasSteps()) {
        // Without a point to spend, the walk was cut to nothing.
        const bool exhausted = walk_->shortOfPoints && data_->getPower() == 0;
        // Whether he is exhausted is settled before this, since onWalkEnd() may clear the walk and
        // its shortOfPoints with it.
        reportWalk();
        onWalkEnd();
        if (exhausted && menu() && NewbieGuideMgr::SharedManager()->isFinishGuide13()) {
            menu()->powerPurchaseCallBack();
        }
        return;
    }

    data_->commitUsePower();
    toWalk();
    // Takes away these boards alone; the flags and footprints go when toStand() clears the foot
    // path.
    ground_->getInstantItemManager()->hideEnemyBoard();
    ground_->getInstantItemManager()->hideMapItemDescri();
}

void MapHero::clearWalkInfo() {
    walk_->clear();
}

// Moves him by one frame. Reaching the end goes through reportWalk() and onWalkEnd(), the same
// pair that confirmWalk() uses for a walk without steps.
void MapHero::walk(float seconds) {
    if (!isWalk() || !walk_->hasSteps()) return;

    const Vec2 from = data_->getVPosition();
    Vec2 to = from;
    walk_->advance(to, seconds * speed_);
    payForWalk(seconds);

    // A frame that went straight up or down gives no side to face, so the tapped point decides; if
    // that is level with him too, he keeps his facing.
    const float heading = to.x != from.x ? to.x - from.x : walk_->destination.x - to.x;
    if (heading != 0) turn(heading < 0);

    if (walk_->hasSteps()) return data_->setVPosition(to);

    // He arrives first: what he stops at may save his place, or send him elsewhere.
    reportWalk();
    data_->setVPosition(geo_->customToStrictV(to));

    // A story or a find on the very spot has already stopped him.
    if (isWalk()) onWalkEnd();
}

// Charges at the same rate per tile as costOfProbes() in the preview, so change both together. At
// speed 100 on tiles 50 wide, a frame of 0.1 seconds is 0.2 tiles.
void MapHero::payForWalk(float seconds) {
    const float tiles = seconds * speed_ / geo_->getTileSize().width;
    const float cost = tiles * MapHelper::_mapInfo.speedUse * MapHelper::_powerEx;
    data_->usePower(cost);

    unreportedPower += cost;
    // Missions take whole points, so the rest is carried over: 0.7 plus a cost of 0.5 gives 1.2,
    // of which 1 is reported and 0.2 kept.
    if (unreportedPower > 1) {
        const int points = static_cast<int>(unreportedPower);
        reportMapMission(MapTaskType::ActionPoints, points);
        unreportedPower -= static_cast<float>(points);
    }
}

void MapHero::reportWalk() {
    for (const MapTaskType type : {MapTaskType::ExploreAll, MapTaskType::ActionPoints}) {
        MapTaskManager::getInstance()->syncChangedMapTaskData(MapHelper::fightingID, type);
    }
    // The cast drops the fraction: 7.9 points walked are sent as 7.
    MapData::instance().addOpList(walkEndOperation(static_cast<int>(data_->getWalkedPower())));
}

// Chooses between a fight, a closed camp and a peaceful stop. Only the peaceful stop clears the
// walk; the others leave fightTarget in place.
void MapHero::onWalkEnd() {
    const RefPtr<MapItemForHeroAction> goal =
        walk_->blockedByFog ? nullptr : walk_->selectedItem.get();
    // Catches a tapped enemy that the test walk did not make the target, as when invisibleRemain
    // is above zero and no hit tests are made.
    if (!walk_->fightTarget && goal && goal->isEnemyOrCreep()) {
        walk_->fightTarget = goal.get();
        return tryToPrepareWar();
    }

    if (walk_->fightTarget) {
        return isClosedCamp(walk_->fightTarget.get()) ? toStand(false) : tryToPrepareWar();
    }

    // Standing first clears the old marks and boards, so that one put up by onHeroStop() is not
    // swept away with them. The menu is told only when there is no goal.
    toStand(!goal);
    if (goal) goal->onHeroStop();
    walk_->clear();
}

void MapHero::tryToPrepareWar() {
    // Having exactly the points for the fight is enough.
    if (data_->getPower() >= MapHelper::getFightActionPoint()) return toPrepareWar();

    toStand(true);
    if (menu()) menu()->powerPurchaseCallBack();
}

// States

void MapHero::toStand(bool notifyMenu) {
    // Leaves the steps in walk_ alone; walk() ignores them unless isWalk() holds.
    state_ = State::Standing;
    standPlayer_->restart();

    // The menu stays away while a board is up, so those go first.
    ground_->getInstantItemManager()->clearFootPath();
    if (notifyMenu && menu()) menu()->heroStand();
}

void MapHero::toWalk() {
    if (menu()) menu()->heroWalk();
    state_ = State::Walking;
    runPlayer_->restart();
}

void MapHero::toPrepareWar() {
    state_ = State::PreparingFight;
    attackPlayer_->restart();
}

// Whatever is switched on here has to be undone in toWake(), which takes sleep_ as the sign that
// he sleeps.
void MapHero::toSleep(MapItemForHeroAction* restZone) {
    restZone_ = restZone;
    sleep_ = std::make_unique<MapSleepEffect>(*this, kSnoreGap);
    arrow_->setVisible(false);
    followers_->sleep();
    MapInfoPopup::showOnBoard(getPosition(), tr("map_power_recover_acc"));
    data_->setAccPower(true);
}

void MapHero::toWake() {
    // prepareWalk() calls this on every tap, so a hero who is awake must pass through unchanged.
    if (!sleep_) return;

    if (restZone_) restZone_->onHeroLeave();
    restZone_ = nullptr;
    sleep_.reset();
    arrow_->setVisible(true);
    followers_->wake();
    data_->setAccPower(false);
}

// Trails of arrows

void MapHero::creatArrow(Vec2 from, Vec2 to) {
    // The first two would lie under the camp.
    layArrows(from, to, 2);
}

void MapHero::layArrows(Vec2 from, Vec2 to, int skipped) {
    WalkControler route(geo_);
    route.findPath(from, to);

    // The marks are in drawn space, so the starting point has to be bent as well.
    Vec2 previous = geo_->bend(from);
    for (const TrailMark& mark : layTrail(*geo_, route, from, kArrowSpacing)) {
        // Skipped marks still move `previous` on. With 2 skipped, the first arrow runs from the
        // second mark to the third.
        if (skipped-- <= 0) ground_->getInstantItemManager()->showMapArrow(previous, mark.point);
        previous = mark.point;
    }
}

// Compares lengths along the road, not straight lines, at the price of a path search for each
// enabled candidate. On a tie the earlier target wins; null means that none can be reached.
const MapItemWithType* MapHero::findNearestGoal(bool amongGates) const {
    const MapItemWithType* nearest = nullptr;
    float shortest = 0;

    for (const auto& goal : ground_->getNavigationTargets()) {
        const bool isGate = goal->getItemType() == MapItemType::random_gate;
        if (isGate != amongGates || !goal->getIsEnable()) continue;

        WalkControler route(geo_);
        route.findPath(data_->getVPosition(), goal->getPosition());
        if (route.isReachable() && (!nearest || route.getTotal() < shortest)) {
            nearest = goal;
            shortest = route.getTotal();
        }
    }
    return nearest;
}

void MapHero::creatNavigation() {
    const MapItemWithType* goal = findNearestGoal(false);
    // Gates are a fallback, tried when no other target can be reached.
    if (!goal) goal = findNearestGoal(true);
    // Leaving before removeMapArrow() keeps the old trail when there is nothing new to point at.
    if (!goal) return;

    const Vec2 start = data_->getVPosition();
    ground_->getInstantItemManager()->removeMapArrow();
    MapData::instance().getLocalData().setNaviData(start, goal->getPosition());
    layArrows(start, goal->getPosition(), 0);
}

}  // namespace vh
