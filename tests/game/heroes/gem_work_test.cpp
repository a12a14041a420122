/*
 * Plays the blacksmith's gem work and the recycle result box by taps and the back key, then checks
 * the worn helmet, the bag, the requests sent and how often the callback ran. Setting a gem leads
 * from GemOperationHelper through the chooser to a result box, and the ruby reaches the helmet
 * when that box is closed by its button. Taking it out skips the chooser and waits on a box of its
 * own in the same way. A test logs in, shows an empty scene and then opens boxes; its counter is
 * shared by them, so the expected count adds up.
 */
#include <gmock/gmock.h>

#include "engine/widgets/menu_item.h"
#include "game/heroes/blacksmith/choose_gem_message_box.h"
#include "game/heroes/blacksmith/complete_boxes.h"
#include "game/heroes/blacksmith/gem_operation_helper.h"
#include "game/heroes/blacksmith/unidentifyed_grid.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "support/player_login.h"
#include "support/screen_test.h"

namespace vh::test {
namespace {

using namespace engine;
using State = ItemEquip::EQUIP_STATE;

constexpr int kHeartRuby = 401;
// The helmet's place in EquipPackData, not an item type like the ruby's number above.
constexpr int kHelmet = 1;

// The callback keeps a reference to the caller's counter, so the counter must outlive the boxes
// that may still answer. The result is dropped: the count tells that a box answered, not what it
// answered.
BoxCallback counting(int& calls) {
    return Callback<void(BoxResult)>::unbound([&calls](BoxResult) { ++calls; });
}

/// Picks the cell of an item in the open chooser.
void pick(GameDriver& game, int typeId) {
    ChooseGemMessageBox* chooser = game.waitFor<ChooseGemMessageBox>();
    game.runFrames(10);
    const ItemList& offered = chooser->getUnidentifiedGrid()->getData();
    // The data and the cells share one order, so the index found in the list is also that of the
    // cell to tap. The tap merely selects; the caller still has to press OK or close the chooser.
    for (int index = 0; index < std::ssize(offered); ++index) {
        if (offered[index]->typeId != typeId) continue;
        game.tap(chooser->getUnidentifiedGrid()->getCell(index));
        return;
    }
    // Throwing ends the test at the cause; a plain return would let the caller press OK with
    // nothing chosen.
    throw std::runtime_error("the chooser does not offer " + std::to_string(typeId));
}

SCREEN_TEST(GemWork, SetsAGemIntoTheWornHelmetAndTakesItOutAgain) {
    logIn(game);
    game.showEmptyScene();
    const auto helmet = player().getEquippackData()->getEquip(kHelmet);
    BackPackData& bag = *player().getBackpackData();
    const int rubies = bag.findItemByType(kHeartRuby)->count;
    int finished = 0;

    GemOperationHelper::getInstance()->decorateEquip(helmet, counting(finished));
    pick(game, kHeartRuby);
    game.screenshot("heroes/gem_chooser");
    game.tap(game.find<ChooseGemMessageBox>()->getButtonOk());

    // The result box previews the helmet with the ruby, which it has not received yet.
    auto* result = game.waitFor<CompleteIdentifyMessageBox>();
    EXPECT_EQ(helmet->state, State::DecorateDone);
    EXPECT_EQ(helmet->gem, 0);
    game.wait(1);
    game.screenshot("heroes/gem_set_result");
    game.tap(result->getCloseBtn());
    const SentRequest set = game.waitForRequest("CommitBagOps");
    // A set gem is committed as operation 18, the removal below as 21.
    EXPECT_EQ(set.body["operations"][0]["op"], 18);
    EXPECT_EQ(helmet->state, State::Plain);
    EXPECT_EQ(helmet->gem, kHeartRuby);
    EXPECT_EQ(bag.findItemByType(kHeartRuby)->count, rubies - 1);
    // The path through chooser and result box counts as one piece of work, so the callback has run
    // once and not once for each box.
    EXPECT_EQ(finished, 1);

    // Without this the next wait could be met by the commit already recorded, whose operation is
    // 18.
    game.network().forgetRequests();
    GemOperationHelper::getInstance()->dismantleEquip(helmet, counting(finished));
    auto* removal = game.waitFor<DismantleCompleteMessageBox>();
    game.wait(1);
    game.screenshot("heroes/gem_removed");
    game.tap(removal->getCloseBtn());
    EXPECT_EQ(game.waitForRequest("CommitBagOps").body["operations"][0]["op"], 21);
    EXPECT_EQ(helmet->gem, 0);
    EXPECT_EQ(helmet->state, State::Plain);
    EXPECT_EQ(bag.findItemByType(kHeartRuby)->count, rubies);
    EXPECT_EQ(finished, 2);

    // After the new login both packs are asked for afresh through player(), so the checks read
    // what that login delivered and not the objects held since the start.
    logInAgain(game);
    EXPECT_EQ(player().getEquippackData()->getEquip(kHelmet)->gem, 0);
    EXPECT_EQ(player().getBackpackData()->findItemByType(kHeartRuby)->count, rubies);
}

// A preview or a removal left by the back key keeps what the piece adds to the hero, gem and all.
SCREEN_TEST(GemWork, ABoxLeftByTheBackKeyLeavesThePiecesNumbersAsTheyWere) {
    logIn(game);
    game.showEmptyScene();
    const auto helmet = player().getEquippackData()->getEquip(kHelmet);
    // A copy taken before the work starts, so that changes to the helmet cannot move the baseline.
    const AttrMap bare = helmet->equipData.effects;
    int finished = 0;

    GemOperationHelper::getInstance()->decorateEquip(helmet, counting(finished));
    pick(game, kHeartRuby);
    game.tap(game.find<ChooseGemMessageBox>()->getButtonOk());
    game.waitFor<CompleteIdentifyMessageBox>();
    game.wait(0.5f);
    game.backKey();
    game.waitUntilGone<CompleteIdentifyMessageBox>();
    EXPECT_EQ(helmet->state, State::Plain);
    EXPECT_EQ(helmet->gem, 0);
    EXPECT_EQ(helmet->equipData.effects, bare);

    GemOperationHelper::getInstance()->decorateEquip(helmet, counting(finished));
    pick(game, kHeartRuby);
    game.tap(game.find<ChooseGemMessageBox>()->getButtonOk());
    game.tap(game.waitFor<CompleteIdentifyMessageBox>()->getCloseBtn());
    game.waitForRequest("CommitBagOps");
    ASSERT_EQ(helmet->gem, kHeartRuby);
    const AttrMap withRuby = helmet->equipData.effects;
    // If the ruby added nothing, the comparison after the abandoned removal would pass without
    // proving anything.
    ASSERT_NE(withRuby, bare);

    game.network().forgetRequests();
    GemOperationHelper::getInstance()->dismantleEquip(helmet, counting(finished));
    game.waitFor<DismantleCompleteMessageBox>();
    game.wait(0.5f);
    game.backKey();
    game.waitUntilGone<DismantleCompleteMessageBox>();
    // A request sent by mistake gets thirty frames to show up before the count is read as zero.
    game.runFrames(30);
    EXPECT_EQ(game.network().count("CommitBagOps"), 0);
    EXPECT_EQ(helmet->gem, kHeartRuby);
    EXPECT_EQ(helmet->state, State::Plain);
    EXPECT_EQ(helmet->equipData.effects, withRuby);
    // Of the three pieces of work, just the one ended by the close button has called back; the
    // preview and the removal left by the back key add nothing.
    EXPECT_EQ(finished, 1);
}

TEST(GemChooser, ClosedOrEmptyItSetsNothing) {
    GameDriver game;
    logIn(game);
    game.showEmptyScene();
    const auto helmet = player().getEquippackData()->getEquip(kHelmet);
    int finished = 0;

    // With nothing to offer, OK cannot be pressed.
    ChooseGemMessageBox* empty =
        ChooseGemMessageBox::showConfirm(counting(finished), {}, helmet, false);
    game.runFrames(10);
    EXPECT_FALSE(empty->getButtonOk()->isEnabled());
    EXPECT_TRUE(game.showsKey("no_item_selected"));
    // The list builds cells even for an empty offer, so their number says nothing about how many
    // gems there are.
    EXPECT_EQ(empty->getUnidentifiedGrid()->getListView()->getItemCells().size() > 0, true);
    game.backKey();
    game.waitUntilGone<ChooseGemMessageBox>();
    // A box opened directly answers once when it is left by the back key. When the helper opened
    // the chooser, as below, closing it does not reach the caller's callback and the count stays
    // at 1.
    EXPECT_EQ(finished, 1);

    GemOperationHelper::getInstance()->decorateEquip(helmet, counting(finished));
    pick(game, kHeartRuby);
    game.tap(game.find<ChooseGemMessageBox>()->getCloseBtn());
    game.waitUntilGone<ChooseGemMessageBox>();
    game.runFrames(30);
    EXPECT_EQ(helmet->state, State::Plain);
    EXPECT_FALSE(game.find<CompleteIdentifyMessageBox>());
    EXPECT_EQ(game.network().count("CommitBagOps"), 0);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

SCREEN_TEST(RecycleCompleteBox, ShowsTheCoreMaterialOnlyWhenThereIsSomeAndClosesOnOk) {
    logIn(game);
    game.showEmptyScene();
    int answers = 0;
    auto* both = RecycleCompleteMessageBox::showConfirm(counting(answers), 12, 2, true);
    game.wait(1);
    game.screenshot("heroes/recycle_complete_both");
    EXPECT_TRUE(game.showsText("2", both));
    // A touch near the scene's corner, away from OK, must neither close the box nor answer.
    game.tap(game.scene()->convertToWorldSpace({5, 5}));
    game.runFrames(20);
    EXPECT_EQ(answers, 0);
    game.tap(both->getButtonOk());
    game.waitUntilGone<RecycleCompleteMessageBox>();
    EXPECT_EQ(answers, 1);

    // The second amount is the core material: at 0 its number is left out rather than shown as a
    // zero, while the 12 still appears.
    auto* normalOnly = RecycleCompleteMessageBox::showConfirm(counting(answers), 12, 0, true);
    game.wait(1);
    EXPECT_FALSE(game.showsText("0", normalOnly));
    EXPECT_TRUE(game.showsText("12", normalOnly));
}

}  // namespace
}  // namespace vh::test
