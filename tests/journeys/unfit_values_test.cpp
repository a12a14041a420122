#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/net/request.h"
#include "game/battle_ui/model/fallen_troops.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/fight/raid.h"
#include "game/league/model/league_manager.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/social/model/donate_helper.h"
#include "support/local_server.h"
#include "support/player_login.h"
#include "support/second_player.h"
#include "util/hstring.h"

// What the server keeps of a request, on either link, is read by its kind and within its range,
// whoever sends it. A client that writes its own JSON, on a device of its own, sends what the game
// never would, such as a word for a number, or a whole number of 400 digits, which the game's
// reader cannot hold: the server refuses it, keeps nothing of the request, and the player's next
// login still reads.

namespace vh::test {
namespace {

constexpr const char* kDevice = "tablet";

const std::string kHuge = "1" + std::string(400, '0');

struct Unfit {
    const char* name;
    /// A request of the game server, or a route of the real-time link.
    const char* request;
    std::string members;
    /// Merged into the player's stored account first, as what he has by then.
    std::string before = "";
};

void PrintTo(const Unfit& unfit, std::ostream* out) {
    *out << unfit.name;
}

/// By default of the mission that clears the fog of a map, whose progress is the ids of its tiles.
std::string missionProgress(const std::string& progress,
                            const std::string& mission = "mission_10_1") {
    return R"({"action_point": 100, "operations": [{"op": 22, "mission_name": ")" + mission +
           R"(", "completed": false, "progress": )" + progress + "}]}";
}

/// A map's missions as far as their progress is kept: one that clears the fog, one that keeps a
/// count, and one that bans the potions.
const std::string kMissionsBegun = R"({"missions": {
    "10": {"star": 0, "missions": [
        {"name": "mission_10_1", "completed": false, "rewarded": false, "progress": []},
        {"name": "mission_10_2", "completed": false, "rewarded": false, "progress": 0}]},
    "5": {"star": 0, "missions": [
        {"name": "mission_5_3", "completed": false, "rewarded": false, "progress": []}]}}})";

std::string heroPosition(const std::string& position) {
    return R"({"action_point": 100, "hero_position": )" + position + "}";
}

std::string explored(const std::string& explore) {
    return R"({"action_point": 100, "explore": )" + explore + "}";
}

std::string forging(const std::string& seconds) {
    return R"({"operations": [{"op": 35, "grid": 0, "item_type": 101, "color": 1, "cost_money": 0,
        "cost_material": 0, "cost_adv_material": 0, "remain_time": )" +
           seconds + "}]}";
}

std::string shot(const std::string& targets) {
    return R"({"action_point": 100, "operations": [{"op": 24, "item_type": 201, "player_level": 15,
        "player_exp": 600, "left_hp": 0, "obj_ids": )" +
           targets + "}]}";
}

std::string fogShared(const std::string& fog) {
    return R"({"action_point": 100, "operations": [{"op": 29, "fog": )" + fog + "}]}";
}

std::string changeMap(const std::string& members) {
    return R"({"map_id": 10, "is_in_camp": false, "action_point": 50)" + members + "}";
}

std::string bought(const std::string& guid) {
    return R"({"operations": [{"op": 1, "item_type": 205, "num": 1, "item_ops": [{"op": "insert",
        "item_guid": ")" +
           guid + R"(", "pos_index": 20}]}]})";
}

/// A piece of equipment in the bag, by a GUID of its own, for the blacksmith to work on.
const std::string kBlade = R"({"items": {"bag": {"blade": {"item_type": 101, "level": 5,
    "init_level": 5, "color": 1, "look_id": 10, "gem": 0, "operate_state": 0, "attrs": {},
    "pos_index": 30}}}})";

// The prices of hurrying reach thirty days.
const std::string kPastTheLongestWork = std::to_string(30 * 24 * 3600 + 1);

std::string mapCleared(const std::string& soldiers) {
    return R"({"action_point": 100, "operations": [{"op": 18, "player_level": 15,
        "player_exp": 600, "bonus_soldier": )" +
           soldiers + "}]}";
}

