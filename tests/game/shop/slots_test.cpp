#include "assets/skeleton/skeleton.h"
#include "game/heroes/blacksmith/legend_compose_message_box.h"
#include "game/items/item_ids.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/shop/model/slots/slots_manager.h"
#include "game/shop/slots/slots_frame_dialog.h"
#include "game/shop/slots/slots_reel.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/slot_reward_message_box.h"
#include "ui/notices/loading_layer.h"

namespace vh::test {
namespace {

using State = SlotsFrameDialog::MachineState;

SlotsFrameDialog* openMachine(GameDriver& game) {
    auto* slots = openDialog<SlotsFrameDialog>();
    EXPECT_EQ(game.waitForRequest("SlotMachineGetPoolInfo").body["pool"].asInt(), 0);
    game.waitUntil([slots] { return slots->getState() == State::Ready; }, "a ready machine");
    return slots;
}

/// Pulls the lever down and lets it go at that height.
void pull(GameDriver& game, SlotsFrameDialog& slots, float releaseAt) {
    const engine::Vec2 grip = slots.getLever()->convertToWorldSpace({0, 50});
    game.press(grip);
    game.moveTo({grip.x, releaseAt});
    game.release();
}

SCREEN_TEST(Slots, APullBelowTheLineSpinsAndStopsOnTheWonPrize) {
    logIn(game);
    SlotsFrameDialog* slots = openMachine(game);
    game.wait(1);
    game.screenshot("shop/slots");

    pull(game, *slots, SlotsFrameDialog::kReleaseBelow + 20);
    game.wait(3);
    EXPECT_EQ(game.network().count("PlaySlotMachine"), 0);
    EXPECT_EQ(slots->getState(), State::Ready);

    pull(game, *slots, SlotsFrameDialog::kReleaseBelow - 10);
    EXPECT_TRUE(slots->isMachineRunning());
    game.wait(1);
    game.screenshot("shop/slots_spinning");
    game.backKey();
    EXPECT_TRUE(game.find<SlotsFrameDialog>()) << "no closing while it spins";

    const SentRequest play = game.waitForRequest("PlaySlotMachine");
    EXPECT_EQ(play.body["free"].asInt(), 1);
    const int won = play.reply["slot_index"].asInt();
    game.waitUntil([slots] { return !slots->getReel()->isSpinning(); }, "the reel's stop", 60);

    // The won prize is in the window, and its cell five above rests on the stop line.
    SlotsReel& reel = *slots->getReel();
    EXPECT_GE(reel.getDistance(), SlotsReel::kRunOut);
    const int target = reel.getTargetCell();
    EXPECT_EQ(target, (SlotsManager::getInstance()->getSlotIndexWithCandidate(won) + 5) %
                          reel.getCellCount());
    EXPECT_NEAR(reel.cellAt(target)->getPosition().y, reel.getStopLine(), SlotsReel::kRest);

    EXPECT_FALSE(game.find<SlotRewardMessageBox>());
    game.wait(SlotsFrameDialog::kPrizeBoxDelay + 0.2f);
    game.waitForKey("slots_finish_title");
    game.screenshot("shop/slots_prize");
    game.wait(1);

    // Had the prize been a legend piece that the player owned, its exchange is shown next.
    player().getLengendpackData()->gainLegendItem(1, 1);
    slots->setLegendExchange(1, 1);
    game.backKey();
    game.waitFor<LegendComposeMessageBox>();
    game.backKey();
    game.waitUntil([slots] { return slots->getState() == State::Ready; }, "the settled reel", 30);
}

SCREEN_TEST(Slots, ABadAnswerGivesTheSpinBack) {
    logIn(game, {.patch = R"({"slots": {"free_at": 2000000000}})"});
    const int tickets = player().getBackpackData()->getSpecialUsedCount(item_id::kSlotCoin);
    ASSERT_GE(tickets, 1);
    SlotsFrameDialog* slots = openMachine(game);

    game.network().reply("PlaySlotMachine", JsonUtil::GetJsonFromString(R"({"ack_code": 0})"));
    pull(game, *slots, 200);
    game.waitForKey("slots_play_failed");
    game.screenshot("shop/slots_failed");
    EXPECT_EQ(slots->getState(), State::Ready);
    EXPECT_FALSE(loading_layer::sharedManager()->getIsShow());
    EXPECT_EQ(player().getBackpackData()->getSpecialUsedCount(item_id::kSlotCoin), tickets);
}

SCREEN_TEST(Slots, ThePrizeShownIsTheItemPutIntoTheBagNotAStackToppedUp) {
    logIn(game);
    BackPackData& bag = *player().getBackpackData();
    ItemPtr stack;
    for (int grid = 0; !stack && grid < BackPackData::kGridCount; ++grid) stack = bag.getItem(grid);
    ASSERT_TRUE(stack);
    SlotsFrameDialog* slots = openMachine(game);
    SlotsManager& machine = *SlotsManager::getInstance();

    Json::Value reply = JsonUtil::GetJsonFromString(R"({"ack_code": 0, "slot_index": 0,
        "produce": {"item": {"item_ops": [
            {"op": "update", "count": 9},
            {"op": "insert", "item_guid": "won", "item_type": 401, "pos_index": 0}]}}})");
    reply["candidates"] = JsonUtil::toJson(machine.candidates);
    reply["produce"]["item"]["item_ops"][0]["item_guid"] = stack->guid;
    reply["produce"]["item"]["item_ops"][1]["pos_index"] = bag.findEmptyIndex();
    game.network().reply("PlaySlotMachine", reply);
    pull(game, *slots, 200);
    game.waitForRequest("PlaySlotMachine");

