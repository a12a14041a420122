// What stands where on the ground.

#include <algorithm>

#include "game/map/board/map_ground.h"
#include "game/map/fog/war_fog.h"
#include "game/map/hero/map_hero.h"
#include "game/map/markers/map_instant_item_manager.h"
#include "game/map/model/map_data.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

bool isLiveEnemy(const MapItemWithType& item) {
    return item.getIsEnable() && item.isEnemyOrCreep();
}

// Tells what makes a tile count as occupied. Enemies and creeps do by their side, buildings by
// their kind; pick-ups and decorations are not listed, so they leave a tile free.
bool blocksItsTile(const MapItemWithType& item) {
    using Kind = MapItemType;
    static const std::array kBuildings = {
        Kind::teleporter,    Kind::npc_hero,    Kind::camp,       Kind::enemycamp, Kind::barrack,
        Kind::pumpkin_store, Kind::random_gate, Kind::lighthouse, Kind::restzone,  Kind::mirror};
    return item.isEnemyOrCreep() || std::ranges::count(kBuildings, item.getItemType()) > 0;
}

}  // namespace

template <class Predicate>
MapItemForHeroAction* MapGround::findActor(Predicate matches) const {
    // The winner is the match with the lowest drawing order, which stands highest on the map, and
    // not the first in the list. Among matches with the orders 40, 25 and 25 the second is
    // returned, since a tie keeps the earlier one.
    MapItemForHeroAction* hindmost = nullptr;
    for (MapItemWithType* item : items_) {
        auto* actor = dynamic_cast<MapItemForHeroAction*>(item);
        // The order is compared before the predicate runs, so hit tests are spent only on actors
        // that could still win.
        if (!actor || (hindmost && hindmost->getZOrder() <= actor->getZOrder())) continue;
        if (matches(*actor)) hindmost = actor;
    }
    return hindmost;
}

// Disabled and hidden entities are found too, unlike in the searches by point.
MapItemForHeroAction* MapGround::findItemByID(int id) const {
    return findActor([id](auto& item) { return item.getID() == id; });
}

MapItemForHeroAction* MapGround::hitTestEnemy(Vec2 point) const {
    return findActor([point](auto& item) { return isLiveEnemy(item) && item.hitTest(point); });
}

MapItemForHeroAction* MapGround::findTarget(Vec2 point) const {
    return findActor([&](auto& item) {
        // Dereferences the fog, so this may be called only once init has created it.
        return isLiveEnemy(item) && item.isVisible() && !warFog_->isInFog(item.getPosition()) &&
               item.hitTest(point);
    });
}

MapItemForHeroAction* MapGround::findSelected(Vec2 point) const {
    // The hero is left out, as he would otherwise catch taps meant for what he stands at.
    return findActor([&](auto& item) {
        return &item != hero_ && item.getIsEnable() && item.getSelectRect().contains(point);
    });
}

// Compares tiles, not rectangles: an entity occupies just the tile under its position, however
// wide it is drawn.
bool MapGround::findAny(MapTile tile) const {
    const MapGeo& geo = *MapData::instance().getGeo();
    return std::ranges::any_of(items_, [&](const MapItemWithType* item) {
        return item->getIsEnable() && geo.points2map(item->getPosition()) == tile &&
               blocksItsTile(*item);
    });
}

// Collects live enemies outside the fog, on or off screen. Enemy camps are dropped here, which
// keeps them out of the reach of both tools that build on this list.
std::vector<MapItemForHeroAction*> MapGround::findToolTargets() const {
    std::vector<MapItemForHeroAction*> targets;
    for (MapItemWithType* item : items_) {
        auto* actor = dynamic_cast<MapItemForHeroAction*>(item);
        if (actor && isLiveEnemy(*actor) && actor->getItemType() != MapItemType::enemycamp &&
            !warFog_->isInFog(actor->getPosition())) {
            targets.push_back(actor);
        }
    }
    return targets;
}

std::vector<MapItemForHeroAction*> MapGround::getSuperBombTarget() const {
    std::vector<MapItemForHeroAction*> targets = findToolTargets();
    // The bomb takes only what is visible, whereas lightEnemy marks targets beyond the window as
    // well.
    std::erase_if(targets, [](const Node* target) { return !target->isVisible(); });
    return targets;
}

// One point falls into each cell of a grid of three by two. A window of 960 by 640 has cells of
// 320 by 320, and each point keeps 50 from its cell's edges, so its offsets run from 50 to 270.
// Index 4 is column 1, row 1, with its corner at (320, 320) from the window's origin. Cells must
// be larger than 100 each way for the range to hold.
std::array<Vec2, 6> MapGround::getSuperBombPoint() const {
    constexpr int kColumns = 3;
    constexpr int kRows = 2;
    constexpr float kMargin = 50;

    const Rect window = getWinRect();
    const Size cell(std::trunc(window.size.width / kColumns),
                    std::trunc(window.size.height / kRows));

    std::array<Vec2, kColumns * kRows> points;
    for (int i = 0; i < std::ssize(points); ++i) {
        const Vec2 corner(i % kColumns * cell.width, i / kColumns * cell.height);
        const float x = randomFloat(kMargin, cell.width - kMargin);
        const float y = randomFloat(kMargin, cell.height - kMargin);
        points[i] = window.origin + corner + Vec2(x, y);
    }
    return points;
}

void MapGround::lightEnemy() {
    for (const Node* enemy : findToolTargets()) instantItems_->showTarget(enemy->getPosition());
}

void MapGround::unlightEnemy() {
    instantItems_->hideTarget();
}

}  // namespace vh
