/*
 * Builds a speech bubble with a centred text and an arrow, then times its departure. Showing it
 * through `toNormal` starts a countdown, after which `leave` plays the closing sound and an
 * animation that ends by removing the node, so a holder must not count on it staying in the scene.
 */
#include "game/heroes/stats/hero_pop_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "ui/widgets/button_info_popup.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr Size kBoardSize{690, 80};
constexpr Size kTextSize{670, 60};
constexpr Vec2 kArrowPosition{40, -40};
constexpr float kStepSeconds = 0.1f;

}  // namespace

bool HeroPopDialog::init() {
    if (!MyWidgetLayer::init()) return false;
    setContentSize(kBoardSize);
    setAnchorPoint(Anchor::kBottomLeft);
    setCascadeOpacityEnabled(true);

    UIHelper::setBackground(this, image_ui_clickunitboardnew9, {32, 39, 1, 1});
    label_ = MyLabel::create(tr("no_signature"), ccFontName, 24, kTextSize, TextAlignment::Center,
                             VerticalAlignment::Center);
    label_->setColor(SELECT_HERO_NAME_COLOR);
    UIHelper::addNodeToCenter(this, label_);

    arrow_ = ResourceDataHelper::createSpirte(image_ui_clickunitboardtri2);
    arrow_->setAnchorPoint(Anchor::kBottomLeft);
    arrow_->setPosition(kArrowPosition);
    addChild(arrow_, -1);
    return true;
}

void HeroPopDialog::setString(const std::string& text) {
    label_->setString(text);
}

void HeroPopDialog::toNormal() {
    MyWidgetLayer::toNormal();
    // Showing the bubble again drops the running countdown, which would otherwise close it too
    // early.
    stopAllActions();
    runAction(sequence(delay(kShownSeconds), call({this, &HeroPopDialog::leave})));
}

void HeroPopDialog::leave() {
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    toFadeOut();
    // Shrinks for 0.1 seconds, then grows and fades together for another 0.1, and only then leaves
    // the scene.
    runAction(sequence(scaleTo(kStepSeconds, 0.9f),
                       spawn(fadeOut(kStepSeconds), scaleTo(kStepSeconds, 1.15f)), removeSelf()));
}

}  // namespace vh
