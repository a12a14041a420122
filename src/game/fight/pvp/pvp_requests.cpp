// What a fight against a player tells the server, and what it hears back.

#include "battle/battle_manager.h"
#include "battle/units/unit_army.h"
#include "config/configs_manager.h"
#include "core/my_protocal.h"
#include "core/net/http_manager.h"
#include "core/net/request.h"
#include "core/shared_map_manager.h"
#include "game/battle_view/war_back_ground.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/fight/model/fight_report.h"
#include "game/fight/pvp/pvp_fight_controller.h"
#include "game/guide/model/achievement_manager.h"
#include "game/items/item_base.h"
#include "game/player/model/army_data.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/last_pvp_info_data.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"
#include "game/social/model/mail/war_report_manager.h"
#include "ui/notices/loading_layer.h"

namespace vh {

using namespace MyProtocal;

namespace {

constexpr int kGrantedRound = 53;
constexpr int kWaitSeconds = 180;
constexpr int kSoldierSoulItem = 1901;
// Both ends belong to the range, and kSoldierSoulItem (1901) lies inside it, so a stopped run that
// skips the range skips the souls too.
constexpr int kFirstSpecialUsedItem = 1900;
constexpr int kLastSpecialUsedItem = 1949;

/// Null without an entry, as the server expects of an empty object.
Json::Value countsToJson(const std::map<int, int>& counts) {
    // The value starts as null and turns into an object with the first key, so {3: 2} becomes
    // {"3": 2}. JSON keys are strings, which is why addCounts turns them back into numbers.
    Json::Value json;
    for (const auto& [id, count] : counts) json[std::to_string(id)] = count;
    return json;
}

void addCounts(std::map<int, int>& tally, const Json::Value& counts) {
    for (const std::string& id : JsonUtil::memberNames(counts)) {
        // Adds to what earlier rounds left: {"3": 2} onto {3: 1} gives 3. A class not seen before
        // starts from 0.
        tally[std::atoi(id.c_str())] += JsonUtil::getInt(counts, id);
    }
}

std::map<int, int> countDead(const UnitArmy& army) {
    std::map<int, int> dead;
    for (const Unit* unit : army.getDeadUnits()) ++dead[unit->getClassType()->id()];
    return dead;
}

bool isSpecialUsedItem(int itemType) {
    return itemType >= kFirstSpecialUsedItem && itemType <= kLastSpecialUsedItem;
}

}  // namespace

// "PVPResult"

void PvpFightController::c2s_pvp_fightend() {
    // Builds the report from the finished battle and the army, so it has to run while both still
    // stand. The answer arrives in s2c_pvp_fightendAck, which decides whether the run goes on.
    const BattleManager& battle = *getBattleManager();
    const bool won = battle.isLeftWin();

    Request request("PVPResult");
    request.set(RecruitingManager::kStateKey, RecruitingManager::getInstance()->getRecruitState());
    addBattleReport(request, battle);
    addFallenTroops(request, battle);
    // Only a null is replaced, so operations that are already in the body stay.
    if (request.body()["item_ops"].isNull()) request.set("item_ops", Json::Value(Json::arrayValue));

    request.set("is_revenge", revengeType_)
        .set("revenge_record_id", revengeRecordId_)
        .set("star", getPvpRate())
        .set("enemy_id", enemyId_)
        .set("enemy_killed", countsToJson(countDead(getEnemyArmy())));

    // Beginners lose nobody to other players, of whatever stock: the game keeps them all.
    if (player().getLevel() <= kLastLevelWithoutLosses) clearFallenTroops(request);
    // Read back from the request and not from the army, after the beginners' clearing, so that the
    // run's tally agrees with what the server is told. The next round adds to the same maps.
    addCounts(_lossData, request.body()["soldiers_killed"]);
    addCounts(_lossDataDonated, request.body()["league_killed"]);

    // Has to use round_ before the answer comes, because an offer to continue overwrites it with
    // the round on offer.
    player().getPvpInfoData()->pvpResult(won, isRevenge(), round_);

    const std::string uuid = request.send({this, &PvpFightController::s2c_pvp_fightendAck});
    HttpManager::sharedHttpManager()->setSecondMsgUUID(uuid);
}

void PvpFightController::s2c_pvp_fightendAck(const Reply& reply) {
    if (player().protectRemain > 0) player().protectRemain = 0;

    if (getBattleManager()->isLeftWin()) {
        // Kills and the win count for achievements only when the own side, the left one, has won.
        reportKillsToAchievements(*getBattleManager());
        AchievementManager::getInstance()->addValue(AchieveType::PvpWins, 1);
    }
    setFightWait(false);

    PlayInfoData& sheet = *player().getPlayInfoData();
    sheet.readBalances(reply);
    if (reply.has("player_medal")) sheet.setMedal(reply.get<int>("player_medal"));

    // A reply without a rank leaves rankInfo_ as it was, -1 at the start.
    rankInfo_ = JsonUtil::getFloat(reply, "rank_info", rankInfo_);
    for (const Json::Value& mail : JsonUtil::elements(reply, "mails")) {
        WarReportManager::getInstance()->addReportFromJson(mail, true);
    }

    serverStars_ = reply.get<int>("star");
    // Both start from the same sum, and an offer below overwrites only the stake. With "money" 500
    // and "existing_money" 1200, coinsToWin_ stays 500 while existingCoins_ becomes 1200. The zeus
    // works the same way.
    coinsToWin_ = existingCoins_ = reply.get<int>("money");
    medalsToWin_ = reply.get<int>("medal");
    // The static outlives this round's controller: medals of 20 and then 12 make 32.
    _totaldemal += medalsToWin_;
    zeusWon_ = existingZeus_ = reply.get<int>("zeus");
    existingSouls_ = 0;

    if (reply.has("visitor")) player().getOwnData()->addNeighborsFromJson(reply["visitor"]);

    // Without the offer the run is over.
    const Json::Value& offer = reply["continue_info"];
    continueFlag_ = JsonUtil::getInt(offer, "continue_show");
    // Any value but 1 is stored as 0, so the flag holds just these two. The items are taken in
    // here only when the run ends; with an offer they wait for the answer to a stop or a cancel.
    if (continueFlag_ != 1) {
        continueFlag_ = 0;
        return takeRunItems(reply["items"], false);
    }

    // From here on round_ and the existing values describe the offer, and s2c_pvp_continueAck
    // hands them to the next round.
    round_ = JsonUtil::getInt(offer, "round");
    existingCoins_ = JsonUtil::getInt(offer, "existing_money");
    existingZeus_ = JsonUtil::getInt(offer, "existing_zeus");
    existingSouls_ = JsonUtil::getInt(offer, "existing_soul");
    bonusRatio_ = JsonUtil::getInt(offer, "bonus_ratio");
    // While the run can go on, the souls shown follow the stake; a finished run takes them from
    // the item list in takeRunItems instead.
    soulsWon_ = existingSouls_;
}

/// What the run has won, when it ends. A stopped run lists no special items; a finished one
/// shows its souls apart.
void PvpFightController::takeRunItems(const Json::Value& items, bool isStopped) {
    // The bag changes through "item_ops" and "remain_items"; "total" only fills the spoils to show
    // and must not be added to the bag as well.
    BackPackData& bag = *player().getBackpackData();
    bag.updateJson(JsonUtil::member(items, "item_ops"));

    const Json::Value& total = JsonUtil::member(items, "total");
    for (const std::string& name : JsonUtil::memberNames(total)) {
        const Json::Value& item = total[name];
        const int type = JsonUtil::getInt(item, "item_type");
        const int count = JsonUtil::getInt(item, "count");

        // For 5 items of type 1901, a finished run sets soulsWon_ to 5 and lists nothing, while a
        // stopped run skips them and keeps the souls of the offer. Type 1905 is listed by a
        // finished run and skipped by a stopped one.
        if (isStopped) {
            if (isSpecialUsedItem(type)) continue;
        } else if (type == kSoldierSoulItem) {
            soulsWon_ = count;
            continue;
        }
        spoils_.push_back(std::make_shared<Reward>(type, JsonUtil::getInt(item, "look_id"),
                                                   JsonUtil::getInt(item, "color"),
                                                   JsonUtil::getInt(item, "level", 1), count));
    }

    for (const ItemPtr& item :
         BackPackData::readRemainItems(JsonUtil::member(items, "remain_items"))) {
        bag.pushRemainItem(item);
    }
}

// Going on

void PvpFightController::c2s_pvp_continue() {
    Request("PVPContinue").send({this, &PvpFightController::s2c_pvp_continueAck});
}

void PvpFightController::s2c_pvp_continueAck(const Reply& reply) {
    // Any other code leaves the blackboard and the fight data untouched, so no next round starts.
    if (reply.code() != kGrantedRound) {
        return HttpManager::sharedHttpManager()->showErrorMsg(JsonUtil::toStyledString(reply));
    }

    // The round and the stake come from the offer in s2c_pvp_fightendAck, so that answer must have
    // been handled first. Everything has to be on the board before switchToNextRound, as the next
    // controller reads it there.
    SharedMapManager& board = blackboard();
    board.putValue(kFightPVPRound, round_);
    board.putValue(kFightPVPExistCoin, existingCoins_);
    board.putValue(kFightPVPExistZeus, existingZeus_);
    board.putValue(kFightPVPExistSoul, existingSouls_);
    board.putValue(kFightPVPBonusRatio, bonusRatio_);

    const Json::Value& enemy = reply["enemy"];
    fightData_->enemyLayouts.push_back(layoutOfPvpOpponent(enemy));
    board.putValue(kFightPVPEnemyID, reply.get<int>("enemy_id"));
    board.putValue(kFightPVPEnemyName, JsonUtil::getString(enemy, "name"));
    board.putValue(kFightPVPGetCoin, reply.get<int>("result", "win_money"));
    board.putValue(kFightPVPGetMedal, reply.get<int>("result", "win_medal"));
    board.putValue(kFightPVPLostMedal, reply.get<int>("result", "lose_medal"));

    switchToNextRound();
}

// Stopping

void PvpFightController::c2s_pvp_stop() {
    showWaitOverlay(kWaitSeconds);

    // The stake may be larger than the coffers.
    Purse().gainCoin(existingCoins_).gainZeus(existingZeus_).store();
    // Counts the whole stake, not the change in the purse.
    AchievementManager::getInstance()->addValue(AchieveType::PvpRunCoins, existingCoins_);

    // The losses go out as null because each round has already reported its own in
    // c2s_pvp_fightend. The population is read here, before quitWar below.
    Request("PVPNotContinue")
        .set(RecruitingManager::kStateKey, RecruitingManager::getInstance()->getRecruitState())
        .set("add_money", existingCoins_)
        .set("add_zeus", existingZeus_)
        .with(addTotals)
        .set("soldiers_killed", Json::Value())
        .set("league_killed", Json::Value())
        .set("population", player().getPopulationLeft())
        .send({this, &PvpFightController::s2c_pvp_stop});

    // Does not wait for the answer, whereas a cancelled run leaves the war only in s2c_pvp_cancel.
    player().getArmyData()->quitWar();
}

void PvpFightController::s2c_pvp_stop(const Reply& reply) {
    hideWaitOverlay();
    // Fills spoils_, so it comes before the result dialog.
    takeRunItems(reply["items"], true);
    showWarResultDialog();
    WarReportManager::getInstance()->pvpAckForReports(reply);
}

// Quitting before a later round has started

void PvpFightController::c2s_pvp_cancel() {
    // Books nothing locally, unlike c2s_pvp_stop, which pays the stake into the purse first;
    // balances and items come with the answer.
    showWaitOverlay(kWaitSeconds);
    Request("QuitPVP").send({this, &PvpFightController::s2c_pvp_cancel});
}

void PvpFightController::s2c_pvp_cancel(const Reply& reply) {
    hideWaitOverlay();
    // The server pays the stake that it holds, which a run resumed after a login does not know.
    player().getPlayInfoData()->readBalances(reply);

    // The items go straight into the bag and not into spoils_, as no result dialog follows a
    // cancelled round.
    BackPackData& bag = *player().getBackpackData();
    const Json::Value& items = reply["items"];
    bag.updateJson(JsonUtil::member(items, "item_ops"));
    for (const ItemPtr& item :
         BackPackData::readRemainItems(JsonUtil::member(items, "remain_items"))) {
        bag.pushRemainItem(item);
    }

    player().getArmyData()->quitWar();
    if (player().standaloneMode) {
        restartPvp();
    } else {
        goToCampOrMap();
    }
    WarReportManager::getInstance()->pvpAckForReports(reply);
}

}  // namespace vh
