/*
 * Asks the player for consent when the hero stops at the gate, then picks an exit and hands it to
 * the teleport effect. The stop raises isPending_ and shows the box; the answer arrives later in
 * ConfirmCallBack, which lowers the flag, moves the hero on Ok and fades the menu back in. The
 * exit is a random walkable tile without an enemy, except on the lesson map, where the gate's id
 * decides it.
 */
#include "game/map/buildings/map_random_tele.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "game/guide/model/lessons/guide_buy_high_level_unit.h"
#include "game/map/board/map_ground.h"
#include "game/map/effects/teleport.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/scene/map_layer.h"
#include "ui/dialogs/my_message_box.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

// On one map the gates are part of a lesson, and leave nothing to chance.
constexpr int kLessonMap = 4;
constexpr int kFirstLessonGate = 521;
constexpr Vec2 kFirstLessonExit(1190, 576);
constexpr Vec2 kSecondLessonExit(704, 832);

// While the lesson can guide, gate 521 leads to the first exit and any other to the second, and
// the lesson is told which was used. Afterwards 521 leads to the second exit too.
Vec2 takeLessonGate(int gateId) {
    GuideBuyHighLevelUnit& lesson = *GuideBuyHighLevelUnit::SharedManager();
    if (!lesson.canGuide()) return kSecondLessonExit;

    const bool isFirst = gateId == kFirstLessonGate;
    lesson.setGateIndex(isFirst ? 1 : 2);
    return isFirst ? kFirstLessonExit : kSecondLessonExit;
}

}  // namespace

bool MapRandomTele::init(const Rect& rect) {
    if (!MapBuilding::init(MapItemType::random_gate, rect, spine_map_randomTele)) return false;

    setCentred();
    return true;
}

void MapRandomTele::onHeroStop() {
    // Stopping again while the box is up must not open another one.
    if (std::exchange(isPending_, true)) return;

    MapBuilding::onHeroStop();
    MyMessageBox::showConfirm(tr("transfer"), tr("random_transfer"),
                              {this, &MapRandomTele::ConfirmCallBack});
}

void MapRandomTele::ConfirmCallBack(BoxResult result) {
    isPending_ = false;
    MapLayer* layer = MapLayer::_currentInstance.get();
    if (!layer) return;

    // A refusal and a map without a free tile both give nullopt, so the hero stays and only the
    // menu returns.
    if (const auto exit = result == BoxResult::Ok ? chooseDestination() : std::nullopt) {
        Teleport::showTeleport(layer->getMapGround()->getHeroPosition(),
                               MapData::instance().getGeo()->adjustToPath(*exit));
    }
    layer->fadeMenuIn();
}

std::optional<Vec2> MapRandomTele::chooseDestination() const {
    if (MapHelper::fightingID == kLessonMap) return takeLessonGate(getID());

    const MapGeo& geo = *MapData::instance().getGeo();
    std::vector<Vec2> candidates;
    for (int index = 0; index < geo.getTileCount(); ++index) {
        const Vec2 center = geo.map2point(index);
        // The enemy test uses the point adjusted to the path, because the hero will land there and
        // not on the tile's centre.
        if (geo.getPathFlag(index).isWalkable() &&
            !MapBoard::_currentGround->hitTestEnemy(geo.adjustToPath(center))) {
            candidates.push_back(center);
        }
    }

    if (candidates.empty()) return std::nullopt;
    return candidates[MathUtils::randomInt(static_cast<int>(candidates.size()))];
}

}  // namespace vh
