/*
 * Runs the activities dialog, a list of buttons beside the page of the chosen activity. init
 * collects the active activities, puts a requested one first and opens the front one; a tap goes
 * through onButtonTapped to viewActivity, which removes the old page before it builds the next.
 * The selected and notify flags live in the activities, and the buttons are redrawn from them. The
 * activities are held weakly, so an entry can turn null while it keeps its place in the list.
 */
#include "game/shop/activities/all_activities_dialog.h"

#include <algorithm>

#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/shop/activities/accum_pages.h"
#include "game/shop/activities/daily_reward_items.h"
#include "game/shop/activities/offer_pages.h"
#include "game/shop/activities/sale_pages.h"
#include "game/shop/model/activities/activities_manager.h"
#include "game/shop/model/activities/activity_base.h"
#include "game/shop/model/activities/reward_activities.h"

namespace vh {

using namespace engine;

// A button

bool ActivityButtonItem::init() {
    return initWithDocument("wg_activity_bt");
}

void ActivityButtonItem::setData(ActivityBase* activity) {
    // An activity that is gone leaves the button as it was last filled.
    if (!activity) return;
    // The daily offers carry their text itself.
    const bool named = ActivityBase::isDailyResSubType(activity->getSubType());
    setText("text", named ? activity->getName() : tr(activity->getName()));
    setShown("notify", activity->getIsNotify());
    setSelect(activity->getIsSelected());
}

void ActivityButtonItem::setSelect(bool selected) {
    setShown("selected", selected);
}

// The dialog

AllActivitiesDialog* AllActivitiesDialog::create() {
    return engine::create<AllActivitiesDialog>();
}

// Opening the dialog counts as having seen the activities, so closing it clears the dots of the
// active ones, also of the first purchase, which has no button here.
AllActivitiesDialog::~AllActivitiesDialog() {
    for (ActivityBase* activity : ActivitiesManager::getInstance()->getActiveActivities()) {
        activity->setIsNotify(false);
    }
}

bool AllActivitiesDialog::init() {
    if (!AutoBaseDialog::init()) return false;

    buttons_ = ItemGrid<ActivityButtonItem>::addTo(*this, "listview",
                                                   {this, &AllActivitiesDialog::fillButton});
    buttons_->onTap({this, &AllActivitiesDialog::onButtonTapped});

    // Reading the value removes it, so the dots are lit for the first dialog after a login and not
    // for later ones.
    const bool newLogin = blackboard().getAndRemoveValue<bool>(MyProtocal::kNewEnterGame, false);
    for (ActivityBase* activity : ActivitiesManager::getInstance()->getActiveActivities()) {
        activity->setIsSelected(false);
        if (newLogin) activity->setIsNotify(true);
        // The first purchase has a dialog of its own.
        if (activity->getType() != ActivityType::FirstPurchase) activities_.emplace_back(activity);
    }

    // An offer that opened the dialog comes first.
    const int wanted = blackboard().getAndRemoveValue<int>(MyProtocal::kMsg_Activity_Type, -1);
    if (wanted > 0) {
        const auto subtype =
            blackboard().getAndRemoveValue<std::string>(MyProtocal::kMsg_Activity_SubType, "none");
        // Searches from the back, so the last match wins. It trades places with the front entry
        // and the rest stay put: A B C with C wanted becomes C B A.
        const auto last = std::find_if(activities_.rbegin(), activities_.rend(), [&](auto& each) {
            return static_cast<int>(each->getType()) == wanted && each->getSubType() == subtype;
        });
        if (last != activities_.rend()) std::iter_swap(last, activities_.begin());
    }

    buttons_->setCount(static_cast<int>(activities_.size()));
    if (!activities_.empty()) viewActivity(activities_.front().get());
    scheduleUpdate();
    return true;
}

// Compares the dots with those last drawn and refreshes the buttons just when one has changed.
// dots_ starts empty, so a list with entries is refreshed on the first frame. A vanished activity
// counts as having no dot.
void AllActivitiesDialog::update(float dt) {
    AutoBaseDialog::update(dt);
    std::vector<bool> dots;
    for (const auto& activity : activities_) dots.push_back(activity && activity->getIsNotify());
    if (dots == dots_) return;
    dots_ = std::move(dots);
    buttons_->refresh();
}

void AllActivitiesDialog::fillButton(ActivityButtonItem& button, int index) {
    if (index < std::ssize(activities_)) button.setData(activities_[index].get());
}

void AllActivitiesDialog::onButtonTapped(int index) {
    if (index >= std::ssize(activities_) || !activities_[index]) return;
    ActivityBase* activity = activities_[index].get();
    // The dot goes even if viewActivity then refuses to change the page.
    activity->setIsNotify(false);
    viewActivity(activity);
}

// The type decides the page class, and the cast to DailyRewardActivity relies on it too. Null
// means that the type has no page, which viewActivity allows for.
ActivityBaseItem* AllActivitiesDialog::createActiveItem(ActivityBase* activity) {
    switch (activity->getType()) {
        case ActivityType::DailyReward: {
            auto* daily = static_cast<DailyRewardActivity*>(activity);
            if (daily->getIsFirstWeek()) return FirstWeekDailyRewardItem::create(activity);
            return WeekLaterDailyRewardItem::create(activity);
        }
        case ActivityType::PurchaseAccum:
        case ActivityType::ConsumeAccum:
        case ActivityType::DailyAccum:
        case ActivityType::UpgradeLevel:
        case ActivityType::UpgradeMap: return PurchaseAccumWidget::create(activity);
        case ActivityType::UpdateNotice: return UpdatePublicNotice::create(activity);
        case ActivityType::FirstPurchase: return FirstPurchaseItem::create(activity);
        case ActivityType::WeeklyPurchase: return WeeklyPurchaseItem::create(activity);
        case ActivityType::TroopSales: return LimitedSoldierPurchaseItem::create(activity);
        case ActivityType::SuitSales: return LimitedLegendPurchaseItem::create(activity);
        case ActivityType::StuffSales: return LimitedStuffPurchaseItem::create(activity);
        case ActivityType::GemSales: return GemPurchaseItem::create(activity);
        case ActivityType::Dorvamo: return DorvamoActivityWidget::create(activity);
        default: return nullptr;
    }
}

void AllActivitiesDialog::viewActivity(ActivityBase* activity) {
    if (!activity) return;
    // A tap on the open page's button would rebuild it for nothing, and a page that waits must not
    // be torn down in the middle of its claim.
    if (page_ && (page_->getActivity() == activity || page_->getIsWaitOperation())) return;

    if (page_) {
        // pageInput_ is a plain pointer, so the layer is taken out of the group while the page
        // still exists. std::exchange then empties page_ before deActive runs, and its temporary
        // reference keeps the page alive until that call returns.
        getInputLayerGroup()->removeInputLayer(pageInput_);
        std::exchange(page_, nullptr)->deActive();
        pageInput_ = nullptr;
    }
    // Clearing the flags first leaves a single activity selected, the one that active() marks
    // next.
    for (const auto& each : activities_) {
        if (each) each->setIsSelected(false);
    }
    page_ = createActiveItem(activity);
    if (page_) {
        place("content", page_.get());
        pageInput_ = addInput(page_);
        page_->active();
    } else {
        // Without a page nobody calls active(), so the activity is selected here and the highlight
        // still moves.
        activity->setIsSelected(true);
    }
    buttons_->refresh();
}

void AllActivitiesDialog::closeCallback() {
    if (page_ && page_->getIsWaitOperation()) return;
    AutoBaseDialog::closeCallback();
}

void AllActivitiesDialog::toFadeIn() {
    AutoBaseDialog::toFadeIn();
    // Paired with the event in toFadeOut; the two have to stay matched.
    EventUtil::postEvent(MyProtocal::Msg_CampFadeOutUI);
}

void AllActivitiesDialog::toFadeOut() {
    AutoBaseDialog::toFadeOut();
    EventUtil::postEvent(MyProtocal::Msg_CampFadeInUI);
}

}  // namespace vh
