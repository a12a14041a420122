/*
 * Slides a toast in from above the screen, holds it there and sends it back up.
 * notifyAchievement() opens it, toFadeIn() runs the whole stay as one action sequence that ends in
 * the cancel callback, and toFadeOut() runs the way back and ends in toFinish(). Both slides carry
 * the same tag, so that one can stop the other.
 */
#include "game/guide/achievements/achievement_notification.h"

#include "assets/catalogue/catalogue.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/text/ttf_label.h"
#include "ui/layout/ui_helper.h"
#include "ui/style.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kNameSize = 28;
constexpr float kDescribeSize = 18;
constexpr float kShownSeconds = 1;
/// How far its top comes below the top edge, and where it bounces back to.
constexpr float kDeepest = 20;
constexpr float kRest = 10;
constexpr int kSlideTag = 4101;

}  // namespace

AchievementNotification* AchievementNotification::notifyAchievement(const std::string& name,
                                                                    const std::string& describe) {
    return open<AchievementNotification>(name, describe);
}

WidgetLayout* AchievementNotification::createRootWidget() {
    return loadLayout("achievement_notification");
}

bool AchievementNotification::init(const std::string& name, const std::string& describe) {
    if (!MessageBoxBase::init(name, describe, {})) return false;

    UIHelper::setBackground(widget("bg"), image_achievement_notification, {147, 36, 1, 1});
    addLabel("name", name, kNameSize);
    TtfLabel* text = addText("describe", describe, kDescribeSize);
    text->setColor(ccClorWhiteGray);
    addImage("icon", image_achievement_icon);
    // The toast takes no touches and leaves by itself, so a close button would have no use.
    getCloseBtn()->setVisible(false);
    return true;
}

Vec2 AchievementNotification::placeAt(float height) const {
    const Size visible = Director::get().getVisibleSize();
    return {(visible.width - getWidth()) / 2, height};
}

void AchievementNotification::toFadeIn() {
    MyWidgetLayer::toFadeIn();
    setVisible(true);

    const float top = Director::get().getVisibleSize().height;
    // On a screen 640 high, a toast 100 high starts at 740, out of sight, drops to 520 and bounces
    // back to rest at 530.
    setPosition(placeAt(top + getHeight()));
    stopActionByTag(kSlideTag);
    runAction(sequence(moveTo(0.2f, placeAt(top - getHeight() - kDeepest)),
                       moveTo(0.1f, placeAt(top - getHeight() - kRest)),
                       call({this, &AchievementNotification::toNormal}), delay(kShownSeconds),
                       call({this, &AchievementNotification::bnCancelCallBack})),
              kSlideTag);
}

void AchievementNotification::toFadeOut() {
    // A second call while closing would start the slide again from its first step.
    if (isClosing()) return;
    MyWidgetLayer::toFadeOut();

    const float top = Director::get().getVisibleSize().height;
    // Stops whatever is left of the slide in, which would otherwise pull at the position during
    // the way out and could still call cancel.
    stopActionByTag(kSlideTag);
    runAction(sequence(moveTo(0.1f, placeAt(top - getHeight() - kDeepest)),
                       moveTo(0.2f, placeAt(top + getHeight())),
                       call({this, &AchievementNotification::toFinish})),
              kSlideTag);
    ReleasePool::hold(this);
}

}  // namespace vh
