/*
 * Sends a logged-in player's requests and compares the client's state with what the server hands
 * back at the next login, which shows whether a change was really kept. A refusal is played by
 * queuing a reply before the call that it is to answer, and settleRequests lets the exchange
 * finish before anything is checked. The equipment test only reads the player's packs. The zone
 * test needs no game at all: it parses its own JSON and moves time on by hand.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/fight/model/war_info_data.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/item_ids.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/last_pvp_info_data.h"
#include "game/player/model/map_entries.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"

namespace vh::test {
namespace {

// Compares pointers, not contents, so another piece of the same type and values does not count as
// found.
bool contains(const ItemList& list, const ItemPtr& item) {
    return std::ranges::find(list, item) != list.end();
}

TEST(PlayerRequests, EachEquipmentPositionOffersWhatFitsIt) {
    GameDriver game;
    logIn(game);
    const EquipPackData& worn = *player().getEquippackData();

    for (int pos = EquipPackData::kWeaponSlot; pos <= EquipPackData::kSecondRingSlot; ++pos) {
        SCOPED_TRACE(pos);
        const ItemList offered = player().getAllEquipsByEquipPos(pos);
        // The two ring slots share one offer, which is why they are told apart from the other
        // positions here and below.
        const bool isRing = pos >= EquipPackData::kFirstRingSlot;

        for (int slot = EquipPackData::kWeaponSlot; slot <= EquipPackData::kSecondRingSlot;
             ++slot) {
            // For a ring position a piece from either ring slot fits; for any other position only
            // the piece worn in that very slot does. Empty slots are skipped.
            const bool fits = isRing ? slot >= EquipPackData::kFirstRingSlot : slot == pos;
            if (const ItemPtr piece = worn.getEquip(slot)) {
                EXPECT_EQ(contains(offered, piece), fits) << "worn in slot " << slot;
            }
        }
        for (const ItemPtr& item : offered) {
            if (const auto* equip = dynamic_cast<const ItemEquip*>(item.get());
                equip && pos > EquipPackData::kWeaponSlot && !isRing) {
                // Between the weapon and the rings, the type id is the weapon's id plus the
                // position, so position 2 must offer only kWeapon + 2. Items that are not
                // equipment fail the cast and are not held to this.
                EXPECT_EQ(equip->typeId, item_id::kWeapon + pos);
            }
        }
    }

    // The veteran carries an identified and an unidentified weapon, and wears a ring in one slot.
    const ItemList weapons = player().getAllEquipsByEquipPos(EquipPackData::kWeaponSlot);
    // False also for an item that is not equipment, since the cast then gives null.
    const auto identified = [](const ItemPtr& item) {
        const auto* equip = dynamic_cast<const ItemEquip*>(item.get());
        return equip && equip->state == ItemEquip::EQUIP_STATE::Plain;
    };
    EXPECT_GE(std::ranges::count_if(weapons, identified), 2);
    EXPECT_TRUE(std::ranges::none_of(weapons, [](const ItemPtr& item) {
        const auto* equip = dynamic_cast<const ItemEquip*>(item.get());
        return equip && equip->state == ItemEquip::EQUIP_STATE::Unidentified;
    }));
    // A ring worn in the first slot must be on offer for the second as well.
    EXPECT_TRUE(contains(player().getAllEquipsByEquipPos(EquipPackData::kSecondRingSlot),
                         worn.getEquip(EquipPackData::kFirstRingSlot)));
}

TEST(PlayerRequests, OnlyAnAcceptedExchangeOfZeusIsAnnounced) {
    GameDriver game;
    logIn(game);
    const int zeus = player().getZeus();

    player().c2s_exchangeZeus(2);
    settleRequests(game);
    EXPECT_GT(player().getZeus(), zeus);
    EXPECT_TRUE(game.showsKey("get_reward_zeus"));
    // The toast has to be gone before the refused exchange, or the final check would find this one
    // and fail.
    game.waitUntil([&game] { return !game.showsKey("get_reward_zeus"); }, "the toast");
    const int rewarded = player().getZeus();
    // The login reply carries the server's own balance, so the client did not merely add the
    // reward for itself.
    EXPECT_EQ(logInAgain(game)["player_info"]["zeus"].asInt(), rewarded);

    // The refusal carries a balance of 1 on purpose: the client must ignore it and keep what it
    // had.
    game.network().reply("ExchangeZeus", JsonUtil::object({{"ack_code", 3}, {"player_zeus", 1}}));
    player().c2s_exchangeZeus(2);
    settleRequests(game);
    EXPECT_EQ(player().getZeus(), rewarded);
    EXPECT_FALSE(game.showsKey("get_reward_zeus"));
}

TEST(PlayerRequests, ABoundGameCentreAccountIsKeptByTheServer) {
    GameDriver game;
    logIn(game);

    player().setgameCenterPlayerID("gc-7");
    player().c2s_sendAppID();
    settleRequests(game);
    // The key 1 is the binding's type, which comes back as "type" in the login reply below.
    EXPECT_EQ(player().bindList.at(1), "gc-7");

    const Json::Value reply = logInAgain(game);
    EXPECT_EQ(reply["binding_list"][0]["type"], 1);
    EXPECT_EQ(reply["binding_list"][0]["id"], "gc-7");

    // Bound to another player: the list stays as it was.
    player().bindList.clear();
    // The list was emptied first, because the entry from the accepted binding would otherwise hide
    // whether the refused one had been added.
    game.network().reply("AccountBind", JsonUtil::object({{"ack_code", 26}}));
    player().c2s_sendAppID();
    settleRequests(game);
    EXPECT_TRUE(player().bindList.empty());
}

TEST(PlayerRequests, ALostFightIsRetriedForCoinsAgainstTheSameOpponent) {
    GameDriver game;
    // The patch puts the player just after a lost fight with one retry used, which is the state
    // that canRetry is derived from.
    logIn(game, {.patch = R"({"pvp": {"state": 3, "retry_times": 1, "enemy_id": 42,
        "enemy": {"name": "Oswin", "country": "DE", "summon_fid": 0},
        "result": {"win_money": 300, "win_medal": 6, "lose_medal": 2}}})"});
    // The retry ends in the fight scene, so the scenes must be set up before it is requested.
    launchWithStandIns(game, {SceneType::Fight});
    LastPvpInfoData& pvp = *player().getPvpInfoData();
    ASSERT_TRUE(pvp.canRetry);

    const int coins = player().getCoin();
    const int price = pvp.getPVPRetryCoin();
    // At level 10, for example, this second try costs 2 * 10 * 100 = 2000 coins.
    EXPECT_EQ(price, 2 * player().getLevel() * 100);
    pvp.c2s_PVPRetry();
    // Checked without waiting for the reply: the client closes the retry and takes the coins as
    // soon as the request is made.
    EXPECT_FALSE(pvp.canRetry);
    EXPECT_EQ(player().getCoin(), coins - price);
    EXPECT_EQ(game.network().last("PVPLoseRetry").body["cost"], price);

    waitForScene(game, SceneType::Fight);
    EXPECT_EQ(pvp.retryTimes, 2);
    // The blackboard hands the fight the same opponent and the prize of 300 from the login data.
    EXPECT_EQ(blackboard().getValue<int>(MyProtocal::kFightPVPEnemyID), 42);
    EXPECT_EQ(blackboard().getValue<std::string>(MyProtocal::kFightPVPEnemyName), "Oswin");
    EXPECT_EQ(blackboard().getValue<int>(MyProtocal::kFightPVPGetCoin), 300);
    EXPECT_EQ(blackboard().getValue<FightingType>(MyProtocal::kFightType), FightingType::Pvp);
    // Only the price has gone from the server's balance; the 300 for a win is not paid by starting
    // the fight.
    EXPECT_EQ(logInAgain(game)["player_info"]["money"].asInt(), coins - price);
}

TEST(PlayerRequests, AZoneIsEnteredOnlyWhenItIsKnownAndOpen) {
    struct Case {
        const char* hgvg;
        bool enters;
    };
    // Each refused case breaks one condition: no list, an index past the end, a negative index, a
    // closed zone, or no right to enter. In zone_list the first number tells whether the zone is
    // open and the second how long it lasts.
    const Case cases[] = {
        {R"({"can_enter": 1, "curr_zone": {"index": 0}})", false},
        {R"({"can_enter": 1, "curr_zone": {"index": 3}, "zone_list": [[1, 60], [1, 60]]})", false},
        {R"({"can_enter": 1, "curr_zone": {"index": -1}, "zone_list": [[1, 60]]})", false},
        {R"({"can_enter": 1, "curr_zone": {"index": 1}, "zone_list": [[1, 60], [0, 60]]})", false},
        {R"({"can_enter": 0, "curr_zone": {"index": 0}, "zone_list": [[1, 60]]})", false},
        {R"({"can_enter": 1, "curr_zone": {"index": 1}, "zone_list": [[0, 60], [1, 60]]})", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.hgvg);
        BiwuData zones;
        zones.fromJson(JsonUtil::parse(each.hgvg).value());
        EXPECT_EQ(zones.isEnter(), each.enters);
        // Time must also pass without harm where the index is 3 or -1 or the list is absent.
        zones.update(1);
    }

    // The last section leads back to the first, and leaves the entry as it was.
    BiwuData zones;
    zones.fromJson(JsonUtil::parse(R"({"can_enter": 0, "curr_zone": {"index": 2,
        "remain_time": 5}, "zone_list": [[1, 10], [0, 20], [0, 30]]})")
                       .value());
    // The 5 seconds left of the third section run out, so the first begins with its full 10. It is
    // open, yet can_enter is still 0 and entry stays refused.
    zones.update(5);
    EXPECT_FALSE(zones.isEnter());
    EXPECT_EQ(zones.getRemainTime(), 10);
    zones.Enter();
    zones.update(10);
    EXPECT_EQ(zones.getRemainTime(), 20);
    // The second section's 20 seconds run out and the third begins, which is closed.
    zones.update(20);
    EXPECT_FALSE(zones.isOpen());
}

}  // namespace
}  // namespace vh::test