std::string boughtInZeus(int op, int itemType) {
    return HString::format(R"({"operations": [{"op": %d, "item_type": %d, "num": 1,
        "item_ops": [{"op": "insert", "item_guid": "", "pos_index": 23}]}]})",
                           op, itemType);
}

class UnfitValue : public testing::TestWithParam<Unfit> {};

TEST_P(UnfitValue, IsRefusedAndKeptNowhere) {
    GameDriver game;
    logIn(game);
    SecondPlayer handmade(game.server(), kDevice);
    if (!GetParam().before.empty()) {
        game.server().patchAccount(handmade.playerId(), JsonUtil::parse(GetParam().before).value());
    }
    const std::string request = GetParam().request;
    const bool realtime = request.find('.') != std::string::npos;
    if (realtime) handmade.connect();
    const Json::Value before = game.server().account(handmade.playerId());

    if (realtime) {
        const ExpectedRefusal refusal(request, -1);
        const Json::Value answer = handmade.tryRequestText(request, GetParam().members);
        EXPECT_EQ(answer["err"]["code"], -1) << JsonUtil::toFastString(answer);
    } else {
        const Json::Value reply = handmade.trySendText(request, GetParam().members);
        EXPECT_EQ(JsonUtil::getInt(reply, "ack_code"), -1) << JsonUtil::toFastString(reply);
    }
    EXPECT_EQ(game.server().account(handmade.playerId()), before);

    const Json::Value login = logInAgain(game, kDevice);
    EXPECT_EQ(JsonUtil::getInt(login, "player_id"), handmade.playerId());
    EXPECT_EQ(player().getPlayerId(), handmade.playerId());
}

