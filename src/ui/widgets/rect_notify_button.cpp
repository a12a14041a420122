/*
 * Adds three signals to the picture button: a badge at the corner, a looping glow and a timed
 * speech bubble. Badge and glow are made hidden in `init`, after the base has set up the board,
 * and are then just switched on and off. For the bubble, `showInfo` stores the text and starts a
 * timer, and `tryShowInfo` either shows the bubble or starts the timer again.
 */
#include "ui/widgets/rect_notify_button.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/sprite.h"
#include "ui/dialogs/esc_helper.h"
#include "ui/effects/anima_helper.h"
#include "ui/notices/toast.h"
#include "ui/widgets/button_info_popup.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kBadgeOverhang = 10;
constexpr float kInfoSeconds = 5;
constexpr float kInfoRetrySeconds = 5;
constexpr std::string_view kShowInfoTimer = "showInfo";

}  // namespace

RectNotifyButton* RectNotifyButton::createWithImage(const ImageData& centre, ButtonType type) {
    return engine::create<RectNotifyButton>(centre, type);
}

RectNotifyButton* RectNotifyButton::createWithImage(const ImageData& centre,
                                                    const ImageData& back) {
    return engine::create<RectNotifyButton>(centre, back);
}

bool RectNotifyButton::init(const ImageData& centre, const ImageData& back) {
    // The type is not `Custom` yet, so this only stores the image, and the `init` below builds the
    // board from it.
    setBackImage(&back);
    return init(centre, ButtonType::Custom);
}

bool RectNotifyButton::init(const ImageData& centre, ButtonType type) {
    if (!RectButton::init(centre, type)) return false;

    addBadge();
    addGlow();
    return true;
}

void RectNotifyButton::addBadge() {
    notify_ = ResourceDataHelper::createSpirte(image_ui_notify);
    // On a button of 100 by 80 with a badge of 30 by 30, the corner is (110, 90) and the badge's
    // position (95, 75).
    const Vec2 corner(getWidth() + kBadgeOverhang, getHeight() + kBadgeOverhang);
    notify_->setPosition(corner - notify_->getContentSize().center());
    notify_->setVisible(false);
    addChild(notify_, 1, kNotifyTag);
}

void RectNotifyButton::addGlow() {
    glow_ = SkeletonFactory::sharedManager()->createSkeletonAndAnimation(spine_ui_highclasslight);
    // Without a player there is no glow, and the later methods test `player` before they touch the
    // skeleton.
    if (!glow_.player) return;

    UIHelper::addNodeToCenter(this, glow_.skeleton);
    glow_.skeleton->setVisible(false);
    glow_.player->setLoop(true);
    glow_.player->restart();
}

void RectNotifyButton::showNotify(bool show) {
    // Has to look at the visibility before the next line changes it. The shake starts only when
    // the badge appears, not on each repeated call.
    if (show && !notify_->isVisible()) AnimaHelper::doNotifyShakeAnima(notify_, true);
    notify_->setVisible(show);
}

void RectNotifyButton::showSkeletonNotify(bool glows) {
    if (glow_.player) glow_.skeleton->setVisible(glows);
}

void RectNotifyButton::update(float dt) {
    RectButton::update(dt);
    // The glow's time stands still while it or the button is hidden, and it goes on from the same
    // point when shown again.
    if (glow_.player && glow_.skeleton->isVisible() && isVisible()) glow_.player->update(dt);
}

void RectNotifyButton::showInfo(const std::string& text, float delay) {
    // The text is read only when the bubble opens, so a second call during the wait replaces the
    // first text.
    info_ = text;
    scheduleOnce(kShowInfoTimer, {this, &RectNotifyButton::tryShowInfo}, delay);
}

// A button scaled to zero width counts as hidden, even if its visible flag is set.
void RectNotifyButton::tryShowInfo() {
    // Nor over a toast, which tells of what the player has just done and shows where a bubble
    // from the top row hangs, nor while a dialog covers the button.
    if (!isVisible() || getScaleX() == 0 || Toast::isShowing() ||
        EscHelper::shareHelper()->coversNode(*this)) {
        // Tries again every five seconds, with no limit on the number of tries, until nothing
        // stands in the way.
        return scheduleOnce(kShowInfoTimer, {this, &RectNotifyButton::tryShowInfo},
                            kInfoRetrySeconds);
    }

    // The timer is the bubble's, so that it neither outlives this showing nor ends with the button.
    ButtonInfoPopup* bubble = ButtonInfoPopup::getInstance();
    const auto hideLater = [bubble] {
        bubble->scheduleOnce("hide", {bubble, &ButtonInfoPopup::_hide}, kInfoSeconds);
    };
    bubble->show(info_, this, getContentSize().center(), {bubble, hideLater},
                 ButtonInfoPopup::kPopSeconds, getInfoHangs());
}

}  // namespace vh
