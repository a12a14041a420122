#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/json_text.h"
#include "support/local_server.h"
#include "support/second_player.h"

// A request on the player's own account pays what the game's rules charge for it, whatever flag
// or total a client that writes its own requests sends: the server refuses it and keeps nothing.
// The same work, paid for as the game pays, passes, so that the refusal is the price's, and takes
// from the bag the items that the price names.

namespace vh::test {
namespace {

constexpr int kServerTime = 1'900'000'000;
constexpr int kTroopGem = 2101;
constexpr int kSlotCoin = 1904;
constexpr int kSoldierSoul = 1901;
constexpr int kArmourGem = 401;
constexpr int kInlayLessonType = 28;
constexpr int kMaterial = 1902;
constexpr int kCoreMaterial = 1903;
constexpr int kManaPotion = 202;
constexpr int kScope = 203;
constexpr int kPetSkillSoul = 1906;
constexpr int kWeapon = 101;
constexpr int kHelmet = 102;

struct Sent {
    const char* request;
    Json::Value members;
};

/// The veteran's totals, changed by what a request paid.
struct Totals {
    int money;
    int zeus;

    Json::Value paying(int coins, int zeusPaid, Json::Value members = Json::objectValue) const {
        members["player_money"] = money - coins;
        members["player_zeus"] = zeus - zeusPaid;
        return members;
    }
};

struct Waived {
    const char* name;
    /// Merged into the account first.
    Json::Value account;
    std::vector<Sent> refused;
    /// The same work as the game does it; its last request passes.
    std::vector<Sent> allowed;
    /// What the allowed requests take from the bag, by item type.
    std::map<int, int> taken = {};
};

/// Of that type in the account's bag.
int countInBag(const Json::Value& account, int itemType) {
    int count = 0;
    for (const Json::Value& item : account["items"]["bag"]) {
        if (item["item_type"] == itemType) count += item["count"].asInt();
    }
    return count;
}

Json::Value bagOp(Json::Value op) {
    Json::Value ops(Json::arrayValue);
    ops.append(std::move(op));
    return JsonUtil::object({{"operations", ops}});
}

std::string wornPieceWithoutGem(const Json::Value& account) {
    const Json::Value& worn = account["items"]["equip"];
    for (const std::string& guid : worn.getMemberNames()) {
        if (worn[guid]["gem"].asInt() == 0) return guid;
    }
    throw std::runtime_error("every worn piece has a gem");
}

/// Of any level unless one is given.
std::string pieceOf(const Json::Value& pack, int itemType, int level = 0) {
    for (const std::string& guid : pack.getMemberNames()) {
        const Json::Value& item = pack[guid];
        if (item["item_type"] == itemType && (level == 0 || item["level"] == level)) return guid;
    }
    throw std::runtime_error("no such piece");
}

Json::Value guidedGem(const std::string& guid) {
    return bagOp(JsonUtil::object({{"op", 18},
                                   {"equip_pos", 0},
                                   {"equip_guid", guid},
                                   {"is_guide", 1},
                                   {"consume", JsonUtil::object({{"item_type", kArmourGem}})}}));
}

std::vector<Waived> cases(const Json::Value& account, const Totals& totals) {
    const std::string piece = wornPieceWithoutGem(account);
    const Json::Value troopGem =
        JsonUtil::object({{"op", 20},
                          {"soldier_id", 20},
                          {"is_guide", 1},
                          {"consume", JsonUtil::object({{"item_type", kTroopGem}})}});
    Json::Value troopGemPaid = troopGem;
    troopGemPaid["is_guide"] = 0;
    Json::Value armourGemPaid = guidedGem(piece);
    armourGemPaid["operations"][0]["is_guide"] = 0;

    const Json::Value upgrade = json(R"({"id": 20, "level": 5, "force": 0})");
    Json::Value forced = upgrade;
    forced["force"] = 1;
    const Json::Value hurried = json(R"({"id": 20, "level": 5, "cost_zeus": 0})");
    const Json::Value upgrading = JsonUtil::object(
        {{"soldier_upgrade",
          JsonUtil::object({{"id", 20}, {"level", 5}, {"ends_at", kServerTime + 3600}})}});

    // Coins that the player lacks the game buys with zeus, a hundred to one.
    const Json::Value donation = json(R"({"use_zeus": false, "cost": 1000, "add_contribution": 10,
        "item_ops": [{"item_type": 1907, "op": "insert", "item_guid": "", "pos_index": 19}]})");
    const Json::Value rob = json(R"({"mine_id": 1, "pet_id": -1, "result": 0})");
    const Json::Value lock = json(R"({"mine_id": 1})");
    Json::Value ownMine;
    ownMine["mine_data"]["mines"] = account["mine_data"]["mines"];
    ownMine["mine_data"]["mines"][0]["player"] =
        JsonUtil::object({{"player_id", account["player_info"]["player_id"]}});