INSTANTIATE_TEST_SUITE_P(
    Requests, UnfitValue,
    testing::Values(
        Unfit{"MissionProgressInWords", "CommitMapOps", missionProgress(R"("lots")"),
              kMissionsBegun},
        Unfit{"MissionProgressOf400Digits", "CommitMapOps", missionProgress(kHuge), kMissionsBegun},
        Unfit{"MissionProgressBelowNothing", "CommitMapOps", missionProgress("-5"), kMissionsBegun},
        Unfit{"MissionIdsWithAWord", "CommitMapOps", missionProgress(R"([3, "four"])"),
              kMissionsBegun},
        // The client keeps a set of the ids of what a mission collects, which the map bounds.
        Unfit{"MissionIdsTwice", "CommitMapOps", missionProgress("[3, 3]"), kMissionsBegun},
        Unfit{"MissionTilesPastAnyMap", "CommitMapOps", missionProgress("[16384]"), kMissionsBegun},
        Unfit{"MissionBanOfWhatItDoesNotBan", "CommitMapOps",
              missionProgress("[201, 9999]", "mission_5_3"), kMissionsBegun},
        Unfit{"MissionCountAsIds", "CommitMapOps", missionProgress("[1, 2]", "mission_10_2"),
              kMissionsBegun},
        Unfit{"PositionInWords", "CommitMapOps", heroPosition(R"({"vposition": "by the ford"})")},
        Unfit{"PositionOfThreeNumbers", "CommitMapOps",
              heroPosition(R"({"vposition": "1.5,2,3"})")},
        Unfit{"PositionOf400Digits", "CommitMapOps",
              heroPosition(R"({"vposition": )" + kHuge + "}")},
        Unfit{"PositionWithoutAPoint", "CommitMapOps", heroPosition(R"({"x": 3})")},
        Unfit{"ObjectStateOf400Digits", "CommitMapOps",
              explored(R"({"explored": "", "lighted": "", "state": {"701": )" + kHuge + "}}")},
        Unfit{"ObjectStateOfNoObject", "CommitMapOps",
              explored(R"({"explored": "", "lighted": "", "state": {"the ford": 1}})")},
        Unfit{"ExploredInWords", "CommitMapOps",
              explored(R"({"explored": "the ford,", "lighted": "", "state": {}})")},
        Unfit{"ForgingFor400DigitsOfSeconds", "CommitEvaluationOps", forging(kHuge)},
        Unfit{"ForgingForLessThanNoTime", "CommitEvaluationOps", forging("-60")},
        Unfit{"ForgingForAges", "CommitEvaluationOps", forging("1e300")},
        Unfit{"SoldiersOfNoClass", "CommitMapOps", mapCleared(R"({"lots": 5})")},
        Unfit{"SavedDocumentOf400Digits", "SaveData",
              R"({"data": {"guideVersion": )" + kHuge + "}}"},
        // The client reads whole numbers of 64 bits, signed or not.
        Unfit{"SavedDocumentPast64Bits", "SaveData",
              R"({"data": {"guideVersion": 18446744073709551616}})"},
        Unfit{"SavedDocumentBelow64Bits", "SaveData",
              R"({"data": {"guideVersion": -9223372036854775809}})"},
        Unfit{"ShotAtAnIdOfAFraction", "CommitMapOps", shot("[708.0]")},
        Unfit{"FogSharedInWords", "CommitMapOps", fogShared(R"("the ford")")},
        Unfit{"MapResetInWords", "ChangeMap", changeMap(R"(, "reset_map": "yes")")},
        Unfit{"DeviceOfAPage", "AccountLogin",
              R"({"device_id": ")" + std::string(129, 'x') + "\"}"},
        Unfit{"ItemOfAPageOfGuid", "CommitShopOps", bought(std::string(65, 'g'))},
        Unfit{"SoldiersAskedForInAPage", "ApplySoldier",
              R"({"cost_zeus": 0, "message": ")" + std::string(129, 'w') + "\"}"},
        Unfit{"IdentifiedForAges", "CommitEvaluationOps",
              R"({"operations": [{"op": 0, "equip_guid": "blade", "evaluation_grid": 0,
                  "remain_time": )" +
                  kPastTheLongestWork + "}]}",
              kBlade},
        Unfit{"RecycledForAges", "CommitEvaluationOps",
              R"({"operations": [{"op": 19, "equip_guid": "blade", "pos_index": 0,
                  "remain_time": )" +
                  kPastTheLongestWork + "}]}",
              kBlade},
        // A seq of 1.0 would equal the notice's 1.
        Unfit{"NoticesReadByFractions", "push.pushHandler.setReadMsgs", R"({"seqs": [1.0]})",
              R"({"notices": {"last_seq": 1, "unread": [{"seq": 1, "dt": 0,
                  "content": {"type": 3, "params": {}}}]}})"},
        Unfit{"CountryOfAPage", "UpdateCountry",
              R"({"country": "1_)" + std::string(300, 'x') + "\"}"},
        Unfit{"AdsRefreshedBeforeTime", "RefreshAdsbox", R"({"refresh_time": -1})"},
        Unfit{"BoundToNoKindOfAccount", "AccountBind",
              R"({"social_id": [{"type": 99, "id": "someone"}]})"},
        Unfit{"BoundToAPageOfName", "AccountBind",
              R"({"social_id": [{"type": 1, "id": ")" + std::string(300, 'x') + "\"}]}"},
        // The gems' numbers leave gaps: 500 is none, though it lies among them.
        Unfit{"GemOfNoKindBoughtAsAGem", "CommitShopOps", boughtInZeus(3, 500)},
        Unfit{"GemOfNoKindBoughtAsGoods", "CommitShopOps", boughtInZeus(2, 500)},
        // Each adds to a count of the game's own limit, which it would pass.
        Unfit{"RecruitsPastThePopulation", "CommitRecruitOps",
              R"({"operations": [{"op": 0, "queue_id": 0, "soldier_id": 20, "num": 2147483647}]})"},
        Unfit{"ScrollsPastWhatAPlayerHolds", "BuySpellScroll", R"({"spell_id": 1401, "num": 17})"},
        // Whoever fights the camp would field every row.
        Unfit{"FormationOfTwoOnACell", "CommitFormation",
              R"({"formation": [[510, 0, 6, 2], [20, 0, 0, 1], [20, 0, 0, 1]]})"},
        Unfit{"LeagueSoldiersTakenPastTheirRoom", "HandleMailOps",
              R"({"operations": [{"op": 1, "soldier_list": {"20": 500}}]})",
              R"({"mail": {"soldiers": [{"soldier_id": 20, "num": 500}]}})"},
        // Gifts and bought soldiers have no limit of the game's, but a pool holds no more of a
        // class than the client can add up with all the others.
        Unfit{"SoldiersHiredPastWhatAPoolHolds", "PurchaseSoldierInBattle",
              R"({"soldiers": {"20": 2147483647}})"},
        Unfit{"LeagueSoldiersRevivedPastWhatAPoolHolds", "SoldierRevive",
              R"({"self_killed": {}, "league_killed": {"10": 2147483647}, "gift_killed": {},
                  "purchase_killed": {}, "cost_zeus": 1})"},
        Unfit{"GiftsRevivedPastWhatAPoolHolds", "SoldierRevive",
              R"({"self_killed": {}, "league_killed": {}, "gift_killed": {"20": 2147483647},
                  "purchase_killed": {}, "cost_zeus": 1})"},
        Unfit{"SoldiersOfAMissionPastWhatAPoolHolds", "CommitMapOps",
              R"({"action_point": 100, "operations": [{"op": 23,
                  "add_soldiers": {"20": 2147483647}}]})"},
        Unfit{"SoldiersOfAMissionOfNoClass", "CommitMapOps",
              R"({"action_point": 100, "operations": [{"op": 23, "add_soldiers": {"7": 1}}]})"},
        Unfit{"SoldiersOfAMapPastWhatAPoolHolds", "CommitMapOps",
              mapCleared(R"({"20": 2147483647})"), R"({"hero": {"level": 15}})"},
        Unfit{"SoldiersBoughtPastWhatAPoolHolds", "PurchaseSoldier", R"({"id": 70, "num": 100001})",
              R"({"hero": {"level": 15}, "player_info": {"zeus": 2147483647}})"}),
    [](const auto& info) { return std::string(info.param.name); });

