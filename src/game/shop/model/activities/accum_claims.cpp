/*
 * Decides which accumulated rewards the player may claim, and carries out the claims. An
 * `OperateType` selects both the amount reached and the stored list of keys already taken, and
 * `canClaim` compares a level with the two. Sums are claimed by a plain request, map and level
 * rewards go into the bag, and daily rewards are handed over from their own record. Claims change
 * the player's data at once and send the server a request, without waiting here for its answer.
 */
#include "game/shop/model/activities/accum_claims.h"

#include <algorithm>

#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/items/kinds/item_treasure.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/player/model/packs/pack_ops.h"
#include "game/player/model/packs/place_result_toast.h"
#include "game/player/model/packs/purse.h"
#include "game/shop/model/daily_reward_data.h"
#include "game/shop/model/operations/operation_config.h"
#include "ui/notices/toast.h"
#include "util/log.h"
#include "util/time_util.h"

namespace vh::accum_claims {

namespace {

BasicData& own() {
    return *player().getOwnData();
}

// Claiming a key again leaves the list as it was, so no duplicate is added.
void addOnce(std::vector<int>& list, int key) {
    if (std::ranges::find(list, key) == list.end()) list.push_back(key);
}

const char* requestOf(OperateType type) {
    switch (type) {
        case OperateType::ConsumeAccum: return "AcceptConsumeAccum";
        case OperateType::DailyAccum: return "AcceptPurchaseAccumDay";
        default: return "AcceptPurchaseAccum";
    }
}

/// The day's purchases start afresh once the day of the last one has ended, as the server keeps
/// them, whether or not a page of them was open to see the day end.
void beginTheDayIfNew() {
    BasicData& data = own();
    // Days are counted in the player's own time. With a time zone of 28800 seconds, 57599 gives
    // 86399 / 86400 = 0 and 57600 gives 1, so the day turns at local midnight.
    const auto dayOf = [](int64_t seconds) {
        return (seconds + player().getTimeZone()) / kSecondsPerDay;
    };
    const int64_t now = player().getServerTime();
    if (dayOf(data.getDailyAccumTimestamp()) >= dayOf(now)) return;

    data.setDailyAccumZeus(0);
    data.dailyAccumList.clear();
    // Without the new stamp the next call would find the day new again and clear the claims made
    // since.
    data.setDailyAccumTimestamp(static_cast<int>(now));
}

bool isMapCleared(int mapId) {
    return MapHelper::isInOutLine(mapId) || MapHelper::isWinforID(mapId);
}

}  // namespace

int currentAmount(OperateType type) {
    switch (type) {
        case OperateType::ConsumeAccum: return own().getConsumeAccumZenus();
        // The day is begun before reading, or yesterday's sum would count for today.
        case OperateType::DailyAccum: beginTheDayIfNew(); return own().getDailyAccumZeus();
        case OperateType::UpgradeLevel: return player().getLevel();
        default: return own().getAccumZenus();
    }
}

// Gives the stored list itself, not a copy, so what `claimToBag` or `claimSum` adds stays in the
// player's data.
std::vector<int>& takenLevels(OperateType type) {
    switch (type) {
        case OperateType::ConsumeAccum: return own().consumeAccumAccepted;
        case OperateType::DailyAccum: beginTheDayIfNew(); return own().dailyAccumList;
        case OperateType::UpgradeMap: return own().activity23Accepted;
        case OperateType::UpgradeLevel: return own().activity24Accepted;
        default: return own().purchaseAccumAccepted;
    }
}

bool isTaken(OperateType type, int key) {
    return BasicData::findValueInVector(takenLevels(type), key);
}

bool canClaim(OperateType type, const AccumLevel& level) {
    if (isTaken(type, level.key)) return false;
    // Here the key is a map id and not a sum, so this kind is settled before `currentAmount`.
    // Owning even one of the legend pieces in the rewards bars the claim.
    if (type == OperateType::UpgradeMap) {
        return isMapCleared(level.key) && !judgeYourHaveThisLegendEquip(level.rewards);
    }
    // Reaching the level exactly is enough: with 300, level 300 is open and 500 is not.
    return currentAmount(type) >= level.key;
}

bool judgeYourHaveThisLegendEquip(const RewardList& rewards) {
    return std::ranges::any_of(rewards, [](const AccumItemData& reward) {
        return reward.kind() == RewardKind::LegendPiece &&
               player().getLengendpackData()->isLegendItemGained(reward.t1, reward.t2);
    });
}

bool judgeYourHaveThisPet(const RewardList& rewards) {
    bool owned = false;
    for (const AccumItemData& reward : rewards) {
        logInfo("t0:%d,%d,%d", reward.t0, reward.t1, reward.t2);
        // The loop goes on after a match so that each reward is logged; the pet lookup runs for
        // pets only.
        owned |= reward.kind() == RewardKind::Pet && PetsManager::getPlayerPetWithType(reward.t1);
    }
    return owned;
}

// The level's own rewards stand unless they are of no use to the player and the day has a
// replacement. The result points into `day` or `level`, so it must not outlive them.
DailyOffer dailyOffer(const AccumItemArray& day, const AccumLevel& level) {
    const bool useless = isTaken(OperateType::PurchaseAccum, level.key) ||
                         judgeYourHaveThisLegendEquip(level.rewards) ||
                         judgeYourHaveThisPet(level.rewards);
    const RewardList* replacement = useless ? day.replacementFor(level.key) : nullptr;
    if (!replacement) return {&level.rewards, level.key};

    const auto index = std::ranges::find(day.keys, level.key) - day.keys.begin();
    logInfo("%d,%d", static_cast<int>(index), level.key);
    for (const AccumItemData& reward : *replacement) {
        logInfo("%d,%d,%d", reward.t0, reward.t1, reward.t2);
    }
    // The raised key tells the replacement apart: level 500 gives 501, and `claimSum` then records
    // 501 and 500, so level 500 counts as taken too.
    return {replacement, level.key + 1};
}

// Does not check the amount or earlier claims, so the caller has to ask `canClaim` first.
bool claimSum(OperateType type, int key) {
    if (type == OperateType::DailyAccum) {
        // The daily list records the level and the one below it.
        own().dailyAccumList.push_back(key);
        own().dailyAccumList.push_back(key - 1);
    } else {
        addOnce(takenLevels(type), key);
    }
    Request(requestOf(type)).set("accum_id", key).commit();
    Toast::showNotice(tr("had_got_reward"));
    return true;
}

PlaceResult claimToBag(OperateType type, const AccumLevel& level) {
    if (level.rewards.empty()) return PlaceResult::NoGrid;

    const ItemList items = ItemTreasure::getItemBaseVecFromT0T1T2(level.rewards);
    BackPackData& bag = *player().getBackpackData();
    const PlaceResult room = bag.checkPlaceItems(items, false);
    if (room != PlaceResult::Fits) {
        dealOhterPlaceResultExceptOk(room);
        return room;
    }

    Json::Value op;
    const bool isLevel = type == OperateType::UpgradeLevel;
    // A failure leaves before anything is sent or marked as taken, so the level can still be
    // claimed later.
    if (!bag.insertMapOrLvlItems(items, op, isLevel, level.key)) return PlaceResult::NoGrid;
    Request("CommitBagOps").stamp().addOperation(op).tag("c2s_getbonus").commit();
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    Toast::showNotice(tr("had_send_to_bag"));
    addOnce(takenLevels(type), level.key);
    return PlaceResult::Fits;
}

bool isDailyRewardOnOffer() {
    // The page stays open past the operation's end, after which the server takes no claim.
    if (OperationConfig::sharedConfigs().queryCurrentDailyRewardOperate()) return true;
    Toast::showWarning(tr("can_not_purchase"));
    return false;
}

// Takes one item when `chosen` is an index, 0 included, and the whole list when it is negative.
// Offer, index and room are checked before the first change, so a false result leaves the record
// as it was.
bool takeDailyReward(DailyRewardData& record, int chosen) {
    if (!isDailyRewardOnOffer()) return false;
    ItemList items = record.items;
    if (chosen >= 0) {
        if (chosen >= std::ssize(items)) return false;
        items = {items[chosen]};
    }
    BackPackData& bag = *player().getBackpackData();
    if (const PlaceResult room = bag.checkPlaceItems(items, false); room != PlaceResult::Fits) {
        dealOhterPlaceResultExceptOk(room);
        return false;
    }

    Json::Value produce;
    bag.insertItems(items, produce);
    if (chosen >= 0) {
        // Emptied in place and not erased, so the other candidates keep the indexes that the
        // request sends.
        record.items[chosen] = nullptr;
    } else {
        record.items.clear();
    }
    record.setRewarded(1);

    Json::Value op;
    op["op"] = static_cast<int>(chosen >= 0 ? BagOp::TakeDailyCandidate : BagOp::TakeDailyReward);
    op["commit_time"] = getCurrentTime();
    if (chosen >= 0) {
        op["index"] = chosen;
    } else {
        // The day is sent counted from 1, so a stored 0 goes out as 1, while the index above
        // counts from 0.
        op["day"] = record.getDay() + 1;
    }
    op["produce"] = produce;
    addTotals(op);
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    Request(NetParams::kCommitBagOps).stamp().addOperation(op).commit();
    return true;
}

}  // namespace vh::accum_claims
