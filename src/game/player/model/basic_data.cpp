/*
 * Spreads one login reply over the player's own parts and over the shared managers of other
 * features, then passes time on to some of them and empties them again. `fromJson` runs the
 * `read...` steps one after the other, and later steps lean on earlier ones: the spell pack is
 * initialised in `readProgress` before spells and unlocked slots go into it. Many members that are
 * missing from a reply leave the old state alone, so what `release` doesn't reset can carry over
 * into the next reply.
 */
#include "game/player/model/basic_data.h"

#include <algorithm>

#include "core/my_protocal.h"
#include "core/net_params.h"
#include "core/shared_map_manager.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/guide/model/achievement_manager.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/model/pets/pets_data.h"
#include "game/league/model/donate_soldier_manager.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/facebook_manager.h"
#include "game/player/model/last_pvp_info_data.h"
#include "game/player/model/local_server.h"
#include "game/player/model/map_entries.h"
#include "game/player/model/neighbor_data.h"
#include "game/player/model/packs/inventory_data.h"
#include "game/player/model/packs/items_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/daily_reward_data.h"
#include "game/shop/model/gift_packs/gift_pack_data.h"
#include "game/shop/model/slots/slots_manager.h"
#include "game/social/model/chat/chat_management.h"
#include "game/social/model/friends/friends_data.h"
#include "game/social/model/mail/war_report_manager.h"
#include "util/spara.h"

