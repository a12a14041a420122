/*
 * Builds the activities that hand out rewards and decides when their red dot may go out. The
 * constructors fetch the running operation of their kind and keep a plain pointer to it, so the
 * operation's data must outlive the entry. `setIsNotify` then checks that operation's levels
 * against the player's sums, level, maps and lists of taken keys.
 */
#include "game/shop/model/activities/reward_activities.h"

#include <algorithm>

#include "game/map/model/map_helper.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/shop/model/daily_reward_data.h"
#include "game/shop/model/operations/operate_accum.h"
#include "game/shop/model/operations/operation_config.h"

namespace vh {
namespace {

bool isMapCleared(int id) {
    return MapHelper::isInOutLine(id) || MapHelper::isWinforID(id);
}

bool isOwnedLegendPiece(const AccumItemData& reward) {
    // The kind is tested first, as `t1` and `t2` are read as a legend piece only for that kind.
    return reward.kind() == RewardKind::LegendPiece &&
           player().getLengendpackData()->isLegendItemGained(reward.t1, reward.t2);
}

}  // namespace

// `isFirstWeek_` reads through `record_`, which works because the class declares `record_` first;
// members are initialised in the order of declaration.
DailyRewardActivity::DailyRewardActivity()
    : ActivityBase(ActivityType::DailyReward, "daily_reward_name"),
      record_(player().getOwnData()->getDailyRewardData()),
      isFirstWeek_(!record_->hasCandidates) {
    setIsActive(record_->getRewarded() == 0);
}

void DailyRewardActivity::setIsNotify(bool notify) {
    ActivityBase::setIsNotify(notify || record_->getRewarded() != 0);
}

void SomeNotify::setIsNotify(bool notify) {
    if (!datas_) return;

    const auto waiting = [this](const AccumLevel& level) { return isWaiting(level); };
    // A request to clear the dot is overruled while a level waits. The dot is worked out only in
    // this call, so after a claim it stays until someone calls again.
    ActivityBase::setIsNotify(notify || std::ranges::any_of(datas_->levels, waiting));
}

// A level waits when it is reached and its key is not yet among the taken ones. With a key of 500,
// a sum of 499 does not wait, 500 does, and it stops once 500 is in the list.
bool SomeNotify::isWaiting(const AccumLevel& level) const {
    const BasicData& own = *player().getOwnData();
    const auto isOpen = [&](const std::vector<int>& taken) {
        return !BasicData::findValueInVector(taken, level.key);
    };

    switch (datas_->typeId) {
        case OperateType::PurchaseAccum:
            return own.getAccumZenus() >= level.key && isOpen(own.purchaseAccumAccepted);
        case OperateType::ConsumeAccum:
            return own.getConsumeAccumZenus() >= level.key && isOpen(own.consumeAccumAccepted);
        case OperateType::UpgradeLevel:
            return player().getLevel() >= level.key && isOpen(own.activity24Accepted);
        case OperateType::UpgradeMap:
            // The key is a map's id here, not a threshold. A single legend piece that the player
            // owns keeps the whole level from counting, whatever else it holds.
            return isMapCleared(level.key) && isOpen(own.activity23Accepted) &&
                   std::ranges::none_of(level.rewards, isOwnedLegendPiece);
        default: return false;
    }
}

PurchaseAccumActivity::PurchaseAccumActivity()
    : SomeNotify(ActivityType::PurchaseAccum, "purchase_accum_activity",
                 OperationConfig::current<OperatePurchesAccum>()) {}

// This gives priority 8 instead of 9. It lasts only for an entry made outside `init`, which puts
// the operation's own priority over it.
ConsumeAccumActivity::ConsumeAccumActivity()
    : SomeNotify(ActivityType::ConsumeAccum, "consume_accum_activity",
                 OperationConfig::current<OperateConsumeAccum>()) {
    // Buying and spending rank alike.
    setPriority(static_cast<int>(ActivityType::PurchaseAccum));
}

UpgradeLvlActivity::UpgradeLvlActivity()
    : SomeNotify(ActivityType::UpgradeLevel, "upgrade_lvl_activity",
                 OperationConfig::current<OperateUpgradeLevel>()) {}

UpgradeMapActivity::UpgradeMapActivity()
    : SomeNotify(ActivityType::UpgradeMap, "upgrade_map_activity",
                 OperationConfig::current<OperateUpgradeMap>()) {}

// The operation goes to `datas1_` and not to the base class, so `setIsNotify` returns early and
// this entry gets no dot.
DailyAccumActivity::DailyAccumActivity()
    : SomeNotify(ActivityType::DailyAccum, "daily_accum_activity"),
      datas1_(OperationConfig::current<OperateDailyAccum>()) {}

const AccumItemArray* DailyAccumActivity::getActiveItem() const {
    const int today = player().getDayIndexOfWeek();
    // With seven days the valid indexes are 0 to 6; a shorter table gives null for the days it
    // lacks.
    if (!datas1_ || today < 0 || today >= std::ssize(datas1_->days)) return nullptr;

    return &datas1_->days[today];
}

}  // namespace vh
