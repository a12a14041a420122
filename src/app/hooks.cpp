// What the lower floors ask of the upper ones.

#include "app/wiring.h"
#include "assets/loading/tmx_resource_unit.h"
#include "core/net/http_manager.h"

namespace vh::app {
namespace {

void installNetworkHooks() {
    [[maybe_unused]] HttpHooks& hooks = HttpManager::sharedHttpManager()->hooks();

    // TODO(player): hooks.hasHero = whether DataManager::getHeroType() is not null.
    // TODO(ui): hooks.showRetryBox = NetworkErrBox::showRetryMessage; answer true for OK.
    // TODO(ui): hooks.showMessageBox = MyMessageBox::showMessage; call back on every result.
}

void installAssetHooks() {
    TmxResourceUnit::setUnreadableFileHandler([](const std::string& path) {
        HttpManager::sharedHttpManager()->showErrorMsg(path, true);
    });

    // TODO(map): TmxResourceUnit::setMapConfigReceiver: hand "global" to
    // MapHelper::loadMapGlobleInfo and loadMapUnitLevelInfo, "talk"."point" to loadMapTrigger and
    // "talk"."content" to loadMapDialog (a null one empties that table).
    // TODO(battle_view): SkeletonFactory::setEffectOddsLoader with MangoOddData::initiate.
}

}  // namespace

void installHooks() {
    installSceneHooks();
    installNetworkHooks();
    installAssetHooks();
}

}  // namespace vh::app