    const ItemPtr won = bag.getItem(bag.findItemByGuid("won"));
    ASSERT_TRUE(won);
    EXPECT_EQ(stack->count, 9);
    EXPECT_EQ(machine.prizeImage, won->iconImage);
}

SCREEN_TEST(Slots, TheJackpotGlowsUntilTheReelStopsAndAWonPrizeFliesOut) {
    logIn(game);
    SlotsFrameDialog* slots = openMachine(game);
    SlotsManager& machine = *SlotsManager::getInstance();
    ASSERT_TRUE(machine.isPrizeAvaliable());

    // Both glows stand on the jackpot: its cell on the reel, and the prize panel.
    const RefPtr<Skeleton> cellGlow = slots->getCellGlow();
    ASSERT_TRUE(cellGlow);
    ASSERT_TRUE(slots->getPrizeGlow());
    const int jackpotCell = machine.getSlotIndexWithCandidate(machine.prizeIndex);
    EXPECT_EQ(cellGlow->getParent(), slots->getReel()->cellAt(jackpotCell));

    // A hundred zeus, which flies out of the box once it is closed.
    const int zeus = player().getZeus();
    Json::Value reply = JsonUtil::GetJsonFromString(R"({"ack_code": 0, "slot_index": 1})");
    reply["candidates"] = JsonUtil::toJson(machine.candidates);
    reply["produce"]["player_zeus"] = zeus + 100;
    // The purse is full, but zeus are not coins: no word of coins lost.
    reply["produce"]["player_money"] = player().getMaxCoin();
    game.network().reply("PlaySlotMachine", reply);
    pull(game, *slots, 200);
    game.waitUntil([slots] { return !slots->getReel()->isSpinning(); }, "the reel's stop", 60);
    EXPECT_FALSE(slots->getCellGlow()) << "the stopped reel's jackpot glows no more";
    EXPECT_FALSE(cellGlow->getParent());

    const auto flyingPrize = [&game]() -> Skeleton* {
        for (Skeleton* figure : game.findAll<Skeleton>()) {
            if (figure->findBone("bone1") && figure->findBone("item")) return figure;
        }
        return nullptr;
    };
    game.waitFor<SlotRewardMessageBox>();
    EXPECT_FALSE(flyingPrize()) << "nothing flies before the box is closed";
    game.backKey();
    game.waitUntilGone<SlotRewardMessageBox>();
    game.runFrames(2);
    Skeleton* flight = flyingPrize();
    ASSERT_TRUE(flight);
    game.runFrames(10);
    game.screenshot("shop/slots_prize_flies");
    EXPECT_EQ(flight->getParent(), game.scene());
    std::string digits;
    for (int place = 1; place <= 5; ++place) {
        const Bone* bone = flight->findBone("bone" + std::to_string(place));
        if (bone->getEnable()) digits += bone->getAttachName().back();
    }
    EXPECT_EQ(digits, "100");
    EXPECT_FALSE(game.showsKey("gain_bonus_money_overflow"));
    EXPECT_EQ(player().getZeus(), zeus + 100);
}

}  // namespace
}  // namespace vh::test
