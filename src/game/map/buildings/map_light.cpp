#include "game/map/buildings/map_light.h"

#include "assets/catalogue/catalogue.h"
#include "engine/actions/actions.h"
#include "game/map/board/map_ground.h"
#include "game/map/fog/eye_shot_cover.h"
#include "game/map/fog/war_fog.h"
#include "game/map_ui/menu/map_menu.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kSpreadSeconds = 3;
constexpr float kSpreadRadius = 600;

void setMenuTouchEnabled(bool enabled) {
    if (MapMenu::_currentMapMenu) MapMenu::_currentMapMenu->setTouchEnabled(enabled);
}

/// The hero stopped here with a goal, which kept the menu away; with nothing left to show, it
/// comes back as after a walk that had none.
void bringMenuBack() {
    if (MapMenu::_currentMapMenu) MapMenu::_currentMapMenu->heroStand();
}

}  // namespace

bool MapLight::init(const Rect& rect) {
    return MapBuilding::init(MapItemType::lighthouse, rect, spine_map_light, "notactvied");
}

void MapLight::onHeroStop() {
    MapBuilding::onHeroStop();

    WarFog& fog = *MapBoard::_currentGround->getWarFog();
    if (fog.isScopeActive()) return;

    setMenuTouchEnabled(false);
    fog.scopeSpread(getPosition(), kSpreadSeconds, kSpreadRadius);
    light();

    // Not left to `update`, which stops when the player drags the lighthouse off the screen.
    runAction(repeatForever(call({this, &MapLight::checkFogSpread})));
}

void MapLight::checkFogSpread() {
    const MapGround* ground = MapBoard::_currentGround.get();
    if (ground && ground->getWarFog()->isScopeActive()) return;

    setMenuTouchEnabled(true);
    bringMenuBack();
    stopAllActions();
}

void MapLight::light() {
    if (std::exchange(isLit_, true)) return;

    MapBoard::_currentGround->getEyeShotCover()->addEyeShotTo(this);
    if (AnimationPlayer* shining = playLooping("actived")) currentPlayer_ = shining;
}

}  // namespace vh
