/*
 * Keeps an icon for each lit teleporter, by id, and remembers which one is current. `lightUp` and
 * `setCurID` change only the id; the marker follows when `reset` is called. A tap goes through
 * `checkClick` to get an id, which `switchTo` then turns into a journey on the board.
 */
#include "game/map_ui/minimap/mini_telep_layer.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/sprite.h"
#include "game/map/board/map_ground.h"
#include "game/map/buildings/map_teleporter.h"
#include "game/map_ui/minimap/mini_path.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kIconOrder = 3;
constexpr int kMarkerOrder = 4;
constexpr Size kTapArea(80, 80);

MapTeleporter* findTeleporter(int id) {
    const MapGround* ground = MapBoard::_currentGround.get();
    // The cast gives null for an item of another kind as well as for none.
    return ground ? dynamic_cast<MapTeleporter*>(ground->findItemByID(id)) : nullptr;
}

}  // namespace

bool MiniTelepLayer::init(MiniPath* path) {
    path_ = path;
    path->copyRectTo(this, true);

    marker_ = ResourceDataHelper::createSpirte(image_teleportericontakenbig);
    addChild(marker_, kMarkerOrder);
    return true;
}

void MiniTelepLayer::lightUp(MapItemForHeroAction& teleporter) {
    // Set before the early return, so coming back to a lit teleporter makes it current without a
    // second icon.
    currentId_ = teleporter.getID();
    if (icons_.contains(currentId_)) return;

    Sprite* icon = ResourceDataHelper::createSpirte(image_teleportericon_big);
    icon->setPosition(path_->posBig2Mini(teleporter.getPosition(), true));
    addChild(icon, kIconOrder);
    icons_[currentId_] = icon;

    teleporter.light();
}

void MiniTelepLayer::reset() {
    const auto current = icons_.find(currentId_);
    if (current == icons_.end()) return;

    // Both stand on the same line.
    const Node& icon = *current->second;
    // Lifts the marker by half the difference in height: a marker of 60 over an icon of 40 goes up
    // by 10, which levels their lower edges.
    const float rise = (marker_->getHeight() - icon.getHeight()) / 2;
    marker_->setPosition(icon.getPosition() + Vec2(0, rise));
}

int MiniTelepLayer::checkClick(Vec2 point) const {
    const Vec2 local = convertToNodeSpace(point);
    for (const auto& [id, icon] : icons_) {
        // The area reaches 40 units to each side of the icon's position. Where areas overlap, the
        // lowest id wins, because the map is ordered by id.
        const Rect area(icon->getPosition() - kTapArea.center(), kTapArea);
        if (area.contains(local)) return id == currentId_ ? kNone : id;
    }
    return kNone;
}

bool MiniTelepLayer::switchTo(int id) {
    // The id changes first, so it names the new teleporter even when the result is false.
    MapTeleporter* from = findTeleporter(std::exchange(currentId_, id));
    MapTeleporter* to = findTeleporter(id);
    if (!from || !to) return false;

    from->switchTo(to);
    return true;
}

}  // namespace vh
