/*
 * Tracks the day's PvP attempts and the state of a lost fight that may be tried again for coins.
 * Each c2s_ method sends a request, and the s2c_ method of the same name handles its answer.
 * Purchases are booked locally before the request leaves, so the answer to bought attempts has
 * only the screen to refresh. The next fight gets its opponent, type and round through the
 * blackboard, which has to be filled before the scene changes.
 */
#include "game/player/model/last_pvp_info_data.h"

#include "assets/strings/localized_string.h"
#include "config/configs_manager.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/fight/model/war_info_data.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/map_entries.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "game/social/model/mail/war_report_manager.h"
#include "ui/notices/loading_layer.h"
#include "util/spara.h"

namespace vh {
namespace {

constexpr int kWaitSeconds = 180;
constexpr int kMaxCountedRetries = 4;
constexpr int kRetryCoinsPerLevel = 100;

/// A request that reports a payment which has just been made.
Request paidRequest(const char* name, int cost) {
    return Request(name, {{"cost", cost}}).with(addTotals);
}

}  // namespace

std::shared_ptr<BattleLayout> layoutOfPvpOpponent(const Json::Value& enemy) {
    // Zero means that nothing is summoned. Any other id selects a configured formation, and the
    // army described in the JSON is then ignored.
    const int summoned = JsonUtil::getInt(enemy, "summon_fid");
    if (summoned != 0)
        return ConfigsManager::sharedInstance().getBattleLayoutByformationId(summoned);
    return BattleLayout::getBattleLayoutFromPVPJson(enemy);
}

void announcePvpOpponent(const Reply& reply) {
    SharedMapManager& board = blackboard();
    board.putValue(MyProtocal::kFightLayout, BattleLayouts{layoutOfPvpOpponent(reply["enemy"])});
    board.putValue(MyProtocal::kFightPVPEnemyID, reply.get<int>("enemy_id"));
    board.putValue(MyProtocal::kFightPVPEnemyName, reply.get<std::string>("enemy", "name"));
    board.putValue(SPara::kCountry, reply.get<std::string>("enemy", "country"));
    board.putValue(MyProtocal::kFightPVPGetCoin, reply.get<int>("result", "win_money"));
    board.putValue(MyProtocal::kFightPVPGetMedal, reply.get<int>("result", "win_medal"));
    board.putValue(MyProtocal::kFightPVPLostMedal, reply.get<int>("result", "lose_medal"));
}

void LastPvpInfoData::fromJson(const Json::Value& pvp) {
    state = State(JsonUtil::getInt(pvp, "state"));
    round = JsonUtil::getInt(pvp, "round");
    changeTimes = JsonUtil::getInt(pvp, "change_times");
    buyPlayTimes = JsonUtil::getInt(pvp, "buy_play_times");
    remainPlayTimes = JsonUtil::getInt(pvp, "remain_play_times");
    retryTimes = JsonUtil::getInt(pvp, "retry_times");
    isRevenge = JsonUtil::getInt(pvp, "revenge") == 1;
    // The first defeat has no retries yet, so the state must count as well: Lost with 0 retries
    // gives true, and so does Matched with 2.
    canRetry = retryTimes > 0 || state == State::Lost;

    if (state == State::Matched) {
        // The whole object is kept, not just its "enemy" member, because announcePvpOpponent also
        // reads "enemy_id" and "result" beside it.
        enemy = pvp;
    } else {
        existingMoney = JsonUtil::getInt(pvp, "existing_money");
        existingZeus = JsonUtil::getInt(pvp, "existing_zeus");
        existingSoul = JsonUtil::getInt(pvp, "existing_soul");
        bonusRatio = JsonUtil::getInt(pvp, "bonus_ratio");
    }
}

void LastPvpInfoData::resetForNewDay() {
    fromJson({});
    // Set after fromJson, which would overwrite it. The release() that follows is needed too, as
    // fromJson leaves an old `enemy` in place when the state is not Matched.
    remainPlayTimes = getPvpTotalCount();
    release();
}

void LastPvpInfoData::release() {
    // The day's count of searches stays: the server keeps it too, and prices the next search by it.
    state = State::Idle;
    enemy = {};
}

// Attempts

int LastPvpInfoData::getPvpTotalCount() {
    return ItemConfigs::sharedConfigs().pvpPlayTimesBuy;
}

void LastPvpInfoData::usePvpTime() {
    if (remainPlayTimes > 0) --remainPlayTimes;
}

int LastPvpInfoData::getBuyCost() const {
    return extraEntryPrice(ItemConfigs::sharedConfigs().pvpPlayTimesBuyCost, buyPlayTimes);
}

void LastPvpInfoData::buyTimesPvp() {
    const auto answer = [this](BoxResult result) {
        if (result == BoxResult::Ok) c2s_buyTimes();
    };
    purchases().purchaseByConsume2(0, getBuyCost(), tr("pvptimes_buyenter_title"),
                                   tr("pvptimes_buyenter_content"), {this, answer},
                                   tr("pvptimes_buyenter_ok"));
}

void LastPvpInfoData::c2s_buyTimes() {
    showWaitOverlay(kWaitSeconds);

    // The price depends on buyPlayTimes, so it is taken before the count goes up; otherwise the
    // payment and the request would carry the price of the next purchase.
    const int cost = getBuyCost();
    Purse().payZeus(cost).store();
    // Attempts are filled up, not added: with a total of 10 and 3 left, the player has 10
    // afterwards, not 13.
    remainPlayTimes = getPvpTotalCount();
    ++buyPlayTimes;

    paidRequest("BuyPVPPlayTimes", cost)
        .tag("c2s_buyTimes")
        .send({this, &LastPvpInfoData::s2c_buyTimes});
}

void LastPvpInfoData::s2c_buyTimes() {
    hideWaitOverlay();
    EventUtil::postEvent(MyProtocal::kMsg_ReflashPVPInfo);
}

// Retries

void LastPvpInfoData::pvpResult(bool won, bool revenge, int fightRound) {
    // A defeat keeps the count, so that the price of the next retry goes on rising; a win starts
    // it again from 0.
    if (won) retryTimes = 0;
    canRetry = !won;
    isRevenge = revenge;
    round = std::max(fightRound, 0);
}

int LastPvpInfoData::getPVPRetryCoin() const {
    // At level 20 the first retry costs 1 * 20 * 100 = 2000 coins. From four retries on, the price
    // stays at 5 * 20 * 100 = 10000, even if the server sent a higher count.
    return (std::min(retryTimes, kMaxCountedRetries) + 1) * player().getLevel() *
           kRetryCoinsPerLevel;
}

void LastPvpInfoData::addRetryTimes() {
    if (retryTimes < kMaxCountedRetries) ++retryTimes;
}

void LastPvpInfoData::resetRetryTimes() {
    isRevenge = false;
    retryTimes = 0;
    canRetry = false;
}

void LastPvpInfoData::c2s_PVPRetry() {
    showWaitOverlay(kWaitSeconds);
    // Cleared before the answer arrives, so that c2s_PVPNotRetry does nothing while a paid retry
    // is under way.
    canRetry = false;

    const int cost = getPVPRetryCoin();
    Purse().payCoin(cost).store();
    paidRequest("PVPLoseRetry", cost)
        .tag("c2s_PVPRetry")
        .send({this, &LastPvpInfoData::s2c_PVPRetry});
}

void LastPvpInfoData::s2c_PVPRetry(const Json::Value& reply) {
    hideWaitOverlay();
    // Counted when the answer comes, after the price was worked out from the old count, so this
    // retry raises the cost of the next one only.
    addRetryTimes();

    announcePvpOpponent(reply);
    blackboard().putValue(MyProtocal::kFightPVPRetryType, true);

    // isRevenge and round still hold what pvpResult stored for the lost fight. A revenge belongs
    // to no round, so it passes its own mark instead.
    if (isRevenge) {
        blackboard().putValue(MyProtocal::kFightPVPrevengeType, 1);
    } else {
        blackboard().putValue(MyProtocal::kFightPVPRound, round);
    }
    blackboard().putValue(MyProtocal::kFightType,
                          isRevenge ? FightingType::PvpRevenge : FightingType::Pvp);
    SceneManager::sharedManager()->runScene(SceneType::Fight, TransitionType::Common);
}

void LastPvpInfoData::c2s_PVPNotRetry() {
    if (!canRetry) return;

    // This also clears canRetry, so a second call returns at the check above and sends nothing.
    resetRetryTimes();
    Request("PVPLoseNotRetry")
        .tag("c2s_PVPNotRetry")
        .send({this, &LastPvpInfoData::s2c_PVPNotRetry});
}

void LastPvpInfoData::s2c_PVPNotRetry(const Json::Value& reply) {
    WarReportManager::getInstance()->pvpAckForReports(reply);

    BackPackData& bag = *player().getBackpackData();
    const Json::Value& items = JsonUtil::member(reply, "items");

    const std::vector<int> changed = bag.updateJson(JsonUtil::member(items, "item_ops"));
    // Just the first changed item is announced, though updateJson has been given all the
    // operations.
    if (!changed.empty())
        blackboard().putValue(MyProtocal::kFightGainItem, bag.getItem(changed[0]));

    for (const ItemPtr& item :
         BackPackData::readRemainItems(JsonUtil::member(items, "remain_items"))) {
        bag.pushRemainItem(item);
    }
}

}  // namespace vh