/// A count that has reached INT32_MAX, the most that the client reads, and a request that adds to
/// it.
struct FullCount {
    const char* name;
    const char* patch;
    const char* request;
    const char* members;
    std::vector<std::string> path;
    /// The path leads into the reply, not into the stored account.
    bool replied = false;
};

void PrintTo(const FullCount& full, std::ostream* out) {
    *out << full.name;
}

class CountAtTheLimit : public testing::TestWithParam<FullCount> {};

TEST_P(CountAtTheLimit, StaysThereAndTheLoginReadsIt) {
    GameDriver game;
    logIn(game);
    SecondPlayer handmade(game.server(), kDevice);
    game.server().patchAccount(handmade.playerId(), JsonUtil::parse(GetParam().patch).value());

    const Json::Value reply = handmade.trySendText(GetParam().request, GetParam().members);
    EXPECT_GE(JsonUtil::getInt(reply, "ack_code"), 0) << JsonUtil::toFastString(reply);
    Json::Value count = GetParam().replied ? reply : game.server().account(handmade.playerId());
    for (const std::string& key : GetParam().path) count = Json::Value(count[key]);
    EXPECT_EQ(count, Json::Value(std::numeric_limits<int>::max()));

    const Json::Value login = logInAgain(game, kDevice);
    EXPECT_EQ(JsonUtil::getInt(login, "player_id"), handmade.playerId());
}

