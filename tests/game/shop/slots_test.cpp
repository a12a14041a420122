/*
 * Drives the slot machine dialog through a simulated game: a test logs in, opens the machine,
 * pulls the lever and then checks the requests sent, the reel, the player's purse and bag, and the
 * boxes shown. Replies are queued on the fake network before the pull that consumes them. The
 * SlotsManager singleton is shared with the dialog, so a test that edits its pool or candidates
 * calls afterReloadData before it relies on the reel. A spin has to settle back to the Ready state
 * before the next pull.
 */
#include "assets/skeleton/skeleton.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "game/heroes/blacksmith/legend_compose_message_box.h"
#include "game/hud/pop_item.h"
#include "game/items/item_ids.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/slots/slots_manager.h"
#include "game/shop/slots/slots_frame_dialog.h"
#include "game/shop/slots/slots_reel.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/slot_reward_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/my_label.h"

namespace vh::test {
namespace {

using State = SlotsFrameDialog::MachineState;

// Returns only once the dialog has reached Ready, so callers may pull the lever at once. It checks
// with EXPECT because an ASSERT cannot leave a function that returns a value.
SlotsFrameDialog* openMachine(GameDriver& game) {
    auto* slots = openDialog<SlotsFrameDialog>();
    EXPECT_EQ(game.waitForRequest("SlotMachineGetPoolInfo").body["pool"].asInt(), 0);
    game.waitUntil([slots] { return slots->getState() == State::Ready; }, "a ready machine");
    return slots;
}

/// Pulls the lever down by its knob, which crowns its drawing, and lets it go at that height.
void pull(GameDriver& game, SlotsFrameDialog& slots, float releaseAt) {
    const auto* lever = dynamic_cast<const Skeleton*>(slots.getLever());
    // A failed ASSERT leaves only this helper, not the test that called it; the caller then goes
    // on without a pull.
    ASSERT_TRUE(lever);
    // The grip is measured in the lever's own space, five units short of the drawing's height: a
    // drawing 200 high is held at 195. It is then converted, since presses are given in world
    // space.
    const float knob = static_cast<float>(lever->getData().height) - 5;
    const engine::Vec2 grip = slots.getLever()->convertToWorldSpace({0, knob});
    game.press(grip);
    // The x of the grip is kept, so the drag is vertical. releaseAt is an absolute world height,
    // not a distance from the grip.
    game.moveTo({grip.x, releaseAt});
    game.release();
}

/// Whether a picture of that frame is drawn within the node.
bool wears(const engine::Node& node, std::string_view frame) {
    // Frames are compared by pointer, so the name must be the one the cache knows. A name missing
    // from the cache gives null, and the test of wanted keeps that null from matching a picture
    // that has no frame itself.
    const engine::SpriteFrame* wanted = engine::SpriteFrameCache::instance().find(frame);
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    const auto* board = dynamic_cast<const engine::NineSlice*>(&node);
    if (wanted && ((sprite && const_cast<engine::Sprite*>(sprite)->getSpriteFrame() == wanted) ||
                   (board && board->getSpriteFrame() == wanted))) {
        return true;
    }
    // Searches the children depth first and stops at the first match, so a frame nested at any
    // depth counts.
    return std::ranges::any_of(node.getChildren(), [frame](const RefPtr<engine::Node>& child) {
        return wears(*child, frame);
    });
}

/// Whether a number or a label within the node says that.
bool writes(const engine::Node& node, std::string_view text) {
    const auto* number = dynamic_cast<const MyNumber*>(&node);
    // The whole text must be equal: "+ 1" is not found in a cell that shows "+ 10".
    if (number && number->getString() == text) return true;
    return std::ranges::any_of(node.getChildren(), [text](const RefPtr<engine::Node>& child) {
        return writes(*child, text);
    });
}

SCREEN_TEST(Slots, APullBelowTheLineSpinsAndStopsOnTheWonPrize) {
    logIn(game);
    SlotsFrameDialog* slots = openMachine(game);
    game.wait(1);
    game.screenshot("shop/slots");

    // Heights grow upwards, so 20 above the line is a pull that stops short. The three seconds
    // that follow give a mistaken request time to show up in the count.
    pull(game, *slots, SlotsFrameDialog::kReleaseBelow + 20);
    game.wait(3);
    EXPECT_EQ(game.network().count("PlaySlotMachine"), 0);
    EXPECT_EQ(slots->getState(), State::Ready);

    pull(game, *slots, SlotsFrameDialog::kReleaseBelow - 10);
    // Checked without any wait: letting go must start the machine in the same step, before a reply
    // can matter.
    EXPECT_TRUE(slots->isMachineRunning());
    game.wait(1);
    game.screenshot("shop/slots_spinning");
    game.backKey();
    EXPECT_TRUE(game.find<SlotsFrameDialog>()) << "no closing while it spins";

    const SentRequest play = game.waitForRequest("PlaySlotMachine");
    EXPECT_EQ(play.body["free"].asInt(), 1);
    // The server answers with a number that stands for a candidate, not for a place on the reel;
    // getSlotIndexWithCandidate translates it below.
    const int won = play.reply["slot_index"].asInt();
    game.waitUntil([slots] { return !slots->getReel()->isSpinning(); }, "the reel's stop", 60);

    // The won prize is in the window, and its cell five above rests on the stop line.
    SlotsReel& reel = *slots->getReel();
    EXPECT_GE(reel.getDistance(), SlotsReel::kRunOut);
    const int target = reel.getTargetCell();
    // The sum wraps round the reel: with 10 cells and the prize at place 7, the target is (7 + 5)
    // % 10 = 2.
    EXPECT_EQ(target, (SlotsManager::getInstance()->getSlotIndexWithCandidate(won) + 5) %
                          reel.getCellCount());
    EXPECT_NEAR(reel.cellAt(target)->getPosition().y, reel.getStopLine(), SlotsReel::kRest);

    // The box must not be up as soon as the reel stops. It is due after kPrizeBoxDelay, and the
    // extra 0.2 allows for the frames around it.
    EXPECT_FALSE(game.find<SlotRewardMessageBox>());
    game.wait(SlotsFrameDialog::kPrizeBoxDelay + 0.2f);
    game.waitForKey("slots_finish_title");
    game.screenshot("shop/slots_prize");
    game.wait(1);

    // Had the prize been a legend piece that the player owned, its exchange is shown next.
    player().getLengendpackData()->gainLegendItem(1, 1);
    // Has to be set while the prize box is still open, because closing that box is what brings up
    // the exchange. The machine becomes Ready only after the exchange is closed too.
    slots->setLegendExchange(1, 1);
    game.backKey();
    game.waitFor<LegendComposeMessageBox>();
    game.backKey();
    game.waitUntil([slots] { return slots->getState() == State::Ready; }, "the settled reel", 30);
}

// As the machine opens, the pumpkin tells the jackpot's chance over its head, beside the reel:
// its words cover none of the reel's prizes.
SCREEN_TEST(Slots, ThePumpkinsWordsLeaveTheReelInSight) {
    logIn(game);
    SlotsFrameDialog* slots = openMachine(game);
    const auto* words = game.waitFor<PopItemDesc>();
    game.wait(1);
    game.screenshot("shop/slots_chance");

    // Both boxes are taken in world space, since the bubble and the reel need not share a parent
    // and their local positions could not be compared.
    const engine::Rect bubble = words->getWorldBoundingBox();
    const engine::Rect reel = slots->getReel()->getWorldBoundingBox();
    const engine::Size shared = bubble.intersection(reel).size;
    // An overlap needs both a width and a height. Boxes that only touch along an edge share no
    // area and pass.
    EXPECT_FALSE(shared.width > 0 && shared.height > 0)
        << "the words from " << bubble.minX() << "," << bubble.minY() << " to " << bubble.maxX()
        << "," << bubble.maxY() << " cover the reel from " << reel.minX() << "," << reel.minY()
        << " to " << reel.maxX() << "," << reel.maxY();
}

SCREEN_TEST(Slots, ABadAnswerGivesTheSpinBack) {
    logIn(game, {.patch = R"({"slots": {"free_at": 2000000000}, "player_info": {"zeus": 500}})"});
    const int tickets = player().getBackpackData()->getSpecialUsedCount(item_id::kSlotCoin);
    // With no ticket the pulls in the loop would lead to the question about paying in zeus instead
    // of to a request.
    ASSERT_GE(tickets, 1);
    SlotsFrameDialog* slots = openMachine(game);

    // Each reply is bad in its own way: the first reports no error but names no slot, the second
    // is refused by its ack_code, and the third gives slot_index as text instead of a number.
    const char* kReplies[] = {
        R"({"ack_code": 0})",
        R"({"ack_code": 7, "slot_index": 1, "candidates": [], "produce": {}})",
        R"({"ack_code": 0, "slot_index": "1", "candidates": [], "produce": {}})"};
    for (const char* reply : kReplies) {
        game.network().reply("PlaySlotMachine", JsonUtil::GetJsonFromString(reply));
        pull(game, *slots, 200);
        game.waitForKey("slots_play_failed");
        game.screenshot("shop/slots_failed");
        // When the failure is told, everything must already be undone: the machine is Ready, the
        // loading layer is hidden and the ticket is back.
        EXPECT_EQ(slots->getState(), State::Ready) << reply;
        EXPECT_FALSE(loading_layer::sharedManager()->getIsShow()) << reply;
        EXPECT_EQ(player().getBackpackData()->getSpecialUsedCount(item_id::kSlotCoin), tickets)
            << reply;
        game.wait(1);
        game.backKey();
        // The box must be gone before the next round, or waitForKey would find the old message and
        // pass before the new reply was handled.
        game.waitUntilGone<MyMessageBox>();
    }

    // A ticket gone by the time the spin is paid is paid in zeus, which come back and were never
    // spent.
    const int zeus = player().getZeus();
    const int spent = player().getOwnData()->getConsumeAccumZenus();
    // Drops the three requests of the loop, so that the wait below can only find the one paid in
    // zeus.
    game.network().forgetRequests();
    game.network().reply("PlaySlotMachine", JsonUtil::GetJsonFromString(kReplies[0]));
    pull(game, *slots, 200);
    // The order matters: the pull is made while a ticket is still there, and the ticket vanishes
    // before payment. Emptied earlier, it would not test a ticket lost on the way.
    player().getPlayInfoData()->setSlotsCoin(0);
    game.waitForKey("slots_ensure_use_with_zeus");
    game.tap(game.find<MessageBoxBase>()->getButtonOk());
    // The price is already taken when the request leaves: from a purse of 500 the body must say
    // less than 500, and 500 must be back once the failure is shown.
    EXPECT_LT(game.waitForRequest("PlaySlotMachine").body["player_zeus"].asInt(), zeus) << "paid";
    game.waitForKey("slots_play_failed");
    EXPECT_EQ(player().getZeus(), zeus);
    EXPECT_EQ(player().getOwnData()->getConsumeAccumZenus(), spent);
    // The refund has to hold after a fresh login as well, not just in the running session.
    logInAgain(game);
    EXPECT_EQ(player().getZeus(), zeus);
    EXPECT_EQ(player().getOwnData()->getConsumeAccumZenus(), spent);
}

SCREEN_TEST(Slots, AJackpotThatNeverComesOrAnEmptyReelAsksNothing) {
    logIn(game);
    SlotsFrameDialog* slots = openMachine(game);
    SlotsManager& machine = *SlotsManager::getInstance();

    // A jackpot that is due is fetched; one that will never come is not asked for again and again.
    for (const auto& [due, fetches] : {std::pair(0, 1), std::pair(-1, 0)}) {
        // Clears the count, which otherwise holds the fetch made on opening and, in the second
        // round, that of the first.
        game.network().forgetRequests();
        machine.updatePrizeData(
            JsonUtil::object({{"prize_index", SlotsManager::kNone}, {"next_prize_time", due}}));
        // Long enough for repeated fetching to show. A due time of 0 must give exactly one
        // request, and -1 none.
        game.wait(5);
        EXPECT_EQ(game.network().count("SlotMachineGetPoolInfo"), fetches) << due;
        game.waitUntil([slots] { return slots->getState() == State::Ready; }, "a ready machine");
    }

    machine.candidates.clear();
    // Rebuilds the reel from the emptied candidates; changing the manager alone would leave the
    // old cells in place.
    slots->afterReloadData();
    pull(game, *slots, 200);
    game.wait(3);
    EXPECT_EQ(game.network().count("PlaySlotMachine"), 0);
    EXPECT_EQ(slots->getState(), State::Ready);
}

SCREEN_TEST(Slots, ThePrizeShownIsTheItemPutIntoTheBagNotAStackToppedUp) {
    logIn(game);
    BackPackData& bag = *player().getBackpackData();
    ItemPtr stack;
    for (int grid = 0; !stack && grid < BackPackData::kGridCount; ++grid) stack = bag.getItem(grid);
    ASSERT_TRUE(stack);
    SlotsFrameDialog* slots = openMachine(game);
    SlotsManager& machine = *SlotsManager::getInstance();

    // The update of an existing stack comes first and the new item second, so a prize picture
    // taken from the first operation would be the wrong one. The guid and the position are filled
    // in below, since they depend on the bag of this login.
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
    // The pointer was taken before the spin, so this also requires the stack to be updated in
    // place rather than replaced by a new object.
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
    // The reference held here keeps the glow alive after the dialog lets go of it, so its parent
    // can still be read once the reel has stopped.
    ASSERT_TRUE(cellGlow);
    ASSERT_TRUE(slots->getPrizeGlow());
    const int jackpotCell = machine.getSlotIndexWithCandidate(machine.prizeIndex);
    EXPECT_EQ(cellGlow->getParent(), slots->getReel()->cellAt(jackpotCell));

    // A hundred zeus, which flies out of the box once it is closed.
    const int zeus = player().getZeus();
    Json::Value reply = JsonUtil::GetJsonFromString(R"({"ack_code": 0, "slot_index": 1})");
    reply["candidates"] = JsonUtil::toJson(machine.candidates);
    // The reply carries the new total, not the gain: from 500 zeus it says 600, and the 100 that
    // fly are the difference.
    reply["produce"]["player_zeus"] = zeus + 100;
    // The purse is full, but zeus are not coins: no word of coins lost.
    reply["produce"]["player_money"] = player().getMaxCoin();
    game.network().reply("PlaySlotMachine", reply);
    pull(game, *slots, 200);
    game.waitUntil([slots] { return !slots->getReel()->isSpinning(); }, "the reel's stop", 60);
    EXPECT_FALSE(slots->getCellGlow()) << "the stopped reel's jackpot glows no more";
    EXPECT_FALSE(cellGlow->getParent());

    // Knows the flying prize by its bones, as it has no type of its own: a skeleton with both
    // "bone1" and "item". Gives null while nothing flies.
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
    // The flight hangs on the scene itself, not on the machine's dialog.
    EXPECT_EQ(flight->getParent(), game.scene());
    std::string digits;
    // Reads the amount from up to five places. A place in use has its bone enabled, and the last
    // character of its attachment's name is the digit: for 100, three bones give "1", "0" and "0",
    // and the other two are disabled.
    for (int place = 1; place <= 5; ++place) {
        const Bone* bone = flight->findBone("bone" + std::to_string(place));
        if (bone->getEnable()) digits += bone->getAttachName().back();
    }
    EXPECT_EQ(digits, "100");
    EXPECT_FALSE(game.showsKey("gain_bonus_money_overflow"));
    EXPECT_EQ(player().getZeus(), zeus + 100);
}

SCREEN_TEST(Slots, ACoinPrizeFliesAsFarAsThePurseTookIt) {
    logIn(game);
    SlotsFrameDialog* slots = openMachine(game);
    SlotsManager& machine = *SlotsManager::getInstance();
    constexpr int kCoinPrize = 4;
    const SlotsItem* prize = machine.getSlotsItemsWithIndex(0, kCoinPrize);
    ASSERT_TRUE(prize && prize->kind() == RewardKind::Currency && prize->t1 == 0);
    const int won = prize->getItemCnt();
    // More than 30, so that the case with room for 30 really cuts the prize.
    ASSERT_GT(won, 30);

    struct Case {
        int room;
        std::vector<std::string> flying;
        bool overflow;
    };
    // Room in the purse for the coins won: what flies, and whether the cut is told.
    const Case kCases[] = {
        {won + 100, {std::to_string(won)}, false}, {30, {"30"}, true}, {0, {}, true}};
    for (const Case& each : kCases) {
        const int full = player().getMaxCoin();
        // Leaves exactly the wanted room. With a limit of 1000, a prize of 50 and room for 30, the
        // purse starts at 970, the reply says min(1020, 1000) = 1000, and 30 coins fly while 20
        // are lost.
        player().getPlayInfoData()->setMoney(full - each.room);
        Json::Value reply = JsonUtil::GetJsonFromString(R"({"ack_code": 0})");
        reply["slot_index"] = kCoinPrize;
        reply["candidates"] = JsonUtil::toJson(machine.candidates);
        // Zeus stay as they are, so the coins are the only gain in the reply.
        reply["produce"]["player_zeus"] = player().getZeus();
        reply["produce"]["player_money"] = std::min(full - each.room + won, full);
        game.network().reply("PlaySlotMachine", reply);
        pull(game, *slots, 200);
        game.waitFor<SlotRewardMessageBox>();
        game.backKey();
        game.waitUntilGone<SlotRewardMessageBox>();
        game.runFrames(2);

        EXPECT_EQ(game.flyingAmounts(), each.flying) << each.room;
        EXPECT_EQ(game.showsKey("gain_bonus_money_overflow"), each.overflow) << each.room;
        EXPECT_EQ(player().getCoin(), std::min(full - each.room + won, full));
        game.waitUntil([slots] { return slots->getState() == State::Ready; }, "a ready machine",
                       30);
        // Gives the flight and the notice time to leave the screen; the last case expects no
        // amounts at all and would trip over what the one before left behind.
        game.wait(3);
    }
}

SCREEN_TEST(Slots, EachKindOfPrizeWearsItsOwnLook) {
    logIn(game);
    SlotsFrameDialog* slots = openMachine(game);
    SlotsManager& machine = *SlotsManager::getInstance();
    // Replaces the pool with ten prizes, one for each row of kLooks and in the same order.
    machine.machine = SlotsMachine::fromJson(JsonUtil::GetJsonFromString(R"({"slot_machine":
        {"pools": {"0": {"coin": 1, "items": [
            {"t0": 7, "t1": 1, "t2": 3},
            {"t0": 2, "t1": -1, "t2": 4, "color": 2},
            {"t0": 2, "t1": 5, "t2": 9},
            {"t0": 4, "t1": 2105, "t2": 1},
            {"t0": 4, "t1": 304, "t2": 2},
            {"t0": 5, "t1": 1502, "t2": 1},
            {"t0": 6, "t1": 30, "t2": 6},
            {"t0": 8, "t1": 1, "t2": 1},
            {"t0": 3, "t1": 0, "t2": 500},
            {"t0": 10, "t1": 1904, "t2": 8}]}}}})"));
    // Candidates in plain order make a reel position equal to the prize's index, and so to its row
    // in kLooks.
    machine.candidates = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    machine.prizeIndex = 0;
    slots->afterReloadData();

    // A null frame or grade means that there is nothing to check for that prize, while the count
    // is checked for each one.
    struct Look {
        const char* frame;
        const char* count;
        const char* grade = nullptr;
    };
    // By prize: a frame that marks its kind, the count that its cell shows, a gem's grade.
    const Look kLooks[] = {
        {"icon_equipbackrank5", "+ 1"},     // a legend piece is one, whatever its part
        {"reward_color_4", "+ 1"},          // equipment in the frame of its quality
        {"reward_color_0", "+ 1"},          // a quality the frames lack
        {"gem_icon_2100_big", "+ 1", "5"},  // a troops' gem shows its family
        {"gem_item_305", "+ 2", "4"},
        {"ui_treasure_biger_02", "+ 1"},
        {"reward_color_0", "+ 6"},  // troops on their board
        {nullptr, "+ 1"},           // a pet
        {"ui_item_coin", "+ 500"},
        {nullptr, "+ 8"},
    };
    SlotsReel& reel = *slots->getReel();
    // Stops the test if the sizes differ, because the loop runs over the reel's cells and would
    // otherwise read past the end of kLooks.
    ASSERT_EQ(reel.getCellCount(), std::ssize(kLooks));
    for (int position = 0; position < reel.getCellCount(); ++position) {
        const engine::Node& cell = *reel.cellAt(position);
        const Look& look = kLooks[position];
        EXPECT_TRUE(!look.frame || wears(cell, look.frame)) << position;
        // The window clips most cells away: their texts are read, not looked for.
        EXPECT_TRUE(writes(cell, look.count)) << position;
        EXPECT_TRUE(!look.grade || writes(cell, look.grade)) << position;
    }
    // The frame check above only proves that a picture is there; this one proves that the gem at
    // position 4 is not drawn on an item frame as well.
    EXPECT_FALSE(wears(*reel.cellAt(4), "reward_color_0")) << "a gem has no frame";
    // The pumpkin's words would cover the reel.
    if (auto* words = game.find<PopItemDesc>()) words->closeDesPop();
    game.wait(1);
    game.screenshot("shop/slots_prizes_high");
    // Moves the reel on by five cells, half of the ten, to bring other prizes into the window for
    // the second picture.
    reel.moveBy(5 * reel.cellHeight());
    game.runFrames(1);
    game.screenshot("shop/slots_prizes_low");
}

}  // namespace
}  // namespace vh::test
