// The prizes of the map's card game are placed by the game itself, which knows each of them by the
// empty GUID until its next login, however many it holds. Each is then moved, sorted, worn and sold
// as the player chose it, and the next login finds the bag and the hero as he left them.

#include <gmock/gmock.h>

#include <map>
#include <tuple>

#include "assets/strings/localized_string.h"
#include "core/net_params.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/backpack_tab_item.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/heroes/bag_steps.h"
#include "game/heroes/blacksmith/complete_boxes.h"
#include "game/heroes/blacksmith/confirm_boxes.h"
#include "game/heroes/blacksmith/identify_dialog.h"
#include "game/heroes/blacksmith/identifying_grid.h"
#include "game/heroes/blacksmith/identifying_item.h"
#include "game/heroes/blacksmith/unidentifyed_grid.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/heroes/model/identify_manager.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/map/card_steps.h"
#include "game/map/cards/pickup_card_dialog.h"
#include "game/map/map_walks.h"
#include "game/map/model/map_units_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/shop/boxes/buy_nums_message_box.h"
#include "support/local_server.h"
#include "support/node_search.h"
#include "ui/widgets/rect_text_button.h"
#include "util/json_util.h"

namespace vh::test {
namespace {

IdentifyManager& smith() {
    return *IdentifyManager::getInstance();
}

/// The blacksmith's slots that hold a piece.
int busySlots() {
    return static_cast<int>(std::ranges::count_if(
        smith().getIdentifyingEquip(), [](const ItemPtr& each) { return each != nullptr; }));
}

EquipPackData& worn() {
    return *player().getEquippackData();
}

/// Leaves the bag on the server with nothing but `held` in it, so that every prize takes a grid of
/// its own, and logs in again.
void emptyTheBag(GameDriver& game, const char* held = "{}") {
    const int me = player().getPlayerId();
    game.server().patchAccount(me, *JsonUtil::parse(R"({"items": {"bag": 0}})"));
    Json::Value bag;
    bag["items"]["bag"] = *JsonUtil::parse(held);
    game.server().patchAccount(me, bag);
    logInAgain(game);
}

/// All four cards of the map's game, the three that cost diamonds too.
void takeEveryCard(GameDriver& game) {
    using Phase = CardDialog::Phase;

    const CardTable cards = dealTheCards(game);
    game.wait(1);
    cards.tapCard(0);
    for (int place = 0; place < 4; ++place) {
        cards.waitFor(Phase::Picking);
        cards.tapCard(place);
        game.waitFor<PickupCardDialog>();
        game.wait(0.5f);
        game.tapKey("card_get_ok");
    }
    cards.waitFor(Phase::Picking);
    game.tap(cards.dialog.getCloseBtn());
    game.waitUntilGone<CardDialog>();
}

/// What lies in each grid of the bag and each slot of the hero, as the player sees it.
using Holding = std::map<std::pair<bool, int>, std::tuple<int, int, int, int>>;

Holding holding() {
    Holding held;
    for (int grid = 0; grid < bag().getOpenCount(); ++grid) {
        if (const ItemPtr item = bag().getItem(grid)) {
            held[{false, grid}] = {item->typeId, item->count, item->level, item->color};
        }
    }
    for (int slot = 0; slot < EquipPackData::kSlotCount; ++slot) {
        if (const auto piece = worn().getEquip(slot)) {
            held[{true, slot}] = {piece->typeId, piece->count, piece->level, piece->color};
        }
    }
    return held;
}

/// The type of what lies in that grid of the bag as the server keeps it, or 0.
int storedAt(GameDriver& game, int grid) {
    const Json::Value stored = game.server().account(player().getPlayerId())["items"]["bag"];
    for (const std::string& guid : stored.getMemberNames()) {
        if (JsonUtil::getInt(stored[guid], "pos_index") == grid) {
            return JsonUtil::getInt(stored[guid], "item_type");
        }
    }
    return 0;
}

std::vector<ItemPtr> unnamedItems() {
    std::vector<ItemPtr> found;
    for (int grid = 0; grid < bag().getOpenCount(); ++grid) {
        if (const ItemPtr item = bag().getItem(grid); item && item->guid.empty()) {
            found.push_back(item);
        }
    }
    return found;
}

/// A player with diamonds to spare takes all four cards of map 5 into a bag emptied of all but
/// `kept`, and so holds the prizes as the game names them until its next login.
std::vector<ItemPtr> takeThePrizes(GameDriver& game, const char* kept = nullptr) {
    logIn(game, {.patch = R"({"player_info": {"zeus": 500}})"});
    if (kept) {
        emptyTheBag(game, kept);
    } else {
        emptyTheBag(game);
    }
    travelTo(game, 5);
    takeEveryCard(game);
    return unnamedItems();
}

TEST(CardPrizes, EachIsMovedSortedWornAndSoldAsChosenBeforeTheNextLogin) {
    GameDriver game;
    const std::vector<ItemPtr> prizes = takeThePrizes(game);
    ASSERT_EQ(prizes.size(), 4u) << "potions, a tool, a gem and a piece, each in a grid of its own";

    auto* dialog = openDialog<BackpackDialog>(false);
    game.wait(1);
    BpGroupGrid* grid = dialog->getBagTab()->getBpGroupGrid();

    // A prize gained after another is held and dragged to the end of the row, and the bag is
    // sorted again: the move names it by its place, as the first gained would be taken for it.
    const ItemPtr dragged = prizes[2];
    showSlot(game, *dialog, 0);
    game.press(centreOf(grid->ItemAtIndex(dragged->posIndex)));
    game.wait(1.1f);
    game.moveTo(centreOf(grid->ItemAtIndex(7)));
    game.release();
    game.wait(0.5f);
    ASSERT_EQ(bag().getItem(7), dragged);
    settleRequests(game);
    EXPECT_EQ(storedAt(game, 7), dragged->typeId) << "the server moved the prize dragged";
    game.waitUntilGone<PopItemBtns>();
    game.tap(dialog->getFlashBar()->getRefreshButton());
    game.wait(0.5f);

    // From the last gained on: the piece is worn, what sells is sold.
    for (auto prize = prizes.rbegin(); prize != prizes.rend(); ++prize) {
        const ItemPtr item = *prize;
        const int at = bag().findItem(*item);
        ASSERT_GE(at, 0);
        if (item->isEquip()) {
            act(game, *dialog, at, "puton");
            game.wait(0.5f);
            EXPECT_TRUE(worn().checkEquipPutOn(item.get())) << "the piece chosen, " << item->typeId;
        } else if (item->isGem() || (item->typeId >= 201 && item->typeId <= 206)) {
            const int count = item->count;
            act(game, *dialog, at, "sell");
            game.tap(game.waitFor<BuyNumsMessageBox>()->getButtonOk());
            game.waitUntilGone<BuyNumsMessageBox>();
            if (count > 1) {
                EXPECT_EQ(item->count, count - 1) << item->typeId;
            } else {
                EXPECT_LT(bag().findItem(*item), 0) << item->typeId;
            }
        }
        game.wait(0.5f);
    }
    settleRequests(game);
    for (const char* name : {NetParams::kCommitBagOps, NetParams::kCommitEquipOps}) {
        EXPECT_GT(game.network().count(name), 0) << name;
    }
    for (const SentRequest& sent : game.network().requests()) {
        EXPECT_GE(sent.reply[NetParams::kAckCode].asInt(), 0) << sent.name << " " << sent.reply;
    }

    const Holding left = holding();
    saveAndLogInAgain(game);
    EXPECT_EQ(holding(), left);
    EXPECT_TRUE(unnamedItems().empty()) << "the login names them all";
}

// The blacksmith melts a prize down and hands its materials over: the pick-up's answer names the
// piece as the game knows it, and its slot is free again.
TEST(CardPrizes, APrizeIsMeltedDownAndItsSlotFreedBeforeTheNextLogin) {
    GameDriver game;
    const std::vector<ItemPtr> prizes = takeThePrizes(game);
    const auto piece =
        std::ranges::find_if(prizes, [](const ItemPtr& item) { return item->isEquip(); });
    ASSERT_NE(piece, prizes.end());

    ASSERT_EQ(busySlots(), 0);
    auto* dialog = openDialog<IdentifyDialog>(IdentifyDialog::kRecycleTab);
    game.wait(1);
    const ItemList& listed = dialog->getRecycleGrid()->getData();
    const auto at = std::ranges::find(listed, *piece);
    ASSERT_NE(at, listed.end());
    game.tap(dialog->getRecycleGrid()->getCell(static_cast<int>(at - listed.begin())));
    game.tap(game.waitFor<PopItemBtns>()->getButtons().front());
    game.tap(game.waitFor<RecycleMessageBox>()->getButtonOk());
    game.waitForRequest(NetParams::kIdentifyOps);

    game.runFrames(2);
    IdentifyingItem* slot = dialog->getIdentifyingGrid()->getGridItem(0);
    ASSERT_TRUE(slot);
    game.tap(slot->getSpeedUpButton());
    game.waitForText(tr("pick_up"));
    game.network().forgetRequests();
    game.tap(slot->getSpeedUpButton());
    const SentRequest pickUp = game.waitForRequest(NetParams::kEnsureDismantle, 30);
    EXPECT_EQ(pickUp.reply["ack_code"], 77) << pickUp.reply;
    EXPECT_EQ(pickUp.reply["equip_guid"], "") << "the piece as the game knows it";
    game.tap(game.waitFor<RecycleCompleteMessageBox>()->getButtonOk());
    game.waitUntilGone<RecycleCompleteMessageBox>();
    EXPECT_EQ(busySlots(), 0);

    settleRequests(game);
    for (const SentRequest& sent : game.network().requests()) {
        EXPECT_GE(sent.reply[NetParams::kAckCode].asInt(), 0) << sent.name << " " << sent.reply;
    }
    const Holding left = holding();
    saveAndLogInAgain(game);
    EXPECT_EQ(holding(), left);
    EXPECT_EQ(busySlots(), 0);
}

/// Whether the level box is one that the game knows by the empty GUID too, as it knows one that a
/// level gave, gained after the prizes and lying behind them.
class LevelBoxAfterTheCards : public testing::TestWithParam<bool> {};

// A level box opened after the cards fills the potion stack that a card began: the answer names
// that stack as the game knows it, and what the box brought after it reaches the bag too. A box
// known by the empty GUID is the one opened, and the one that goes, though potions came before it.
TEST_P(LevelBoxAfterTheCards, FillsThePotionsOfACardAndPlacesTheRest) {
    GameDriver game;
    const std::vector<ItemPtr> prizes =
        takeThePrizes(game, R"({"box": {"item_type": 1701, "count": 1, "pos_index": 10}})");
    const auto potions =
        std::ranges::find_if(prizes, [](const ItemPtr& item) { return item->isHPMP(); });
    ASSERT_NE(potions, prizes.end());
    ASSERT_LT((*potions)->posIndex, slotOf(1701));
    if (GetParam()) {
        const int me = player().getPlayerId();
        Json::Value unnamed = game.server().account(me)["unnamed_items"];
        unnamed.append("box");
        game.server().patchAccount(me, JsonUtil::object({{"unnamed_items", unnamed}}));
        bag().getItem(slotOf(1701))->guid.clear();
    }
    const ItemPtr stack = *potions;
    const int count = stack->count;
    const int filled = bag().getUsedBagCount();

    auto* dialog = openDialog<BackpackDialog>(false);
    game.wait(1);
    act(game, *dialog, slotOf(1701), "open");
    const SentRequest opened = game.waitForRequest(NetParams::kOpenLevelBox);
    ASSERT_EQ(opened.reply["ack_code"], 76) << opened.reply;
    settleRequests(game);
    EXPECT_GT(stack->count, count) << "the card's potions";
    // The box goes; both potions, the materials and a piece come.
    EXPECT_EQ(bag().getUsedBagCount(), filled - 1 + 3);

    const Holding left = holding();
    saveAndLogInAgain(game);
    EXPECT_EQ(holding(), left);
}

INSTANTIATE_TEST_SUITE_P(CardPrizes, LevelBoxAfterTheCards, testing::Bool(),
                         [](const auto& info) { return info.param ? "Unnamed" : "Named"; });

}  // namespace
}  // namespace vh::test
