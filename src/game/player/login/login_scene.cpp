/*
 * Plays the opening: a pending error box, the publisher's picture for two seconds, the logo, then
 * the loading scene. onEnter() calls addLayer() directly or leaves that to the box's callback, so
 * both ways lead through the picture. A timer then adds LoginLayerIOS, whose update() steps
 * through Waiting, Playing and Done.
 */
#include "game/player/login/login_scene.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/app_config.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/sprites/color_layer.h"
#include "engine/sprites/nine_slice.h"
#include "game/player/model/data_manager.h"
#include "ui/dialogs/network_err_box.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr const char* kPublisherPicture = "dorva/brisven_loading.png";
constexpr Rect kPublisherInsets{10, 10, 1260, 700};
constexpr float kPublisherSeconds = 2;
constexpr float kLogoScale = 1.3f;

}  // namespace

void LoginScene::onEnter() {
    MyScene::onEnter();

    // The message is taken off the blackboard, so it is reported at most once. If
    // getBackFrontState() is set, it is dropped without a box.
    const auto error = blackboard().getAndRemoveValue<std::string>(MyProtocal::kMsgErr);
    if (!error.empty() && !player().getBackFrontState()) {
        NetworkErrBox::showMessage(tr("network_title"), tr("network_conten"),
                                   {this, &LoginScene::addLayer});
        return;
    }

    player().clearBackFrontState();
    addLayer();
}

void LoginScene::addLayer() {
    if (auto* picture = create<NineSlice>(std::string(kPublisherPicture), kPublisherInsets)) {
        picture->setContentSize(getContentSize());
        UIHelper::addNodeAt(this, picture, Anchor::kCenter);
    }
    // Stands outside the condition, so the logo follows even when the picture could not be
    // created.
    scheduleOnce("logo", {this, &LoginScene::showLogoComplete}, kPublisherSeconds);
}

void LoginScene::showLogoComplete() {
    addChild(create<LoginLayerIOS>());
}

bool LoginLayerIOS::init() {
    addChild(create<ColorLayer>(Color4{255, 255, 255, 255}));

    TtfLabel* version = MyLabel::create(HString::format("v %s", appConfig().version), ccFontName,
                                        20, {100, 50}, TextAlignment::Center);
    version->setColor(ccClorGray);
    version->setPosition(getWidth() - 100, getHeight() - 30);
    addChild(version, 3);

    initSelfGameLog();
    return true;
}

void LoginLayerIOS::initSelfGameLog() {
    logo_ = SkeletonClip(spine_ui_login_logo);
    logo_.addTo(this, {getWidth() / 2, getHeight() / 2});
    if (logo_.figure()) logo_.figure()->setScale(kLogoScale);

    // Stays hidden until the first update(), which shows it and starts its sound.
    logo_.setVisible(false);
    logo_.restart();
    scheduleUpdate();
}

void LoginLayerIOS::update(float dt) {
    // The update that ends the logo only sets Done; the scene changes on the next one.
    if (step_ == Step::Done) return showLogoCompleted();

    if (step_ == Step::Waiting) {
        logo_.setVisible(true);
        SoundManager::sharedManager()->playLoginLog();
    }
    step_ = logo_.advance(dt) ? Step::Playing : Step::Done;
}

void LoginLayerIOS::showLogoCompleted() {
    // step_ stays Done, so another update would ask for the scene again.
    unscheduleUpdate();
    SceneManager::sharedManager()->runScene(SceneType::LoginLoad);
    SoundManager::sharedManager()->playLoginBackGroud();
}

}  // namespace vh
