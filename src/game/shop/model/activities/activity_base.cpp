/*
 * Creates the activity class that fits a type and holds the life cycle shared by them all. An
 * entry starts active; if it ticks, `update` takes time off until it runs out and then ends it
 * through `setIsActive`. That setter is the one place where the flag changes, and it tells the
 * manager.
 */
#include "game/shop/model/activities/activity_base.h"

#include "game/shop/model/activities/activities_manager.h"
#include "game/shop/model/activities/purchase_sales_activity.h"
#include "game/shop/model/activities/reward_activities.h"

namespace vh {

std::unique_ptr<ActivityBase> ActivityBase::createActivityByType(ActivityType type,
                                                                 const std::string& subtype) {
    using enum ActivityType;
    switch (type) {
        case DailyReward: return std::make_unique<DailyRewardActivity>();
        case FirstPurchase:
        case WeeklyPurchase:
        case TroopSales:
        case SuitSales: return std::make_unique<PurchaseSalesActivity>(type, subtype);
        case StuffSales: return std::make_unique<StuffPurchaseSalesActivity>(subtype);
        case GemSales: return std::make_unique<GemPurchaseSalesActivity>(subtype);
        case PurchaseAccum: return std::make_unique<PurchaseAccumActivity>();
        case ConsumeAccum: return std::make_unique<ConsumeAccumActivity>();
        case DailyAccum: return std::make_unique<DailyAccumActivity>();
        case Dorvamo: return std::make_unique<DorvamoActivity>();
        case UpgradeLevel: return std::make_unique<UpgradeLvlActivity>();
        case UpgradeMap: return std::make_unique<UpgradeMapActivity>();
        case UpdateNotice: return std::make_unique<UpdatePublicNoticeAciti>();
    }
    // Reached only by a number outside the enumeration, as each enumerator has its case above.
    return nullptr;
}

bool ActivityBase::isDailyResSubType(const std::string& subtype) {
    return subtype.starts_with("daily_");
}

// The type's number serves as the priority until `setPriority` is called, so GemSales starts at 6.
ActivityBase::ActivityBase(ActivityType type, std::string name, std::string subtype)
    : type_(type),
      subtype_(std::move(subtype)),
      priority_(static_cast<int>(type)),
      name_(std::move(name)) {}

void ActivityBase::update(float dt) {
    if (!needTick_ || !isActive_) return;

    remain_ -= dt;
    // Strictly below zero: with 0.01 left and a frame of 0.016 the entry ends at -0.006, while
    // exactly 0 lasts one more frame.
    if (remain_ < 0) setIsActive(false);
}

void ActivityBase::setIsActive(bool active) {
    // Setting the same value again must not count as a change.
    if (active == isActive_) return;

    isActive_ = active;
    ActivitiesManager::getInstance()->notifyActiveChange(this);
}

}  // namespace vh
