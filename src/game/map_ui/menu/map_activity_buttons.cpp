/*
 * Makes up to two buttons in the constructor and keeps their visibility and countdowns up to date
 * from `update`. The first purchase is itself an activity, so it is left out wherever the others
 * are counted or timed. Later updates show and hide the buttons but make no new ones, which is why
 * each is tested for null before use.
 */
#include "game/map_ui/menu/map_activity_buttons.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "game/shop/model/activities/activities_manager.h"
#include "game/shop/model/activities/activity_base.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/rect_notify_button.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

using TimedButton = MapActivityButtons::TimedButton;

constexpr Vec2 kTimePosition(44, 20);
constexpr float kTimeScale = 0.55f;
constexpr float kLuckBoxScale = 0.66f;

const ActivityBase* firstPurchase() {
    return ActivitiesManager::getInstance()->getActivity(ActivityType::FirstPurchase);
}

// The button owns the time label as its child. The plain `time` pointer is good for as long as the
// button is held.
TimedButton createTimedButton() {
    auto* button = RectNotifyButton::createWithImage(image_ui_button_addvaluebox,
                                                     RectButton::ButtonType::Small);
    auto* time = ImageNumberPair::create(&image_ui_symble_time, "", 28);
    time->setPosition(kTimePosition);
    time->setScale(kTimeScale);
    button->addChild(time, 2);
    return {button, time};
}

// Hides the label at 0 or below, which is also how an activity without a countdown is passed in.
void showTime(const TimedButton& timed, float seconds) {
    timed.time->setVisible(seconds > 0);
    if (seconds > 0) {
        timed.time->setString(StringUtil::toHourMinOrMinSecString(static_cast<int>(seconds)));
    }
}

/// 0 when none of them counts down.
float findSoonestEnd(const std::vector<ActivityBase*>& activities) {
    std::optional<float> soonest;
    for (const ActivityBase* activity : activities) {
        if (!activity->getNeedTick() || activity->getType() == ActivityType::FirstPurchase)
            continue;
        if (!soonest || activity->getRemain() < *soonest) soonest = activity->getRemain();
    }
    return soonest.value_or(0);
}

}  // namespace

MapActivityButtons::MapActivityButtons() {
    if (ActivitiesManager::getInstance()->hasActiveActivity()) activities_ = createTimedButton();

    if (firstPurchase()) {
        firstPurchase_ = createTimedButton();
        luckBox_ = SkeletonFactory::sharedManager()->createSkeletonAndAnimation(spine_map_luck_box);
    }
    // The skeleton is loaded only after the first purchase's button has been made, so a player
    // here means that the button exists.
    if (luckBox_.player) {
        luckBox_.skeleton->setScale(kLuckBoxScale);
        firstPurchase_.button->setCenterImage(luckBox_.skeleton.get());
        luckBox_.skeleton->setPosition(firstPurchase_.button->getContentSize().center());
        luckBox_.player->setLoop(true);
        luckBox_.player->restart();
    }
    // Sets visibility and times at once, so that the buttons are right before the first `update`.
    updateForActivityBtn();
}

MapActivityButtons::~MapActivityButtons() = default;

void MapActivityButtons::update(float dt) {
    if (luckBox_.player) luckBox_.player->update(dt);
    updateForActivityBtn();
}

void MapActivityButtons::updateForActivityBtn() {
    const ActivityBase* offer = firstPurchase();

    if (activities_.button) {
        // The first purchase has a button of its own.
        const auto active = ActivitiesManager::getInstance()->getActiveActivities();
        // While the offer stands it takes up one place in the list: a size of 1 then hides the
        // button, and 2 shows it. Without the offer, 1 is enough.
        activities_.button->setVisible(active.size() > (offer ? 1 : 0));
        showTime(activities_, findSoonestEnd(active));
    }
    if (firstPurchase_.button) {
        // The offer is looked up anew on each call. Once it is null the button hides, and its time
        // is not read.
        firstPurchase_.button->setVisible(offer != nullptr);
        if (offer) showTime(firstPurchase_, offer->getRemain());
    }
}

}  // namespace vh
