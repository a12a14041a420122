// What the lower floors ask of the upper ones.

#include "app/wiring.h"
#include "core/net/http_manager.h"

namespace vh::app {
namespace {

void installNetworkHooks() {
    [[maybe_unused]] HttpHooks& hooks = HttpManager::sharedHttpManager()->hooks();

    // TODO(player): hooks.hasHero = whether DataManager::getHeroType() is not null.
    // TODO(ui): hooks.showRetryBox = NetworkErrBox::showRetryMessage; answer true for OK.
    // TODO(ui): hooks.showMessageBox = MyMessageBox::showMessage; call back on every result.
}

}  // namespace

void installHooks() {
    installSceneHooks();
    installNetworkHooks();
}

}  // namespace vh::app