INSTANTIATE_TEST_SUITE_P(
    Tallies, CountAtTheLimit,
    testing::Values(
        FullCount{"ZeusOfARatingReward",
                  R"({"player_info": {"zeus": 2147483647}})",
                  "RateReward",
                  "{}",
                  {"player_info", "zeus"}},
        // The soldiers themselves are held far lower, to what a pool may hold.
        FullCount{"RevivalsOfSoldiers",
                  R"({"revivals": 2147483647})",
                  "SoldierRevive",
                  R"({"self_killed": {"20": 5}, "league_killed": {}, "gift_killed": {},
                      "purchase_killed": {}, "cost_zeus": 1})",
                  {"revivals"}},
        FullCount{
            "AnAchievementsSalaries",
            R"({"salary_taken_at": 0, "achievement": {"16": {"level": 0, "var": 2147483647}}})",
            "GetSalary",
            "{}",
            {"achievement", "16", "var"}},
        // A sum of the members' medals, with the townsfolk's.
        FullCount{"MedalsOfALeague",
                  R"({"player_info": {"medal": 2147483647}})",
                  "ShowLeagueInfo",
                  "{}",
                  {"league", "medal"},
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// The likes of a replay shared with the world, which every player's chat reads.
TEST(LikesAtTheLimit, StayThere) {
    GameDriver game;
    logIn(game);
    const int sharer = player().getPlayerId();
    game.server().world("chat", JsonUtil::parse(HString::format(R"({"world": [{"channelType": 1,
        "msgType": 133, "seq": 1, "dt": 0, "content": "", "from": %d,
        "fromPlayer": {"hero_name": "Aldric", "hero_id": 1, "country": "", "title": 0},
        "params": {"record_id": 5, "liked_count": 2147483647, "liked_players": []}}]})",
                                                                sharer))
                                    .value());
    SecondPlayer handmade(game.server(), kDevice);

    const Json::Value reply =
        handmade.trySendText("LikePVPRecord", R"({"share_type": 2, "msg_seq": 1, "record_id": 5})");
    EXPECT_EQ(JsonUtil::getInt(reply, "ack_code"), 0) << JsonUtil::toFastString(reply);
    const Json::Value line = game.server().world("chat")["world"][0];
    EXPECT_EQ(line["params"]["liked_players"].size(), 1u) << JsonUtil::toFastString(line);
    EXPECT_EQ(line["params"]["liked_count"], std::numeric_limits<int>::max());
}

// Queues of billions, kept before the server held recruits to the population, which the client's
// sums of 32 bits cannot hold.
TEST(CountKeptBefore, RecruitQueuesReadWithinThePopulation) {
    GameDriver game;
    logIn(game);
    SecondPlayer handmade(game.server(), kDevice);
    game.server().patchAccount(handmade.playerId(), JsonUtil::parse(R"({"recruit": {"queues": [
        {"entries": [[20, 6442450940], [10, 3]], "left": 5}, {"entries": [[30, 7]], "left": 5}]}})")
                                                        .value());

    const Json::Value login = logInAgain(game, kDevice);
    EXPECT_EQ(JsonUtil::getInt(login, "player_id"), handmade.playerId());
    const Json::Value kept = game.server().account(handmade.playerId())["recruit"]["queues"];
    int queued = 0;
    for (const Json::Value& queue : kept) {
        for (const Json::Value& entry : queue["entries"]) {
            EXPECT_EQ(entry[0], 20) << JsonUtil::toFastString(kept);
            queued += entry[1].asInt();
        }
    }
    // A unit of 20 takes ten of the population; the queues fill what it has room for.
    const int population = player().getPopulationMax();
    EXPECT_LE(queued * 10, population);
    EXPECT_GT(queued * 10, population - 10);
    EXPECT_EQ(RecruitingManager::getInstance()->getTotalCallingPopulation(), queued * 10);
    EXPECT_EQ(login["hero"]["recruit_info"]["queue1"], Json::Value(Json::arrayValue));
}

// Pools of billions, kept before the server held each to what the client's sums can carry.
TEST(CountKeptBefore, SoldierPoolsReadWithinWhatAPoolHolds) {
    GameDriver game;
    logIn(game);
    SecondPlayer handmade(game.server(), kDevice);
    game.server().patchAccount(handmade.playerId(), JsonUtil::parse(R"({
        "soldiers": {"20": {"num_in_hero": 2147483647, "num_in_camp": 2147483647},
                     "30": {"num_in_hero": 2147483647, "num_in_camp": 0}},
        "soldiers_league": {"10": {"num_in_hero": 2147483647, "num_in_camp": 2147483647}},
        "soldiers_gift": {"70": {"num_in_hero": 2147483647, "num_in_camp": 0},
                          "90": {"num_in_hero": 2147483647, "num_in_camp": 0}},
        "soldiers_purchase": {"80": {"num_in_hero": 2147483647, "num_in_camp": 0}}})")
                                                        .value());

    const Json::Value login = logInAgain(game, kDevice);
    EXPECT_EQ(JsonUtil::getInt(login, "player_id"), handmade.playerId());
    const Json::Value kept = game.server().account(handmade.playerId());
    for (const char* pool : {"soldiers", "soldiers_league", "soldiers_gift", "soldiers_purchase"}) {
        EXPECT_GT(kept[pool].size(), 0u) << pool;
        for (const std::string& id : kept[pool].getMemberNames()) {
            EXPECT_LT(kept[pool][id]["num_in_hero"].asInt(), 1000000) << pool << " " << id;
            EXPECT_LT(kept[pool][id]["num_in_camp"].asInt(), 1000000) << pool << " " << id;
        }
    }

    // Every pool's population, and what it lost in a fight beside it, in one sum of 32 bits.
    const ArmyData& army = *player().getArmyData();
    int64_t population = 0;
    for (const UnitCounts* pool : {&army.armyUnits, &army.campWaitingUnits, &army.donatedUnits,
                                   &army.leagueWaitingUnits, &army.giftUnits, &army.buyedUnits}) {
        population += 2 * int64_t{ArmyData::getUnitsStockPopulation(*pool)};
    }
    EXPECT_LT(population, std::numeric_limits<int>::max());
}

