/*
 * Plays maps as a player would, walking onto pick-ups and tapping dialogs and cards, then checks
 * what the purse, the bag and the map hold. A test opens a map with visitMap, which can patch the
 * account first, and sets off a pick-up with approach or collect. Where a gain must also have
 * reached the server, saveAndLogInAgain loads the account anew and the same figures are compared
 * once more.
 */
#include "game/guide/model/missions/map_task_manager.h"
#include "game/hud/resources_bar.h"
#include "game/hud/resources_ui.h"
#include "game/items/item_base.h"
#include "game/items/kinds/usable_items.h"
#include "game/map/board/map_loader.h"
#include "game/map/card_steps.h"
#include "game/map/cards/pickup_card_dialog.h"
#include "game/map/map_walks.h"
#include "game/map/model/card_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_units_data.h"
#include "game/map/pickups/map_luck_box.h"
#include "game/map_ui/menu/map_menu.h"
#include "game/map_ui/missions/map_task_result.h"
#include "game/map_ui/objects/pickup_dialog.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/reward.h"
#include "game/shop/model/shop_hooks.h"
#include "game/shop/shop_steps.h"
#include "support/local_server.h"
#include "ui/dialogs/my_message_box.h"
#include "util/json_util.h"

namespace vh::test {
namespace {

using Kind = MapItemType;

// The small known balances let a test recognise a gain: money above 100, zeus above 12, or exactly
// 12 + 7 = 19 after a box that holds 7.
constexpr const char* kPoor = R"({"player_info": {"money": 100, "zeus": 12}})";

BackPackData& bag() {
    return *player().getBackpackData();
}

/// Walks onto a pick-up, and waits until it has left the board.
void collect(GameDriver& game, const MapItemType* kind) {
    // The pointer turns null when the item is destroyed, which is what the wait below looks for.
    // The id is read now, since the item can't be asked for it later.
    const WeakPtr<MapItemWithType> item = &entity(kind);
    const int id = item->getID();

    approach(game, *item);
    // Both the item and any dialog must be gone. A dialog already closing gets no second back key,
    // and one found in this poll still counts as present, so the next poll decides.
    game.waitUntil(
        [&] {
            const auto* dialog = game.find<CloseButtonDialog>();
            if (dialog && !dialog->isClosing()) game.backKey();
            return !item && !dialog;
        },
        "the pick-up to go");
    EXPECT_TRUE(MapData::instance().getUnitsData()->isDefeated(id)) << kind->name();
}

// Puts one item of type 203 into each free cell. The loop ends because addItem takes the cell that
// findEmptyIndex has just returned.
void fillBag() {
    while (bag().getEmptyCount() > 0) {
        bag().addItem(ItemUsed::createItemUsedByTypeID(203), bag().findEmptyIndex());
    }
}

TEST(MapPickUps, WhatIsWalkedOverIsGainedOnceAndKeptByTheServer) {
    GameDriver game;
    visitMap(game, 3, {.patch = kPoor});
    const int potions = bag().querryCountByType(item_id::kMpPotion);
    const int grids = bag().getUsedBagCount();

    for (const Kind* kind : {Kind::pickup_gold, Kind::pickup_gold2, Kind::pickup_zeus,
                             Kind::pickup_mana, Kind::randompickup_tool, Kind::randompickup_ring}) {
        collect(game, kind);
    }

    const int coins = purse().getMoney();
    const int zeus = purse().getZeus();
    const int filled = bag().getUsedBagCount();
    EXPECT_GT(coins, 100);
    EXPECT_GT(zeus, 12);
    EXPECT_GT(filled, grids);

    saveAndLogInAgain(game);
    EXPECT_EQ(purse().getMoney(), coins);
    EXPECT_EQ(purse().getZeus(), zeus);
    EXPECT_EQ(bag().getUsedBagCount(), filled);
    EXPECT_EQ(bag().querryCountByType(item_id::kMpPotion), potions + 1);

    // The board is built again from what the server kept, so looking up the collected gold has to
    // throw.
    showMap(game);
    EXPECT_THROW(entity(Kind::pickup_gold), std::runtime_error);
}

TEST(MapPickUps, TheCoinBarStaysOverTheMapOnlyUntilTheCoinsHaveLanded) {
    GameDriver game;
    visitMap(game, 3, {.patch = kPoor});
    collect(game, Kind::pickup_gold);
    game.wait(3);

    MapMenu::_currentMapMenu->fadeOut();
    game.wait(1);
    EXPECT_EQ(ResourcesUI::instance()->getScale(), 0) << "the bar makes way with the menu";
}

TEST(MapPickUps, TheRelicFinishesItsMapOnceItsDialogHasClosed) {
    GameDriver game;
    // Seven maps are finished and map 7, the one visited, isn't among them, so its win makes the
    // list eight long.
    visitMap(game, 7, {.patch = R"({"world": {"finished": [1, 2, 3, 4, 5, 14, 6]}})"});
    ASSERT_FALSE(MapHelper::isWinForThisMap());
    const int coins = purse().getMoney();

    const int relic = entity(Kind::task_aim).getID();
    approach(game, entity(Kind::task_aim));
    game.waitFor<PickupDialog>();
    // The relic already counts as defeated while its dialog is open; the win follows when the back
    // key closes it.
    EXPECT_TRUE(MapData::instance().getUnitsData()->isDefeated(relic));
    game.backKey();

    // A map won on the way offers the cards before its result.
    const CardDialog* cards = game.waitFor<CardDialog>();
    game.waitUntil([&] { return cards->getPhase() == CardDialog::Phase::Showing; }, "the deal");
    game.tap(cards->getCloseBtn());
    game.waitFor<MapTaskResult>();
    settleRequests(game);

    // A commit carries a list of operations, so all commits are searched. Each comparison adds 1
    // or 0, and exactly one operation with code 18 may turn up.
    int clearings = 0;
    for (const SentRequest& sent : game.network().requests("CommitMapOps")) {
        for (const Json::Value& op : sent.body["operations"]) clearings += op["op"].asInt() == 18;
    }
    EXPECT_EQ(clearings, 1);
    EXPECT_GT(purse().getMoney(), coins);
    EXPECT_EQ(game.server().account(player().getPlayerId())["world"]["finished"].size(), 8u);
}

TEST(MapPickUps, AMapWonAtAFullPurseFloatsNoCoins) {
    GameDriver game;
    visitMap(game, 7, {.patch = R"({"world": {"finished": [1, 2, 3, 4, 5, 14, 6]}})"});
    // Without silver in the award, the check for missing coins would prove nothing.
    ASSERT_GT(MapHelper::_mapInfo.passAward.silver, 0);
    const int full = player().getMaxCoin();
    purse().setMoney(full);
    game.server().patchAccount(
        player().getPlayerId(),
        JsonUtil::object({{"player_info", JsonUtil::object({{"money", full}})}}));

    approach(game, entity(Kind::task_aim));
    game.waitFor<PickupDialog>();
    game.backKey();
    const CardDialog* cards = game.waitFor<CardDialog>();
    game.waitUntil([&] { return cards->getPhase() == CardDialog::Phase::Showing; }, "the deal");
    game.tap(cards->getCloseBtn());
    game.waitFor<MapTaskResult>();
    const MapTaskManager& missions = *MapTaskManager::getInstance();
    // Waits for a list with entries, or the loop below would pass without comparing anything.
    game.waitUntil([&] { return !missions.getFlyRewards().empty(); }, "the flying rewards", 20);

    for (const auto& [icon, amount] : missions.getFlyRewards()) {
        EXPECT_NE(icon, ItemBase::getImageData(Reward::kCoin)) << amount;
    }
    EXPECT_EQ(player().getCoin(), full);
}

TEST(MapPickUps, WithAFullBagAPieceStaysUntilItIsSold) {
    GameDriver game;
    visitMap(game, 3, {.patch = kPoor});
    fillBag();
    auto& ring = entity<MapPickUpItem>(Kind::randompickup_ring);
    const int id = ring.getID();

    approach(game, ring);
    EXPECT_FALSE(MapData::instance().getUnitsData()->isDefeated(id));
    EXPECT_EQ(purse().getMoney(), 100);

    // Gives the ring its answer directly, without a dialog. With true the piece is sold, so the
    // money rises above 100.
    ring.packageArrangeCallBack(true);
    const int coins = purse().getMoney();
    EXPECT_GT(coins, 100);

    saveAndLogInAgain(game);
    EXPECT_EQ(purse().getMoney(), coins);
}

TEST(MapPickUps, ABoxOfZeusNeedsNoRoom) {
    GameDriver game;
    visitMap(game, 2, {.patch = kPoor});
    fillBag();
    const std::string id = std::to_string(entity(Kind::random_box).getID());
    // Replaces the box's entry before it is walked onto. The final 7 is the zeus it gives, 12 + 7
    // = 19, although the bag has no free cell.
    MapData::instance().tables().mapCommon[id] = JsonUtil::array(3, 1, 7);

    collect(game, Kind::random_box);
    EXPECT_EQ(purse().getZeus(), 19);
}

SCREEN_TEST(MapPickUps, TheAdvertisementBoxLandsAndIsAnsweredAfterItHasGone) {
    visitMap(game, 3);
    board().getLoader().addAdsTreasure(JsonUtil::object({{"type", 1}}));
    const WeakPtr<MapLuckBox> box = &entity<MapLuckBox>(Kind::pickup_luckbox);
    // After a second and a half the box is still on its way, and the map takes no touches until it
    // has landed.
    game.wait(1.5f);
    game.screenshot("map/luck_box");
    EXPECT_FALSE(MapLayer::_currentInstance->isTouchEnabled());
    game.waitUntil([] { return MapLayer::_currentInstance->isTouchEnabled(); }, "the box to land");

    box->hitTest(box->getPosition());
    game.tap(game.waitFor<MyMessageBox>()->getButtonOk());
    EXPECT_FALSE(box);
    game.waitForRequest("OnWatchAd");
}

TEST(CardGame, AWonMapOffersItOnce) {
    CardData cards;
    EXPECT_FALSE(cards.canOpenInCurrentMap(4000));
    EXPECT_TRUE(cards.canOpenInCurrentMap(3));

    // The question is asked with 3 again, so the new answer comes from changeMap: 2000 rules the
    // cards out, 4 allows them.
    cards.changeMap(2000);
    EXPECT_FALSE(cards.canOpenInCurrentMap(3));
    cards.changeMap(4);
    EXPECT_TRUE(cards.canOpenInCurrentMap(3));
}

SCREEN_TEST(CardGame, CardsOpenInOrderAtRisingPricesUntilTheZeusRunOut) {
    using Phase = CardDialog::Phase;

    visitMap(game, 5, {.patch = kPoor});
    const CardTable cards = dealTheCards(game);
    game.wait(1);
    game.screenshot("map/cards_dealt");
    // This tap opens no card but brings the dialog on to Picking; the next card tapped gets the
    // opening index 0.
    cards.tapCard(0);

    // Place 2 is opened first and place 0 second, so the opening index can't be mistaken for the
    // place on the table.
    for (const auto& [opening, place] : {std::pair{0, 2}, {1, 0}}) {
        cards.waitFor(Phase::Picking);
        cards.tapCard(place);
        game.waitFor<PickupCardDialog>();
        EXPECT_EQ(cards.dialog.getCards()[place]->getSelectIndex(), opening);
        game.wait(0.5f);
        game.screenshot("map/card_reward");
        game.tapKey("card_get_ok");
    }
    cards.waitFor(Phase::Picking);
    game.screenshot("map/cards_opened");

    // Static, so the hook needs no capture and stays valid after the test returns; the reset
    // serves a repeated run.
    static bool shopOpened;
    shopOpened = false;
    shopHooks().openZeusShop = [](int) { shopOpened = true; };
    cards.tapCard(1);
    EXPECT_TRUE(shopOpened);
    EXPECT_FALSE(cards.dialog.getCards()[1]->isOpened());

    const int filled = bag().getUsedBagCount();
    const int type = CardData::Instance().getReward(1)->typeId;
    const int held = bag().querryCountByType(type);
    saveAndLogInAgain(game);
    // Two cards took 10 of the 12 zeus. The 2 left didn't pay for a third, so that tap led to the
    // shop.
    EXPECT_EQ(purse().getZeus(), 2);
    EXPECT_EQ(bag().getUsedBagCount(), filled);
    EXPECT_EQ(bag().querryCountByType(type), held);
}

SCREEN_TEST(CardGame, CoinsBoughtInTheShopOverTheCardsShowInTheirPurse) {
    visitMap(game, 5);
    const CardTable cards = dealTheCards(game);

    // As a card that the diamonds do not pay for opens it.
    shopHooks().openZeusShop(CloseButtonDialog::kZOrder);
    auto* shop = game.waitFor<ShopDialog>();
    game.wait(1);
    buyCoinsOver(game, *shop, cards.dialog.getResourceBar(), "the cards' purse");
}

TEST(CardGame, ABadDealOpensNoDialog) {
    GameDriver game;
    visitMap(game, 5);
    // The answer is set up before the walk that triggers the request. Its ack_code is 0, so the
    // refusal rests on the cards themselves: their indices are 0, 2 and 9, with 1 missing.
    game.network().reply("GeneratePlayingCards", *JsonUtil::parse(R"({"ack_code": 0, "cards": [
        {"type": 0, "item_type": 201, "num": 1, "index": 0},
        {"type": 0, "item_type": 201, "num": 1, "index": 2},
        {"type": 0, "item_type": 201, "num": 1, "index": 9}]})"));

    approach(game, entity(Kind::pickup_card));
    game.waitForRequest("GeneratePlayingCards");
    game.wait(1);
    EXPECT_EQ(game.find<CardDialog>(), nullptr);
}

}  // namespace
}  // namespace vh::test