    const Json::Value& bag = account["items"]["bag"];
    const auto without = [&bag](int itemType) {
        Json::Value none;
        for (const std::string& guid : bag.getMemberNames()) {
            if (bag[guid]["item_type"] == itemType) none["items"]["bag"][guid]["count"] = 0;
        }
        return none;
    };
    // A spin without a coin costs the coin's price in zeus.
    const Json::Value noSlotCoins = without(kSlotCoin);
    const Json::Value spin = json(R"({"pool": 0, "free": 0})");

    // What the bag lacks of a price the game buys with zeus: a material for half a zeus, a pet's
    // soul for one, each rounded up.
    const auto paidOp = [&totals](int coins, int zeusPaid, Json::Value op) {
        return bagOp(totals.paying(coins, zeusPaid, std::move(op)));
    };
    const Json::Value noMaterial = without(kMaterial);
    // The weapon of level 10 in the bag; its next level costs 240 coins and 9 materials.
    const Json::Value upgradeWeapon = JsonUtil::object(
        {{"op", 48}, {"pos", 1}, {"item_guid", pieceOf(bag, kWeapon, 10)}, {"level", 11}});
    const Json::Value forge = json(R"({"op": 35, "grid": 0, "item_type": 101, "color": 1,
        "cost_money": 100, "cost_material": 10, "cost_adv_material": 0, "remain_time": 60})");
    // Totals that an operation leaves out are unchanged, which pays for a forge that costs nothing.
    Json::Value freeForge = forge;
    freeForge["cost_money"] = freeForge["cost_material"] = 0;
    Json::Value borrowLook = json(R"({"op": 8, "cost_money": 50, "cost_material": 5})");
    borrowLook["target_guid"] = pieceOf(account["items"]["equip"], kWeapon);
    borrowLook["template_guid"] = pieceOf(bag, kHelmet);
    const Json::Value petSkill = json(R"({"pet_id": 1, "skill_type": 1, "skill_level": 2,
        "cost_money": 0, "cost_pet_skill_soul": 4})");
    // The hero, of the second race, has spell 1105 at level 1; its level 2 costs 1,800 coins. The
    // first race's spell 1000 is not his to learn.
    const auto spell = [](int id, int level) {
        return JsonUtil::object({{"op", 2}, {"spell_id", id}, {"spell_level", level}});
    };
    // The game also learns from nothing a common spell, 1400 for 720 coins, and one that the shop
    // sells, 1597 for 900, each op with the totals after it. At level 3 it learns the race's gift,
    // 1104 for 180, which may go before the map's commit that brings the hero that level.
    Json::Value fromNothing = paidOp(720, 0, spell(1400, 1));
    fromNothing["operations"].append(totals.paying(720 + 900, 0, spell(1597, 1)));
    const Json::Value giftDue = json(R"({"hero": {"level": 2}, "spells": {"1104": {"level": 0}}})");

    // The map where the veteran stands has one mission that gives items: 13 souls and a potion.
    const auto mapOps = [](std::vector<Json::Value> ops) {
        Json::Value body = JsonUtil::object({{"action_point", 100}});
        for (Json::Value& op : ops) body["operations"].append(std::move(op));
        return body;
    };
    const auto missionReward = [&bag](int itemType, int count) {
        Json::Value stack = JsonUtil::object(
            {{"op", "update"}, {"item_guid", pieceOf(bag, itemType)}, {"added", count}});
        Json::Value op = JsonUtil::object({{"op", 23}});
        op["item_ops"][std::to_string(itemType)].append(stack);
        return op;
    };
    // On that map lie a mana bottle, 717, and a pick-up of a scope, a map or a cannon, 727.
    const auto pickUp = [&bag](int op, int object, int itemType, int count) {
        Json::Value pick = JsonUtil::object(
            {{"op", op}, {"obj_id", object}, {"item_type", itemType}, {"num", count}});
        pick["item_ops"].append(
            JsonUtil::object({{"op", "update"}, {"item_guid", pieceOf(bag, itemType)}}));
        return pick;
    };
    const Json::Value scrollsPickedUp =
        json(R"({"op": 21, "obj_id": 727, "spell_id": 1103, "num": 20})");
    const Json::Value soulsMissionDone =
        json(R"({"op": 22, "mission_name": "mission_10_2", "completed": true, "progress": 35})");

    // Ten of class 20 cost 100 coins and are recruited in 50 seconds, which a zeus buys. Of the
    // spell slots, the camp sells the seventh for 300 zeus; the third queue costs 300.
    const Json::Value recruit = json(R"({"op": 0, "queue_id": 0, "soldier_id": 20, "num": 10})");
    Json::Value oneMore = recruit;
    oneMore["num"] = 11;
    const Json::Value openQueue = json(R"({"op": 3, "queue_id": 2})");
    const Json::Value finishNow = json(R"({"op": 2, "queue_id": 0,
        "curr_recruit_state": [{"id": 20, "num": 9, "time": 5}]})");
    const Json::Value recruiting = JsonUtil::object(
        {{"recruit",
          json(
              R"({"queues": [{"entries": [[20, 10]], "left": 5}, {"entries": [], "left": 0}]})")}});
    const auto spellSlot = [](int slot) {
        return JsonUtil::object({{"op", 4}, {"spell_index", slot}});
    };

    // A mail brings a legend piece that the veteran owns: its twenty fragments' worth comes
    // instead, 40 materials and 5 core materials.
    const Json::Value legendMailed =
        json(R"({"reward_offers": {"mail/77": [{"type": 7, "suit_id": 1, "sub_id": 1}]}})");
    const auto legendReplaced = [&bag](int materials, int cores) {
        const auto replacement = [&bag](int itemType, int count) {
            Json::Value replaced = JsonUtil::object({{"add_num", count}});
            replaced["item_ops"].append(
                JsonUtil::object({{"op", "update"}, {"item_guid", pieceOf(bag, itemType)}}));
            return replaced;
        };
        Json::Value op = JsonUtil::object({{"op", 7}, {"mail_serial", 77}});
        op["produce"]["0"]["replace_material"] = replacement(kMaterial, materials);
        op["produce"]["0"]["replace_adv_material"] = replacement(kCoreMaterial, cores);
        return bagOp(op);
    };

    // The veteran's blacksmith has two work slots; the third costs 100 zeus. His bag has 36
    // grids; the 37th costs 13.
    const Json::Value workSlot = json(R"({"op": 3})");
    const Json::Value bagGrid = json(R"({"op": 4, "add_grid_num": 1})");

    const Json::Value transfer = json(R"({"soldier_id": 20, "transfer_id": 21})");
    const Json::Value familyUnlocked = json(R"({"soldier_levels": {"21": {"level": 1}}})");
    const Json::Value raise =
        JsonUtil::object({{"level", account["player_info"]["popu_max_lv"].asInt() + 1}});

    return {
        {"a transfer for no coins",
         familyUnlocked,
         {{"SoldierTransfer", totals.paying(0, 0, transfer)}},
         {{"SoldierTransfer", totals.paying(500, 0, transfer)}}},
        {"a population limit raised for no zeus",
         {},
         {{"PopuMaxUpgrade", totals.paying(0, 0, raise)}},
         {{"PopuMaxUpgrade", totals.paying(0, 400, raise)}}},
        {"a spin paid with one zeus",
         noSlotCoins,
         {{"PlaySlotMachine", totals.paying(0, 1, spin)}},
         {{"PlaySlotMachine", totals.paying(0, 20, spin)}}},
        {"a troop's gem set as the lesson's",
         {},
         {{"CommitBagOps", bagOp(troopGem)}},
         {{"CommitBagOps", bagOp(troopGemPaid)}}},
        {"the inlay lesson's gem after the lesson",
         {},
         {{"CommitBagOps", guidedGem(piece)}},
         {{"CommitBagOps", armourGemPaid}}},
        {"an upgrade forced for no zeus",
         {},
         {{"UpgradeSoldier", totals.paying(0, 0, forced)}},
         {{"UpgradeSoldier", totals.paying(0, 1000, forced)}}},
        {"an upgrade for no coins",
         {},
         {{"UpgradeSoldier", totals.paying(0, 0, upgrade)}},
         {{"UpgradeSoldier", totals.paying(40'000, 0, upgrade)}},
         {{kSoldierSoul, 4}}},
        // The step to level 5 takes four souls, at a zeus each when the bag has none.
        {"an upgrade without souls for no zeus",
         without(kSoldierSoul),
         {{"UpgradeSoldier", totals.paying(40'000, 0, upgrade)}},
         {{"UpgradeSoldier", totals.paying(40'000, 4, upgrade)}}},
        {"an upgrade ended before its time for no zeus",
         upgrading,
         {{"UpgradeSoldierOver", totals.paying(0, 0, hurried)}},
         {{"UpgradeSoldierOver", totals.paying(0, 30, hurried)}}},
        {"a donation of coins paid with one zeus",
         {},
         {{"ContributeLeague", totals.paying(0, 1, donation)}},
         {{"ContributeLeague", totals.paying(900, 1, donation)}}},
        {"a mine robbed with no lock",
         {},
         {{"RobMineBattle", rob}},
         {{"LockMine", lock}, {"RobMineBattle", rob}}},
        {"the player's own mine", ownMine, {{"LockMine", lock}, {"RobMineBattle", rob}}, {}},
        {"an equipment upgrade for no coins",
         {},
         {{"CommitEvaluationOps", paidOp(0, 0, upgradeWeapon)}},
         {{"CommitEvaluationOps", paidOp(240, 0, upgradeWeapon)}},
         {{kMaterial, 9}}},
        {"an equipment upgrade without materials for no zeus",
         noMaterial,
         {{"CommitEvaluationOps", paidOp(240, 0, upgradeWeapon)}},
         {{"CommitEvaluationOps", paidOp(240, 5, upgradeWeapon)}}},
        // A cancel gives back what the forge was paid, so an unpaid one made materials.
        {"a forge without materials for no zeus",
         noMaterial,
         {{"CommitEvaluationOps", paidOp(100, 0, forge)}},
         {{"CommitEvaluationOps", paidOp(100, 5, forge)}}},
        {"a forge that costs nothing, its totals left out",
         {},
         {},
         {{"CommitEvaluationOps", bagOp(freeForge)}}},
        {"a look borrowed without materials for no zeus",
         noMaterial,
         {{"CommitEquipOps", paidOp(50, 2, borrowLook)}},
         {{"CommitEquipOps", paidOp(50, 3, borrowLook)}}},
        {"a pet's skill raised without souls for no zeus",
         without(kPetSkillSoul),
         {{"LevelupPetSkill", totals.paying(0, 0, petSkill)}},
         {{"LevelupPetSkill", totals.paying(0, 4, petSkill)}}},
        {"a mission's reward taken beyond it or twice",
         {},
         {{"CommitMapOps", mapOps({missionReward(kCoreMaterial, 99'999'988)})},
          {"CommitMapOps", mapOps({missionReward(kSoldierSoul, 14)})},
          {"CommitMapOps", mapOps({soulsMissionDone, missionReward(kSoldierSoul, 13),
                                   missionReward(kSoldierSoul, 13)})}},
         {{"CommitMapOps", mapOps({soulsMissionDone, missionReward(kSoldierSoul, 13)})}}},
        {"a pick-up taken as what it does not hold",
         {},
         {{"CommitMapOps", mapOps({pickUp(5, 717, kCoreMaterial, 99'999'988)})},
          {"CommitMapOps", mapOps({pickUp(5, 717, kManaPotion, 2)})},
          {"CommitMapOps", mapOps({scrollsPickedUp})}},
         {{"CommitMapOps", mapOps({pickUp(5, 717, kManaPotion, 1), pickUp(8, 727, kScope, 1)})}}},
        {"recruits for no coins, or a coin short",
         {},
         {{"CommitRecruitOps", paidOp(0, 0, recruit)},
          {"CommitRecruitOps", paidOp(99, 0, recruit)}},
         {{"CommitRecruitOps", paidOp(100, 0, recruit)}}},
        // What the queues hold stays within the population: ten of class 20 fill a hundred.
        {"recruits one past the population",
         json(R"({"hero": {"population": 100}})"),
         {{"CommitRecruitOps", paidOp(110, 0, oneMore)}},
         {{"CommitRecruitOps", paidOp(100, 0, recruit)}}},
        {"a queue opened for no zeus",
         {},
         {{"CommitRecruitOps", paidOp(0, 0, openQueue)}},
         {{"CommitRecruitOps", paidOp(0, 300, openQueue)}}},
        {"a queue finished at once for no zeus",
         recruiting,
         {{"CommitRecruitOps", paidOp(0, 0, finishNow)}},
         {{"CommitRecruitOps", paidOp(0, 1, finishNow)}}},
        {"a spell slot opened for no zeus, or one that is not sold",
         {},
         {{"CommitSpellOps", paidOp(0, 0, spellSlot(6))},
          {"CommitSpellOps", paidOp(0, 300, spellSlot(2))}},
         {{"CommitSpellOps", paidOp(0, 300, spellSlot(6))}}},
        {"a legend piece owned already, as more materials than it is worth",
         legendMailed,
         {{"CommitBagOps", legendReplaced(99'999'819, 5)}, {"CommitBagOps", legendReplaced(40, 6)}},
         {{"CommitBagOps", legendReplaced(40, 5)}}},
        {"a work slot opened for no zeus",
         {},
         {{"CommitEvaluationOps", paidOp(0, 99, workSlot)}},
         {{"CommitEvaluationOps", paidOp(0, 100, workSlot)}}},
        {"a grid of the bag opened for less than its zeus",
         {},
         {{"CommitBagOps", paidOp(0, 12, bagGrid)}},
         {{"CommitBagOps", paidOp(0, 13, bagGrid)}}},
        {"a spell raised for no coins, or learnt of another race",
         {},
         {{"CommitSpellOps", paidOp(0, 0, spell(1105, 2))},
          {"CommitSpellOps", paidOp(60, 0, spell(1000, 1))}},
         {{"CommitSpellOps", paidOp(1800, 0, spell(1105, 2))}}},
        {"a common spell or one for sale learnt from nothing",
         {},
         {},
         {{"CommitSpellOps", fromNothing}}},
        {"the gift spell learnt before the level that opens it",
         giftDue,
         {},
         {{"CommitSpellOps", paidOp(180, 0, spell(1104, 1))}}},
    };
}

TEST(OwnAccountRules, WaiveNoCostAndNoRule) {
    LocalGameServer server{{.account = "veteran"}};
    server.setClock(kServerTime);
    const auto accountOf = [&server](const SecondPlayer& player) {
        Json::Value account = server.account(player.playerId());
        account["player_info"]["player_id"] = player.playerId();
        return account;
    };
    const SecondPlayer first(server, "device-0");
    const Json::Value& info = first.login()["player_info"];
    const Totals totals{info["money"].asInt(), info["zeus"].asInt()};

    const size_t count = cases(accountOf(first), totals).size();
    for (size_t index = 0; index < count; ++index) {
        // Each on an account of its own, as the veteran's new device gets.
        SecondPlayer player(server, "device-" + std::to_string(index + 1));
        const Waived waived = cases(accountOf(player), totals)[index];
        if (!waived.account.isNull()) server.patchAccount(player.playerId(), waived.account);
        const Json::Value before = server.account(player.playerId());

        for (const Sent& sent : waived.refused) {
            const Json::Value reply = player.trySend(sent.request, sent.members);
            EXPECT_LT(reply["ack_code"].asInt(), 0) << waived.name << ": " << sent.request;
        }
        EXPECT_EQ(server.account(player.playerId()), before) << waived.name;

        for (const Sent& sent : waived.allowed) {
            const Json::Value reply = player.trySend(sent.request, sent.members);
            EXPECT_GE(reply["ack_code"].asInt(), 0)
                << waived.name << ": " << sent.request << " " << JsonUtil::toFastString(reply);
        }
        const Json::Value after = server.account(player.playerId());
        for (const auto& [itemType, count] : waived.taken) {
            EXPECT_EQ(countInBag(before, itemType) - countInBag(after, itemType), count)
                << waived.name << ": item " << itemType;
        }
    }
}

// The game deals the map's cards once on each visit of a map that is won, once more for each card
// that lies on the map to be picked up, and again after a new login: the first card is free.
TEST(OwnAccountRules, TheCardsAreDealtOnceAVisitOfAMap) {
    LocalGameServer server{{.account = "veteran"}};
    const auto dealt = [](SecondPlayer& player) {
        return player.trySend("GeneratePlayingCards")["ack_code"].asInt() >= 0;
    };
    const auto visit = [](SecondPlayer& player, int mapId) {
        Json::Value change = json(R"({"is_in_camp": false, "action_point": 50})");
        change["map_id"] = mapId;
        player.send("ChangeMap", change);
    };
    {
        // Map 10, where the veteran stands, has a card to pick up; map 9 has none.
        SecondPlayer player(server, "device");
        EXPECT_TRUE(dealt(player)) << "the card picked up";
        EXPECT_TRUE(dealt(player)) << "the map won";
        EXPECT_FALSE(dealt(player)) << "dealt again on the same visit";
        visit(player, 9);
        EXPECT_TRUE(dealt(player)) << "the next visit";
        EXPECT_FALSE(dealt(player)) << "a second time on a map without a card to pick up";
        visit(player, 10);
        EXPECT_TRUE(dealt(player)) << "a visit of map 10 again";
    }
    SecondPlayer again(server, "device");
    EXPECT_TRUE(dealt(again)) << "after a new login";
}

// The lesson that sets the first gem sets one that the bag never held, once, while it runs.
TEST(OwnAccountRules, TheInlayLessonSetsItsGemForNothingOnce) {
    LocalGameServer server{{.account = "veteran"}};
    SecondPlayer player(server, "device");
    const std::string piece = wornPieceWithoutGem(server.account(player.playerId()));
    Json::Value save = player.login()["save"]["data"];
    save["guideType"] = kInlayLessonType;
    player.send("SaveData", JsonUtil::object({{"data", save}}));

    const Json::Value before = server.account(player.playerId())["items"]["bag"];
    EXPECT_GE(player.trySend("CommitBagOps", guidedGem(piece))["ack_code"].asInt(), 0);
    const Json::Value account = server.account(player.playerId());
    EXPECT_EQ(account["items"]["equip"][piece]["gem"], kArmourGem);
    EXPECT_EQ(account["items"]["bag"], before) << "the bag gave nothing";

    // A second piece gets no second gem for nothing.
    const std::string other = wornPieceWithoutGem(account);
    EXPECT_LT(player.trySend("CommitBagOps", guidedGem(other))["ack_code"].asInt(), 0);
}

}  // namespace
}  // namespace vh::test