// The client gives its own fallen back as far as the population has room for them, and the
// league's whole: a member who has left a league whose skill gave them more room keeps more than
// his own room holds, and gets back what he lost.
TEST(RevivedSoldiers, ComeBackAsTheClientGivesThemBack) {
    GameDriver game;
    logIn(game);
    game.server().patchAccount(
        player().getPlayerId(),
        JsonUtil::parse(R"({"soldiers_league": {"10": {"num_in_hero": 7, "num_in_camp": 0}}})")
            .value());
    logInAgain(game);
    ASSERT_GT(player().getLeaguePopulation(), player().getLeaguePopulationMax());
    const int most = std::numeric_limits<int>::max();
    c2s_soldierRevive({{{20, most}}, {{10, 2}}, {}, {}});
    settleRequests(game);

    const ArmyData& army = *player().getArmyData();
    const int revived = army.armyUnits.at(ClassType::Get(20));
    const Json::Value kept = game.server().account(player().getPlayerId());
    EXPECT_EQ(kept["soldiers"]["20"]["num_in_hero"], revived);
    EXPECT_LE(player().getPopulation(), player().getPopulationMax());
    EXPECT_EQ(army.donatedUnits.at(ClassType::Get(10)), 9);
    EXPECT_EQ(kept["soldiers_league"]["10"]["num_in_hero"], 9);

    logInAgain(game);
    EXPECT_EQ(player().getArmyData()->armyUnits.at(ClassType::Get(20)), revived);
    EXPECT_LE(player().getPopulation(), player().getPopulationMax());
    EXPECT_EQ(player().getArmyData()->donatedUnits.at(ClassType::Get(10)), 9);
}

// The league's skill for its soldiers' room has finished its upgrade by the clock, and the
// member's game, whose skills page counted it down, takes soldiers into the room that it gives,
// before any request has told the server of the new level.
TEST(LeagueSoldiers, FillTheRoomOfASkillWhoseUpgradeHasJustEnded) {
    GameDriver game;
    logIn(game);
    const int at = 1767780000;
    game.server().setClock(at);
    const std::string league = std::to_string(leagues().getMyLeagueId());
    Json::Value state = game.server().world("leagues")[league];
    state["skill"][1] = 4;
    state["upgrading"] = JsonUtil::parse(HString::format(
                                             R"([{"type": 1, "level": 4, "total_cd": 36000,
                                                  "ends_at": %d}])",
                                             at + 10))
                             .value();
    game.server().world("leagues", JsonUtil::object({{league, state}}));
    const Json::Value mails = JsonUtil::parse(R"([{"soldier_id": 10, "num": 6}])").value();
    game.server().patchAccount(
        player().getPlayerId(),
        JsonUtil::object({{"mail", JsonUtil::object({{"soldiers", mails}})}}));
    logInAgain(game);

    game.server().advanceClock(20);
    leagues().getMyLeague().spellUpgradeFinish(LeagueSpellType::DonatePopu);
    DonateHelper::dealDonateMails(mails);
    settleRequests(game);

    const Json::Value kept = game.server().account(player().getPlayerId())["soldiers_league"]["10"];
    EXPECT_EQ(kept["num_in_hero"].asInt() + kept["num_in_camp"].asInt(), 6)
        << JsonUtil::toFastString(kept);
    EXPECT_EQ(player().getLeaguePopulation(), player().getLeaguePopulationMax());
}

