// What the lower floors ask of the upper ones.

#include "app/wiring.h"
#include "assets/loading/tmx_resource_unit.h"
#include "assets/strings/localized_string.h"
#include "core/net/http_manager.h"
#include "core/scene/scene_manager.h"
#include "core/services/kakao_helper.h"
#include "game/player/model/data_manager.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/network_err_box.h"
#include "ui/ui_hooks.h"
#include "ui/widgets/button_info_popup.h"
#include "game/map/model/map_helper.h"

namespace vh::app {
namespace {

void installNetworkHooks() {
    HttpHooks& hooks = HttpManager::sharedHttpManager()->hooks();

    hooks.hasHero = [] { return player().getHeroType() != nullptr; };
    hooks.showRetryBox = [](auto& title, auto& text, Callback<void(bool)> onAnswer) {
        const auto answer = [onAnswer](BoxResult result) { onAnswer(result == BoxResult::Ok); };
        NetworkErrBox::showRetryMessage(title, text, BoxCallback::unbound(answer));
    };
    hooks.showMessageBox = [](auto& title, auto& text, Callback<void()> onClosed) {
        MyMessageBox::showMessage(title, text, BoxCallback::unbound(onClosed));
    };
    KakaoHelper::showErrorBox = [](auto& title, auto& text) {
        KakaoPopMessageBox::showErrors(true, title, text);
    };
}

void quietenCamp() {
    if (SceneManager::sharedManager()->getCurrentSceneType() != SceneType::Camp) return;

    // TODO(hud): force-hide UnitInfoPopup.
    ButtonInfoPopup::forceHide();
    // TODO(camp): CampPumpkin::stopAction, on the camp layer's pumpkin.
}

void installUiHooks() {
    UiHooks& hooks = uiHooks();

    hooks.onDialogOpening = quietenCamp;
    hooks.onWaitTimedOut = [] {
        HttpManager::sharedHttpManager()->showErrorMsg(tr("network_conten"));
    };

    // TODO(guide): hooks.isGuiding = NewbieGuideMgr::isGuiding, GuideArmsInMap56::isGuiding or
    // PurchaseGuideMgr::isActive.
    // TODO(guide): hooks.makeWaitMascot = GuidePumkinSpine::create(2) with its speech board off,
    // advanced by updateAni.
    // TODO(guide): hooks.growthTaskName, dailyTaskName and achievementName, from their managers.
    // TODO(hud): hooks.onDialogClosing = PopItemBtns::fadeOut.
}

void installAssetHooks() {
    TmxResourceUnit::setMapConfigReceiver(&MapHelper::loadSideFile);
    // TODO(battle_view): SkeletonFactory::setEffectOddsLoader with MangoOddData::initiate.
}

}  // namespace

void installHooks() {
    installSceneHooks();
    installNetworkHooks();
    installAssetHooks();
    installUiHooks();
    installConfigurationHooks();
}

}  // namespace vh::app
