/*
 * Turns a tap into a plan: it finds a path, tries it out in small steps until points, fog or an
 * enemy end it, cuts the walk there and draws the result. The steps talk to each other through the
 * shared walk: selection and test walk fill in the item, the target and the fog, the footprints
 * add the shortage of points, and the flags are chosen from all of these. The order in show() is
 * therefore fixed. The hero's position stays as it is, and the cost is only noted as power that
 * will be used.
 */
#include "game/map/hero/walk_preview.h"

#include "game/map/board/map_ground.h"
#include "game/map/entities/map_camp_base.h"
#include "game/map/fog/war_fog.h"
#include "game/map/hero/walk_info.h"
#include "game/map/hero/walk_trail.h"
#include "game/map/markers/map_instant_item_manager.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_hero_data.h"
#include "game/player/model/data_manager.h"
#include "util/json_util.h"

namespace vh {

using namespace engine;

namespace {

// More probes find fog and enemies more exactly, but each costs a fog test and perhaps a hit test.
constexpr int kProbesPerTile = 10;
constexpr float kFootprintSpacing = 0.3f;

MapCampBase* asCamp(MapItemForHeroAction* item) {
    return dynamic_cast<MapCampBase*>(item);
}

// With speedUse 2 and _powerEx 1, 15 probes are 1.5 tiles and cost 3 points.
float costOfProbes(int probes) {
    return probes * MapHelper::_mapInfo.speedUse * MapHelper::_powerEx / kProbesPerTile;
}

/// The enemy's army, as its board lists it.
Json::Value armyOf(MapItemForHeroAction& enemy) {
    const MapItemType* kind = enemy.getItemType();
    const auto tipOf = kind == MapItemType::npc_hero ? MapHelper::getNPCBattleTipByObjectID
                       : kind == MapItemType::creep  ? MapHelper::getCreepBattleTipByObjectID
                                                     : MapHelper::getEnemyBattleTipByObjectID;

    Json::Value army = JsonUtil::GetJsonFromString(tipOf(enemy.getID()));
    if (const MapCampBase* camp = asCamp(&enemy)) camp->parseJson(army);
    return army;
}

}  // namespace

WalkPreview::WalkPreview(MapGround& ground, const MapGeo& geo, MapHeroData& hero, WalkInfo& walk)
    : ground_(ground),
      marks_(*ground.getInstantItemManager()),
      geo_(geo),
      hero_(hero),
      walk_(walk) {}

Vec2 WalkPreview::snapToRoad(const MapGeo& geo, Vec2 point) {
    using enum WalkDirection;
    constexpr int kStep = 8;
    constexpr int kReach = 64;

    // Searches outwards along the four axes, so the nearest distance wins and the order of
    // directions breaks ties. If the road begins 20 to the right, 8 and 16 miss and 24 hits. With
    // nothing found up to 64, the point comes back unchanged.
    for (int distance = 0; distance <= kReach; distance += kStep) {
        for (const WalkDirection direction : {Up, Left, Down, Right}) {
            const Vec2 probe = point + unitVector(direction) * static_cast<float>(distance);
            if (geo.getPathFlagAt(probe).isWalkable()) return probe;
        }
    }
    return point;
}

void WalkPreview::show(Vec2 point) {
    walk_.clear();
    walk_.destination = point;
    // The early returns below would otherwise leave the cost of the last tap standing.
    hero_.setPowerWillUse(0);
    select(point);

    const Vec2 goal = walk_.selectedItem ? walk_.selectedItem->getStepPoint() : point;
    if (ground_.getWarFog()->isInFog(goal)) return marks_.showBan(goal);

    walk_.findPath(hero_.getVPosition(), goal);
    // A path without steps is fine when something was tapped: he is already standing at it.
    const bool leadsSomewhere = walk_.hasSteps() || walk_.selectedItem;
    if (!walk_.isReachable() || !leadsSomewhere) return marks_.showBan(goal);

    // Copied before pathTest() cuts the walk, because the crosses are drawn on the part that is
    // cut off.
    const WalkControler wholeWalk = walk_;
    pathTest();
    showFootPath(wholeWalk);
    showFlag();
}

void WalkPreview::select(Vec2 point) {
    MapItemForHeroAction* item = ground_.findSelected(geo_.adjustToPath(point));
    if (!item) return;

    if (item->isEnemyOrCreep()) {
        const MapCampBase* camp = asCamp(item);
        // Such a camp is not selected, so the tap counts as one on the bare ground.
        if (camp && (camp->isLockBoss() || !camp->canFightThisBossInBossRush())) return;
        // He already stands at this enemy, so there may be no step on which pathTest() could meet
        // it.
        if (item->getSelectRect().contains(ground_.getHeroPosition())) walk_.fightTarget = item;
    }
    walk_.selectedItem = item;
}

void WalkPreview::pathTest() {
    const float probeLength = geo_.getTileSize().width / kProbesPerTile;
    const auto power = static_cast<float>(hero_.getPower());

    // The trial is used up by the probes, while walk_ keeps its steps for the real walk.
    WalkControler trial = walk_;
    Vec2 position = hero_.getVPosition();
    walk_.lastReachablePoint = ground_.getHeroPosition();

    int probes = 0;
    // Only probes already made are counted. With 1 point and 0.3 a probe, the fourth still starts
    // at 0.9, and its total of 1.2 is noted as 1.
    while (trial.hasSteps() && costOfProbes(probes) < power) {
        trial.advance(position, probeLength);
        const Vec2 drawn = geo_.bend(position);
        walk_.blockedByFog = ground_.getWarFog()->isInFog(drawn);
        // A probe in fog is not counted, so the walk ends before the fog; one that meets an enemy
        // is counted, so the walk ends at him.
        if (walk_.blockedByFog) break;

        walk_.lastReachablePoint = drawn;
        ++probes;
        if (meetsEnemyAt(drawn)) break;
    }
    walk_.cut(probes * probeLength);

    const bool fights =
        walk_.fightTarget || (walk_.selectedItem && walk_.selectedItem->isEnemyOrCreep());
    hero_.setPowerWillUse(static_cast<int>(costOfProbes(probes)) +
                          (fights ? MapHelper::getFightActionPoint() : 0));
}

bool WalkPreview::meetsEnemyAt(Vec2 point) {
    // While he is visible, each probe replaces the target, with null where nobody is hit. While he
    // is invisible, a target set by select() stays.
    if (player().invisibleRemain <= 0) walk_.fightTarget = ground_.hitTestEnemy(point);
    if (!walk_.fightTarget) return false;

    MapCampBase* camp = asCamp(walk_.fightTarget.get());
    if (!camp) return true;

    // A camp that cannot be fought is no obstacle, and the walk goes on past it.
    if (!camp->canFightThisBossInBossRush() || !camp->canFightThisPlayerInLeagueWar()) {
        walk_.fightTarget = nullptr;
        return false;
    }
    // A locked boss does not stop the walk either, but remains the target if the walk happens to
    // end on him.
    return !camp->isLockBoss();
}

void WalkPreview::showFootPath(WalkControler wholeWalk) {
    const Vec2 start = hero_.getVPosition();
    for (const TrailMark& mark : layTrail(geo_, std::move(wholeWalk), start, kFootprintSpacing)) {
        // With the walk cut at 120, a mark at 100 becomes a footprint and one at 140 a cross.
        if (mark.walked < walk_.getTotal()) {
            marks_.showFootPoint(mark.point);
            continue;
        }
        // Crosses stand for missing points only. This also ends them after the first one that lies
        // in fog.
        if (walk_.blockedByFog || walk_.fightTarget) return;

        marks_.showFootCross(mark.point);
        walk_.blockedByFog = ground_.getWarFog()->isInFog(mark.point);
        walk_.shortOfPoints = true;
    }
}

void WalkPreview::showFlag() {
    MapItemForHeroAction* selected = walk_.selectedItem.get();
    MapItemForHeroAction* enemy = walk_.fightTarget.get();

    // An enemy outranks fog, and fog outranks the tapped item, since the walk ends before that
    // item.
    if (enemy && enemy == selected) {
        showTappedEnemy(*enemy);
    } else if (enemy) {
        showEnemyInTheWay(*enemy);
    } else if (walk_.blockedByFog) {
        marks_.showFootFlag(walk_.lastReachablePoint);
        marks_.showBan(walk_.destination);
    } else if (selected) {
        showSelectedItem(*selected);
    } else {
        showFlagAtDestination();
    }

    // He will stop short of the item, and onWalkEnd() would otherwise act on it from afar. The
    // branches above still needed it.
    if (walk_.shortOfPoints) walk_.selectedItem = nullptr;
}

void WalkPreview::showTappedEnemy(MapItemForHeroAction& enemy) {
    const Vec2 point = enemy.getPosition();
    const MapCampBase* camp = asCamp(&enemy);

    if (camp && camp->isLockBoss()) {
        showFlagAtDestination();
        return marks_.showMapItemDescri(point, &enemy);
    }

    if (MapHelper::fightingID == MapHelper::kMapWorldBossTag) {
        marks_.showEnemyBossRushBoard(point, armyOf(enemy));
        // The board is shown even for a boss who cannot be fought, but with the plain flag instead
        // of the interactive one.
        if (camp && !camp->canFightThisBossInBossRush()) return showFlagAtDestination();
    } else if (MapHelper::isLeagueWarMap()) {
        marks_.showLeagueWarPlayerBoard(point, enemy.getID());
    } else {
        marks_.showEnemyBoard(point, armyOf(enemy));
    }
    marks_.showInteractiveFlag(point, true);
}

void WalkPreview::showEnemyInTheWay(MapItemForHeroAction& enemy) {
    marks_.showInteractiveFlag(enemy.getPosition(), true);
    showFlagAtDestination();
    marks_.showEnemyBoard(enemy.getPosition(), armyOf(enemy));
}

void WalkPreview::showSelectedItem(MapItemForHeroAction& item) {
    if (item.getItemType() == MapItemType::hero_follower) return;

    const Vec2 point = item.getPosition();
    // Asked before the enemy test, so that a camp gets the player's board on a league war map.
    if (MapHelper::isLeagueWarMap() && asCamp(&item)) {
        marks_.showLeagueWarPlayerBoard(point, item.getID());
    } else if (item.isEnemyOrCreep()) {
        marks_.showEnemyBoard(point, armyOf(item));
    } else {
        marks_.showMapItemDescri(point, &item);
    }
    // After the board, so that the flag that is tapped next is drawn over it.
    marks_.showInteractiveFlag(point, item.isEnemyOrCreep());
}

void WalkPreview::showFlagAtDestination() {
    // The tap is first moved onto the path, then bent into drawn space like the footprints.
    marks_.showFootFlag(geo_.bend(geo_.adjustToPath(walk_.destination)));
}

}  // namespace vh