namespace vh {
namespace {

/// Hands a member of the reply to its reader, if it is there.
template <class Part>
void readMember(const Json::Value& reply, const char* key, Part& part) {
    // A missing key leaves the part as it was, since its `fromJson` isn't called at all. Calls
    // that pass `JsonUtil::member` straight to a reader skip this check and run for each reply.
    if (JsonUtil::has(reply, key)) part.fromJson(JsonUtil::member(reply, key));
}

template <class T>
void replaceList(std::vector<T>& list, const Json::Value& array) {
    // An empty array empties the list, while a missing or non-array value keeps the old entries:
    // with {3, 5} held, `[]` gives {} and no member gives {3, 5}.
    if (array.isArray()) list = JsonUtil::AsVector<T>(array);
}

std::shared_ptr<NeighborData> readNeighbor(const Json::Value& value) {
    auto neighbor = std::make_shared<NeighborData>();
    neighbor->fromJson(value);
    return neighbor;
}

}  // namespace

BasicData::BasicData()
    : heroData_(std::make_unique<HeroData>()),
      armyData_(std::make_unique<ArmyData>()),
      itemsData_(std::make_unique<ItemsData>()),
      playInfoData_(std::make_unique<PlayInfoData>()),
      inventoryData_(std::make_unique<InventoryData>()),
      spellPackData_(std::make_unique<SpellPackData>()),
      lastPvpInfoData_(std::make_unique<LastPvpInfoData>()),
      jiaoDouData_(std::make_unique<JiaoDouData>()),
      gveBossData_(std::make_unique<BiwuData>()),
      worldBossData_(std::make_unique<WorldBossData>()),
      dailyRewardData_(std::make_unique<DailyRewardData>()),
      giftPackData_(std::make_unique<GiftPackData>()),
      petsData_(std::make_unique<PetsData>()),
      friendsData_(std::make_unique<FriendsData>()) {}

// Defined here, where the parts' types are complete: the header only declares them, and
// `unique_ptr` can't delete an incomplete type.
BasicData::~BasicData() = default;

void BasicData::fromJson(const Json::Value& reply) {
    readHoldings(reply);
    readProgress(reply);
    readSocialLife(reply);
    readAccumulations(reply);
    readActivities(JsonUtil::member(reply, "activity_info"));
    readExtras(reply);

    // Raised last, so that code which finds the flag also finds the whole reply read.
    blackboard().putValue(MyProtocal::kNewEnterGame, true);
}

void BasicData::readHoldings(const Json::Value& reply) {
    readMember(reply, NetParams::kPlayerInfo, *playInfoData_);
    readMember(reply, SPara::kHero, *heroData_);
    readMember(reply, SPara::kWpve, *jiaoDouData_);
    readMember(reply, SPara::kGve, *gveBossData_);
    readMember(reply, NetParams::kItems, *itemsData_);
    readMember(reply, NetParams::kInventory, *inventoryData_);
    readMember(reply, SPara::kWboss, *worldBossData_);

    // These readers run even when their member is missing. The four army calls fill one `ArmyData`
    // from four separate members.
    UnitLevelManager::getInstance()->fromJson(JsonUtil::member(reply, "soldier_levels"));
    armyData_->fromJson(JsonUtil::member(reply, SPara::kSoldiers));
    armyData_->leagueFromJson(JsonUtil::member(reply, NetParams::kLeagueSoldier));
    armyData_->giftFromJson(JsonUtil::member(reply, "soldiers_gift"));
    armyData_->buyedFromJson(JsonUtil::member(reply, "soldiers_purchase"));
}

void BasicData::readProgress(const Json::Value& reply) {
    readMember(reply, NetParams::kSave, *LocalServer::Instance());
    MapHelper::loadOutline(JsonUtil::member(reply, NetParams::kMapFinish));
    readMember(reply, NetParams::kMap, MapData::instance());
    MapData::instance().loadPower(JsonUtil::member(reply, NetParams::kBuyPower));

    NewbieGuideMgr::SharedManager()->init();
    // Has to come before the two spell reads below and before `readExtras` adds unlocked slots, so
    // that all of them work on an initialised pack.
    spellPackData_->init();

    readLeague(reply);
    readMember(reply, NetParams::kSpells, *spellPackData_);
    readMember(reply, NetParams::kSpells_Scrolls, *spellPackData_);
}

void BasicData::readLeague(const Json::Value& reply) {
    // Without a league, the league manager and both donation timers stay as they were. The league
    // war data below has a member of its own and is read either way.
    if (JsonUtil::has(reply, "league")) {
        const Json::Value& league = reply["league"];
        leagues().initFromJson(league);

        DonateSoldierManager& donations = *DonateSoldierManager::getInstance();
        donations.setAskReinforceCD(JsonUtil::getFloat(league, "apply_cd"));
        donations.setRequestTimeRemain(JsonUtil::getFloat(league, "apply_show_cd"));
    }
    readMember(reply, "league_battle", *LeagueWarDataManage::sharedManager());
}

void BasicData::readSocialLife(const Json::Value& reply) {
    readMember(reply, NetParams::kMails, *WarReportManager::getInstance());
    for (const Json::Value& visitor : JsonUtil::elements(reply, NetParams::kNeighbors)) {
        // Each visitor goes to the front, so a list of 1, 2, 3 ends up as 3, 2, 1: the last in the
        // reply counts as the newest.
        neighbors_.push_front(readNeighbor(visitor));
    }

    dailyRewardData_->readLogin(reply);
    if (JsonUtil::has(reply, "pvp")) {
        lastPvpInfoData_->fromJson(reply["pvp"]);
    } else {
        lastPvpInfoData_->resetForNewDay();
    }

    AchievementManager::getInstance()->refreshServerData(
        JsonUtil::member(reply, NetParams::kAchievement));
    friendsData_->fromJson(reply);
    pvpDefendRecordID_ = JsonUtil::getInt(reply, "pvp_defend_record_id");
    reviveKilledTimes_ = JsonUtil::getInt(reply, "revive_killed_times");
}

void BasicData::readAccumulations(const Json::Value& reply) {
    const Json::Value& purchases = JsonUtil::member(reply, "purchase_accum");
    // The current sum is its own fallback: with 300 held, a reply without `sum` leaves 300, and
    // one with 450 sets 450 rather than adding to it.
    accumZenus_ = JsonUtil::getInt(purchases, "sum", accumZenus_);
    replaceList(purchaseAccumAccepted, JsonUtil::member(purchases, "accepted"));

    const Json::Value& spending = JsonUtil::member(reply, "consume_accum");
    consumeAccumZenus_ = JsonUtil::getInt(spending, "sum", consumeAccumZenus_);
    replaceList(consumeAccumAccepted, JsonUtil::member(spending, "accepted"));

    replaceList(giftpackDaily, JsonUtil::member(reply, "giftpack_daily"));

    const Json::Value& today = JsonUtil::member(reply, "purchase_accum_day");
    // Unlike the two running totals, today's sum isn't kept when it is missing, though its
    // timestamp is.
    dailyAccumZeus_ = JsonUtil::getInt(today, "sum");
    dailyAccumTimestamp_ = JsonUtil::getInt(today, "dt", dailyAccumTimestamp_);
    replaceList(dailyAccumList, JsonUtil::member(today, "accum_list"));
}

void BasicData::readActivities(const Json::Value& activities) {
    replaceList(activity23Accepted, JsonUtil::at(activities, "23", "accepted"));
    replaceList(activity24Accepted, JsonUtil::at(activities, "24", "accepted"));

    // Pairs an activity's key with the setter that takes its priority, so another pop-up needs
    // only a row here. If 25 alone is present, with priority 3, the loop calls
    // `setFirstPurchasePriority(3)` and leaves the other priorities alone.
    constexpr std::pair<const char*, void (DataManager::*)(int)> kPopUps[] = {
        {"10", &DataManager::setDailyRewardPriority},
        {"25", &DataManager::setFirstPurchasePriority},
        {"26", &DataManager::setWeeklyPurchasePriority},
        {"27", &DataManager::setNewVersionPriority},
    };
    for (const auto& [activity, setPriority] : kPopUps) {
        if (JsonUtil::has(activities, activity)) {
            (player().*setPriority)(JsonUtil::getInt(activities[activity], "priority"));
        }
    }
}

void BasicData::readExtras(const Json::Value& reply) {
    for (const Json::Value& slot : JsonUtil::elements(reply, "unlocked_spell")) {
        spellPackData_->addUnlockedSlot(JsonUtil::asInt(slot));
    }

    chat().setWorldChatCD(JsonUtil::getFloat(reply, "world_chat_cd"));
    if (const Json::Value& slots = JsonUtil::at(reply, "slot_machine", 0); !slots.isNull()) {
        SlotsManager::getInstance()->createData(slots);
    }
    readMember(reply, "pet_data", *petsData_);
    readMember(reply, "mine_data", *MineDataManage::sharedManager());
    readMember(reply, "giftpack", *giftPackData_);

    FacebookManager& facebook = *FacebookManager::SharedManager();
    const Json::Value& like = JsonUtil::member(reply, "social_like");
    // Both values are set in one call, so each falls back on what the manager holds now; a reply
    // with only one of them can't wipe the other.
    facebook.setLikeReward(
        JsonUtil::asInt(JsonUtil::at(like, "reward", "facebook"), facebook.getLikeReward()),
        JsonUtil::asBool(JsonUtil::at(like, "rewarded", "facebook"), facebook.isLikeRewarded()));
}

void BasicData::update(float dt) {
    giftPackData_->update(dt);
    playInfoData_->update(dt);
    inventoryData_->update(dt);
    gveBossData_->update(dt);
    LeagueWarDataManage::sharedManager()->update(dt);
}

void BasicData::release() {
    // With `->` this calls the part's own `release` and the object stays in place.
    // `heroData_.release()` would instead give up the `unique_ptr`'s ownership, leak the part and
    // leave a null behind the getter.
    heroData_->release();
    itemsData_->release();
    armyData_->release();
    playInfoData_->release();
    inventoryData_->release();
    petsData_->release();
    giftPackData_->release();
    dailyRewardData_->release();
    spellPackData_->release();
    LocalServer::Instance()->release();
    neighbors_.clear();

    pvpDefendRecordID_ = -1;
    // Both totals and the timestamp serve as fallbacks in `readAccumulations`, so values left here
    // would show up again after a reply that lacks them.
    accumZenus_ = consumeAccumZenus_ = dailyAccumZeus_ = dailyAccumTimestamp_ = 0;
    // The list holds pointers, so the loop clears the members themselves and not copies.
    // `giftpackDaily` holds strings and so can't join them.
    for (std::vector<int>* accepted : {&purchaseAccumAccepted, &consumeAccumAccepted,
                                       &dailyAccumList, &activity23Accepted, &activity24Accepted}) {
        accepted->clear();
    }
    giftpackDaily.clear();
    friendsData_->release();
    LeagueWarDataManage::sharedManager()->release();
}

void BasicData::addNeighborsFromJson(const Json::Value& list) {
    for (const Json::Value& value : JsonUtil::elements(list)) {
        const std::shared_ptr<NeighborData> met = readNeighbor(value);
        // Matches by player id, and the fresh object replaces the old one. With 7, 4 known and 4,
        // 9 arriving, 4 moves up to give 4, 7, and 9 then leads: 9, 4, 7.
        std::erase_if(neighbors_, [&](const auto& known) {
            return known->getPlayerId() == met->getPlayerId();
        });
        neighbors_.push_front(met);
    }
}

bool BasicData::isAffordable(int coin) const {
    // A price equal to the money held is still affordable: with 100 coins, 100 passes and 101
    // doesn't.
    return playInfoData_->getMoney() >= coin;
}

bool BasicData::isAffordable(int coin, int zeus) const {
    return isAffordable(coin) && playInfoData_->getZeus() >= zeus;
}

bool BasicData::findValueInVector(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace vh
