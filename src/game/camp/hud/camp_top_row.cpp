/*
 * Builds the row of HUD buttons once and afterwards only shows, hides and moves them. The
 * constructor's order of adding is the order from left to right, and the offers' buttons are made
 * only if their offer exists at that time. updateForActivityBtn refreshes the countdowns and then
 * closes the gaps left by hidden buttons, which also moves the free place after the row.
 * checkNotify changes only the marks and leaves the layout alone.
 */
#include "game/camp/hud/camp_top_row.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "engine/sprites/sprite.h"
#include "game/camp/hud/camp_notices.h"
#include "game/camp/hud/camp_ui.h"
#include "game/map/model/map_helper.h"
#include "game/shop/model/activities/activities_manager.h"
#include "game/shop/model/activities/activity_base.h"
#include "ui/widgets/image_number_pair.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kGap = 5;
constexpr float kNewMapInfoDelay = 10;
constexpr auto kBoard = RectButton::ButtonType::Small;

/// The first purchase has a button of its own.
std::vector<ActivityBase*> getOtherActivities() {
    // A copy, so erasing from it leaves the manager's own list untouched.
    std::vector<ActivityBase*> activities = ActivitiesManager::getInstance()->getActiveActivities();
    std::erase_if(activities, [](const ActivityBase* activity) {
        return activity->getType() == ActivityType::FirstPurchase;
    });
    return activities;
}

/// 0 when none of them counts down.
float getSecondsToFirstEnd(const std::vector<ActivityBase*>& activities) {
    // 0 also stands for "none found yet". Remaining times of 0, 500 and 90 give 90, as activities
    // without time left are skipped.
    float seconds = 0;
    for (const ActivityBase* activity : activities) {
        const float remain = activity->getNeedTick() ? activity->getRemain() : 0;
        if (remain > 0 && (seconds == 0 || remain < seconds)) seconds = remain;
    }
    return seconds;
}

const ActivityBase* findFirstPurchase() {
    return ActivitiesManager::getInstance()->getActivity(ActivityType::FirstPurchase);
}

}  // namespace

CampTopRow::CampTopRow(CampUI& hud, Vec2 start) : hud_(hud), start_(start) {
    addMiniMapButton();
    tasks_ = add(image_mini_map_icon, {&hud, &CampUI::startTasks});

    if (ActivitiesManager::getInstance()->hasActiveActivity()) {
        activity_ = addOffer({&hud, &CampUI::addedValueSalesCallback2});
    }
    addZeusButton();
    if (findFirstPurchase()) {
        firstPurchase_ = addOffer({&hud, &CampUI::firstPurchaseBtnCallback});
        addLuckBox();
    }

    // The buttons have no position until this first call lines them up.
    updateForActivityBtn();
}

CampTopRow::~CampTopRow() = default;

RectNotifyButton* CampTopRow::add(const ImageData& picture, MyWidgetLayer::Handler handler) {
    RectNotifyButton* button = RectNotifyButton::createWithImage(picture, kBoard);
    add(button, std::move(handler));
    return button;
}

void CampTopRow::add(RectButton* button, MyWidgetLayer::Handler handler) {
    button->setCallback(std::move(handler));

    // Each lies under the one before it, whose mark overhangs.
    hud_.addButtonToSelf(button, -static_cast<int>(buttons_.size()));
    // Added after its draw order was taken from the size, so the first button gets 0, the second
    // -1 and so on.
    buttons_.push_back(button);
}

void CampTopRow::addMiniMapButton() {
    miniMap_ = add(image_mini_map_new, {&hud_, &CampUI::miniBtnCallback});
    // The mark and the info text are set only here, when the row is built.
    if (!MapHelper::hasNewSpecialMapCanEnter()) return;

    miniMap_->showSkeletonNotify(true);
    miniMap_->showInfo(MapHelper::getNewSpecialMapCanEnterContent(), kNewMapInfoDelay);
}

void CampTopRow::addZeusButton() {
    Sprite* picture = Sprite::createWithFrameName("activition_zeus_btn");
    zeus_ = RectButton::createWithImage(picture, kBoard);
    picture->setScale(picture->getScaleX() * 0.8f);
    UIHelper::moveNode(picture, {0, 10});

    add(zeus_, {&hud_, &CampUI::startPurchaseZeus});
}

void CampTopRow::addLuckBox() {
    Skeleton* box = SkeletonFactory::sharedManager()->createSkeleton(spine_map_luck_box);
    // Without the skeleton the button simply keeps its ordinary picture, which is hidden only
    // further down.
    if (!box) return;

    box->setFlipX(true);
    box->setScale(0.66f);
    firstPurchase_.button->getCenterImage()->setVisible(false);
    UIHelper::addNodeToCenter(firstPurchase_.button, box);
}

// The countdown becomes a child of the button, so it moves and hides with it.
CampTopRow::Offer CampTopRow::addOffer(MyWidgetLayer::Handler handler) {
    Offer offer{add(image_ui_button_addvaluebox, std::move(handler)),
                ImageNumberPair::create(&image_ui_symble_time, "0", 28)};

    offer.countdown->setPosition({44, 20});
    offer.countdown->setScale(0.55f);
    offer.button->addChild(offer.countdown, 2);
    return offer;
}

void CampTopRow::Offer::show(bool visible, float secondsLeft) {
    // An offer that was not running when the row was made has no button, and updates for it end
    // here.
    if (!button) return;

    button->setVisible(visible);
    countdown->setVisible(secondsLeft > 0);

    const int seconds = static_cast<int>(secondsLeft);
    // The text is rebuilt only when the whole second changes: 61.8 and 61.2 both count as 61. The
    // label is created with "0", which matches the initial shownSeconds.
    if (std::exchange(shownSeconds, seconds) != seconds) {
        countdown->setString(StringUtil::toHourMinOrMinSecString(seconds));
    }
}

void CampTopRow::updateForActivityBtn() {
    const std::vector<ActivityBase*> others = getOtherActivities();
    // With the first purchase as the only activity this list is empty, and the general button
    // hides if there is one.
    activity_.show(!others.empty(), getSecondsToFirstEnd(others));

    const ActivityBase* firstPurchase = findFirstPurchase();
    firstPurchase_.show(firstPurchase != nullptr, firstPurchase ? firstPurchase->getRemain() : 0);

    lineUp();
}

// With a start at x 100 and three buttons 80 wide, the middle one hidden, the centres lie at 140
// and 225 and the free place at 310. Positions are centres while the start is a top left corner,
// hence the half sizes, with y going down.
void CampTopRow::lineUp() {
    freePlace_ = start_;
    for (Node* button : buttons_) {
        if (!button->isVisible()) continue;

        button->setPosition(freePlace_ + Vec2(button->getWidth() / 2, -button->getHeight() / 2));
        freePlace_.x += button->getWidth() + kGap;
    }
}

// Tasks always have a button, but the activity button may be null.
void CampTopRow::checkNotify() {
    tasks_->showNotify(camp_notice::onTasks());
    if (activity_.button) {
        activity_.button->showNotify(ActivitiesManager::getInstance()->hasNotify());
    }
}

}  // namespace vh
