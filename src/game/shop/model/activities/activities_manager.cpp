/*
 * Builds the list of activities from the player's record, his gift packs and the running
 * operations, then counts it down and answers questions about it. `init` empties the list and
 * fills it source by source through the push helpers, and `endWith` ties the newest entry to a
 * question that `update` asks again each frame. An entry that ends is only marked inactive and
 * stays in the list until `reset`, so the raw pointers handed out hold until then. Most queries
 * therefore look at the active flag first.
 */
#include "game/shop/model/activities/activities_manager.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/shop/model/daily_reward_data.h"
#include "game/shop/model/gift_packs/gift_pack_data.h"
#include "game/shop/model/gift_packs/item_gift_pack_config.h"
#include "game/shop/model/operations/operation_config.h"
#include "util/log.h"

namespace vh {
namespace {

// Below zero, so the daily offers sort after entries whose priority is zero or more.
constexpr int kDailyOfferPriority = -1;
constexpr int kDorvamoPriority = 15;
// In seconds, as it becomes the offer's remaining time: 172800 / 3600 = 48 hours.
constexpr float kShowTimeInReview = 172800;

// Keys without their "_1" or "_2" ending. They are compared whole, so "daily_soldier_gem" is not
// taken for "daily_gem".
constexpr std::pair<std::string_view, ActivityType> kDailyOffers[] = {
    {"daily_material_limit", ActivityType::StuffSales},
    {"daily_pet_skill_soul", ActivityType::StuffSales},
    {"daily_soldier_soul", ActivityType::StuffSales},
    {"daily_spell_soul", ActivityType::StuffSales},
    {"daily_money", ActivityType::StuffSales},
    {"daily_gem", ActivityType::GemSales},
    {"daily_soldier_gem", ActivityType::GemSales},
};

std::optional<ActivityType> typeOfDailyOffer(std::string_view key) {
    // Drops one ending at most: "daily_gem_2" becomes "daily_gem" and gives GemSales, while
    // "daily_gem_3" stays as it is, matches no row and gives nothing.
    if (key.ends_with("_1") || key.ends_with("_2")) key.remove_suffix(2);

    for (const auto& [name, type] : kDailyOffers) {
        if (key == name) return type;
    }
    return std::nullopt;
}

/// Of the limited offers, only those of suits and troops are in use.
std::optional<ActivityType> typeOfLimitedOffer(const std::string& key) {
    if (std::ranges::count(GiftPackData::kSuitSales, key)) return ActivityType::SuitSales;
    if (std::ranges::count(GiftPackData::kTroopSales, key)) return ActivityType::TroopSales;
    return std::nullopt;
}

}  // namespace

ActivitiesManager* ActivitiesManager::getInstance() {
    static ActivitiesManager manager;
    return &manager;
}

void ActivitiesManager::init() {
    // Without this a second login would append the whole list again behind the old one.
    reset();

    if (player().getOwnData()->getDailyRewardData()->getRewarded() == 0) {
        push(ActivityType::DailyReward, player().getDailyRewardPriority());
        const auto table = [] {
            return OperationConfig::sharedConfigs().queryCurrentDailyRewardOperate() != nullptr;
        };
        // Tied to the operation only if one runs now. Otherwise the question would be false from
        // the start, and the first `update` would end an entry that was listed without an
        // operation.
        if (table()) endWith(table);
    }
    if (DataManager::getCanFirstPurchase()) {
        push(ActivityType::FirstPurchase, player().getFirstPurchasePriority());
    }
    // Stands outside the check for the review server below, because it handles that case itself,
    // pack by pack.
    pushLimitedOffers();

    if (!player().getIsReviewServer()) {
        pushWhileRunning(ActivityType::DailyAccum, OperateType::DailyAccum);
        if (OperationConfig::isRunning(OperateType::DailyRes)) pushDailyOffers();
    }

    pushWhileRunning(ActivityType::ConsumeAccum, OperateType::ConsumeAccum);
    pushWhileRunning(ActivityType::UpgradeMap, OperateType::UpgradeMap);
    pushWhileRunning(ActivityType::UpgradeLevel, OperateType::UpgradeLevel);
    push(ActivityType::Dorvamo, kDorvamoPriority);
}

void ActivitiesManager::push(ActivityType type, int priority, const std::string& subtype) {
    // The result is used at once, so the type must be one that the factory knows. The priority set
    // here replaces the one that the constructor chose.
    activities_.push_back(ActivityBase::createActivityByType(type, subtype));
    activities_.back()->setPriority(priority);
}

void ActivitiesManager::pushWhileRunning(ActivityType type, OperateType operation) {
    const OperateBase* running = OperationConfig::sharedConfigs().queryCurrentOpByType(operation);
    if (!running) return;
    push(type, running->priority);
    // The lambda keeps a copy of the operation's type, not the pointer `running`, since it is
    // called long after this method has returned and has to look afresh.
    endWith([operation] { return OperationConfig::isRunning(operation); });
}

void ActivitiesManager::endWith(std::function<bool()> running) {
    // Call it directly after a push, as it takes the last entry. The pointer is to the object that
    // the `unique_ptr` owns, so it survives when the vector grows and moves its elements.
    runningWith_.emplace_back(activities_.back().get(), std::move(running));
}

void ActivitiesManager::pushLimitedOffers() {
    // By reference, because the loop writes to the player's own pack records.
    for (auto& [key, pack] : playerGiftPacks().getGiftPackData()) {
        const std::optional<ActivityType> type = typeOfLimitedOffer(key);
        logInfo(type ? "available:%s" : "disable:%s", key.c_str());

        // Unknown keys get -1 and fail the test below; on the review server the known ones get the
        // full 48 hours and pass it. This must come before the push, since the offer's constructor
        // copies its time from the player's record.
        if (!type || player().getIsReviewServer()) {
            pack.leftShowTime = type ? kShowTimeInReview : -1;
            pack.isTimeAvail = false;
        }
        if (type && pack.leftShowTime > 0 && !pack.isTimeAvail) push(*type, pack.priority, key);
    }
}

void ActivitiesManager::pushDailyOffers() {
    const int today = player().getDayIndexOfWeek();
    for (const std::string& key : ItemDailyGiftPackConfig::getInstance()->getItemIds(today)) {
        // A key that the table lacks is skipped without notice.
        if (const auto type = typeOfDailyOffer(key)) push(*type, kDailyOfferPriority, key);
    }
}

// An event ends on the server's clock, whatever the page shows: an activity that outlived its
// event would take claims that the server refuses, and its dot would point at nothing.
void ActivitiesManager::update(float dt) {
    // Counting down comes first, so an entry that has just run out is not asked about its event
    // below. Nothing here turns an entry on again. Both loops walk the members directly, so code
    // called from them must not add or remove entries.
    for (const auto& activity : activities_) activity->update(dt);
    for (const auto& [activity, running] : runningWith_) {
        if (activity->getIsActive() && !running()) activity->setIsActive(false);
    }
}

ActivityBase* ActivitiesManager::getActivity(ActivityType type) const {
    // Goes by the order of pushing, not by the order in which the entries are shown.
    for (const auto& activity : activities_) {
        if (activity->getType() == type && activity->getRemain() > 0 && activity->getIsActive()) {
            return activity.get();
        }
    }
    return nullptr;
}

std::vector<ActivityBase*> ActivitiesManager::getActiveActivities() const {
    std::vector<ActivityBase*> active;
    for (const auto& activity : activities_) {
        if (activity->getIsActive()) active.push_back(activity.get());
    }

    // Higher priority first, then more time left: (15, 0) comes before (-1, 3600), and (9, 100)
    // before (9, 50). The sort is stable, so full ties keep the order of pushing and do not jump
    // between calls.
    std::ranges::stable_sort(active, std::greater(), [](const ActivityBase* activity) {
        return std::tuple(activity->getPriority(), activity->getRemain());
    });
    return active;
}

bool ActivitiesManager::hasActiveActivity() const {
    return std::ranges::any_of(activities_, &ActivityBase::getIsActive);
}

// Only the dots of what the dialog shows: one that was bought or taken there keeps its dot, which
// the dialog's close, clearing those that it shows, leaves, and would point at nothing.
bool ActivitiesManager::hasNotify() const {
    return blackboard().getValue<bool>(MyProtocal::kNewEnterGame) ||
           std::ranges::any_of(activities_, [](const auto& activity) {
               return activity->getIsActive() && activity->getIsNotify();
           });
}

bool ActivitiesManager::isValid(const ActivityBase* activity) const {
    // Compares addresses only and does not read through the argument, so a pointer kept from
    // before a `reset` may be asked about. Null gives false; an inactive entry still counts as
    // valid.
    return std::ranges::any_of(activities_,
                               [&](const auto& each) { return each.get() == activity; });
}

void ActivitiesManager::addActivity(ActivityType type, const std::string& subtype) {
    // Inactive entries count too, so an offer that has ended does not come back before the next
    // `reset`. "daily_gem" and "daily_gem_1" differ in subtype and are two entries.
    const bool known = std::ranges::any_of(activities_, [&](const auto& each) {
        return each->getType() == type && each->getSubType() == subtype;
    });
    if (known) return;

    if (auto activity = ActivityBase::createActivityByType(type, subtype)) {
        // Unlike `push`, this leaves the priority to the constructor, for example 4 for
        // TroopSales, and ties the entry to no event.
        activity->setIsNotify(true);
        activities_.push_back(std::move(activity));
    }
}

void ActivitiesManager::markAcitivityInactive(ActivityBase* activity) {
    // The entry stays in the list, so a page that still holds the pointer can go on reading it.
    if (activity) activity->setIsActive(false);
}

}  // namespace vh