/// What a store kept of the map before the server read it as the game writes it.
struct KeptMap {
    const char* name;
    /// Merged into the stored state of the map that the player stands on.
    const char* state;
};

void PrintTo(const KeptMap& kept, std::ostream* out) {
    *out << kept.name;
}

class MapKeptBefore : public testing::TestWithParam<KeptMap> {};

// The game sends the place and the ids that its login gave with each commit on the map.
TEST_P(MapKeptBefore, ReadsAsNothingAndTheGameCommitsWhatItWasGiven) {
    GameDriver game;
    logIn(game);
    const SecondPlayer first(game.server(), kDevice);
    Json::Value maps;
    maps[std::to_string(JsonUtil::getInt(first.login()["map"], "map_id"))] =
        JsonUtil::parse(GetParam().state).value();
    game.server().patchAccount(first.playerId(),
                               JsonUtil::object({{"world", JsonUtil::object({{"maps", maps}})}}));

    SecondPlayer again(game.server(), kDevice);
    const Json::Value map = again.login()["map"];
    const Json::Value reply =
        again.trySend("CommitMapOps", JsonUtil::object({{"action_point", 10},
                                                        {"hero_position", map["hero_position"]},
                                                        {"explore", map["explored"]}}));
    EXPECT_EQ(JsonUtil::getInt(reply, "ack_code"), 0) << JsonUtil::toFastString(reply);
    EXPECT_EQ(map["hero_position"]["vposition"], "");
    EXPECT_EQ(map["explored"],
              JsonUtil::parse(R"({"explored": "", "lighted": "", "state": {}})").value());
}

INSTANTIATE_TEST_SUITE_P(
    OlderStores, MapKeptBefore,
    testing::Values(KeptMap{"PlaceInWords", R"({"hero_position": {"vposition": "by the ford"}})"},
                    KeptMap{"PlaceOfANumber", R"({"hero_position": {"vposition": 5}})"},
                    KeptMap{"ExploredInWords", R"({"explored": {"explored": "the ford,"}})"},
                    KeptMap{"StateOfNoObject", R"({"explored": {"state": {"the ford": 1}}})"},
                    KeptMap{"StateOutOfRange", R"({"explored": {"state": {"701": 5}}})"}),
    [](const auto& info) { return std::string(info.param.name); });

// The game sends a mission's progress that its login gave with the mission's next report.
TEST(MissionKeptBefore, ReadsAsItsOwnIdsAndTheGameReportsWhatItWasGiven) {
    GameDriver game;
    logIn(game);
    const SecondPlayer first(game.server(), kDevice);
    game.server().patchAccount(first.playerId(), JsonUtil::parse(R"({"missions": {"10": {
        "star": 0, "missions": [
            {"name": "mission_10_1", "completed": false, "rewarded": false,
             "progress": [3, 3, 99999, 4]},
            {"name": "mission_10_2", "completed": false, "rewarded": false, "progress": [1, 2]}]}}})")
                                                     .value());

    SecondPlayer again(game.server(), kDevice);
    const Json::Value kept = again.login()["all_map_missions"]["10"]["missions"];
    EXPECT_EQ(kept[0]["progress"], JsonUtil::parse("[3, 4]").value());
    EXPECT_EQ(kept[1]["progress"], 0);
    for (const Json::Value& mission : kept) {
        const Json::Value reply = again.trySendText(
            "CommitMapOps", missionProgress(JsonUtil::toFastString(mission["progress"]),
                                            mission["name"].asString()));
        EXPECT_EQ(JsonUtil::getInt(reply, "ack_code"), 0) << JsonUtil::toFastString(reply);
    }
}

TEST(FitValues, AreKeptAndReadAtTheNextLogin) {
    GameDriver game;
    logIn(game);
    SecondPlayer handmade(game.server(), kDevice);

    for (const auto& [request, members] : {
             std::pair{"CommitMapOps", missionProgress("[3, 4]")},
             std::pair{"CommitMapOps", heroPosition(R"({"vposition": "1210.50000,-3.25000"})")},
             std::pair{"CommitMapOps",
                       explored(R"({"explored": "701,703,", "lighted": "", "state": {"701": 1}})")},
             std::pair{"CommitEvaluationOps", forging("600.5")},
         }) {
        EXPECT_EQ(JsonUtil::getInt(handmade.trySendText(request, members), "ack_code"), 0)
            << members;
    }

    const Json::Value login = logInAgain(game, kDevice);
    EXPECT_EQ(login["map"]["missions"][1]["name"], "mission_10_1");
    EXPECT_EQ(login["map"]["missions"][1]["progress"], JsonUtil::parse("[3, 4]").value());
    EXPECT_EQ(login["map"]["hero_position"]["vposition"], "1210.50000,-3.25000");
    EXPECT_EQ(login["map"]["explored"]["explored"], "701,703,");
    // The clock has moved on a little since.
    const double forged =
        login["items"]["equip_compose"]["0"]["info"]["operate"]["remain_time"].asDouble();
    EXPECT_GT(forged, 500);
    EXPECT_LE(forged, 600.5);
}

TEST(FitValues, KeepNothingBesideThemThatIsUnfit) {
    GameDriver game;
    logIn(game);
    SecondPlayer handmade(game.server(), kDevice);
    const auto fogOfTheMap = [&handmade](const std::string& fog) {
        handmade.send("SaveData",
                      JsonUtil::object({{"data", JsonUtil::object({{"FOG_FLAG", fog}})}}));
        return JsonUtil::getString(
            handmade.send("ChangeMap", JsonUtil::parse(changeMap("")).value()), "fog", "(none)");
    };

    // The client's document keeps the fog of the map that it stands on, which "ChangeMap" reads.
    EXPECT_EQ(fogOfTheMap("aapb"), "aapb");
    EXPECT_EQ(fogOfTheMap("the ford"), "");
    EXPECT_EQ(game.server().account(handmade.playerId())["save"]["FOG_FLAG"], "");

    // Only a gift pack's product buys a pack.
    const std::string page(300, 'x');
    const Json::Value order = handmade.send(
        "CreateOrder",
        JsonUtil::object({{"product_id", "com.brisven.vhlw.rd200"}, {"giftpack_id", page}}));
    const Json::Value kept = game.server().account(handmade.playerId())["orders"];
    EXPECT_EQ(kept[JsonUtil::getString(order, "order_id")]["pack"], "");
    EXPECT_EQ(JsonUtil::toFastString(kept).find(page), std::string::npos);
}

TEST(UnfitReplay, IsRefusedAndTheDefendersLoginReads) {
    GameDriver game;
    logIn(game);
    const int defender = player().getPlayerId();
    SecondPlayer raider(game.server(), kDevice);

    for (const std::string& record : {R"({"sd": 7, "la": [[20, 0, 0, )" + kHuge + "]]}",
                                      std::string(R"({"sd": 7, "lh": {"lookID": "plate"}})")}) {
        const Json::Value reply =
            raider.tryRaidText(defender, R"({"result": 0, "star": 3, "record": )" + record + "}");
        EXPECT_EQ(JsonUtil::getInt(reply, "ack_code"), -1) << record;
    }
    EXPECT_EQ(JsonUtil::count(game.server().account(defender), "mail", "new_defences"), 0);

    // The game's own replay is kept as it was written, and reaches the defender.
    const Json::Value replay = replayOf(5, 3);
    raider.raid(defender, JsonUtil::object({{"result", 0}, {"star", 2}, {"record", replay}}));
    Request("GetNewMail").send();
    settleRequests(game);
    EXPECT_EQ(game.network().last("GetNewMail").reply["mails"][0]["record"],
              JsonUtil::parse(JsonUtil::toFastString(replay)).value());

    EXPECT_EQ(JsonUtil::getInt(logInAgain(game), "player_id"), defender);
}

}  // namespace
}  // namespace vh::test
