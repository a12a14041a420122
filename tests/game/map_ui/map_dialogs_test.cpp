/*
 * Plays the dialogs that open over a map the way a player does, by taps and keys, and checks both
 * what they show and what they leave behind. Tests enter a map, open a dialog on its layer or
 * through the model that asks for it, and wait for its texts before they go on. Player, blackboard
 * and mission manager are shared by the dialogs, so their values are set before the dialog opens.
 * Logging in again shows what outlasts the session.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "assets/strings/localized_string.h"
#include "config/camp_records.h"
#include "config/unit_records.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/camp/fights/go_to_map_message_box.h"
#include "game/guide/model/missions/map_task_manager.h"
#include "game/heroes/backpack/package_arrange.h"
#include "game/heroes/model/level_gift_spell.h"
#include "game/map/entities/map_dialogs.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_operations.h"
#include "game/map_ui/boxes/map_buff_message_box.h"
#include "game/map_ui/level/level_dialog.h"
#include "game/map_ui/level/level_reward.h"
#include "game/map_ui/objects/pumpkin_task_dialog.h"
#include "game/map_ui/story/dialog_layer.h"
#include "game/map_ui/walk/map_power_boxes.h"
#include "game/player/model/hero_data.h"
#include "game/player/model/map_entries.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "menu_fixture.h"
#include "ui/dialogs/my_message_box.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh::test {
namespace {

constexpr engine::Vec2 kAnywhere(480, 600);

SCREEN_TEST(Story, ATapCompletesALineBeforeItShowsTheNext) {
    logIn(game, {.account = "new"});
    MapLayer& layer = openMap(game);
    game.waitFor<DialogLayer>();
    game.wait(1);

    const dailog& lines = MapHelper::_mapDialog.at(1);
    EXPECT_TRUE(layer.isLocked());
    // A second after the story opens its first line is still incomplete, so the next tap only
    // finishes it. A line that is already complete makes the tap move on instead.
    EXPECT_FALSE(game.showsKey(lines[0].string));

    game.tap(kAnywhere);
    EXPECT_TRUE(game.showsKey(lines[0].string));
    EXPECT_FALSE(game.showsText(player().getUserName(), game.find<DialogLayer>()));

    game.tap(kAnywhere);
    // The last tap must find this line complete, or it would finish the line and leave the story
    // open.
    game.waitForKey(lines[1].string);
    game.screenshot("map_ui/story");

    game.tap(kAnywhere);
    game.waitUntilGone<DialogLayer>();
    EXPECT_FALSE(layer.isLocked());
}

SCREEN_TEST(LevelDialog, NewTroopsArePresentedBeforeItFinishesOnce) {
    MapLayer& layer = enterMap(game);
    // Goes down to the latest level that opened a unit, so that the dialog has troops to present.
    // With the player at 10 and troops opened at 8, the count of levels gained is 10 - 8 + 1 = 3,
    // which takes in 8 itself.
    int level = player().getLevel();
    while (!player().getOpenUnitByLevel(level)) --level;

    // As if all the levels since then had been gained at once.
    blackboard().putValue(MyProtocal::kFightUpLevelCount, player().getLevel() - level + 1);
    // These two left-over soldiers bring up the overflow message after the new troops.
    blackboard().putValue(MyProtocal::kRemainBonusUnits, BonusSoldiers{.count = 2});
    layer.fadeMenuOut();

    int finished = 0;
    auto* dialog = engine::create<LevelDialog>();
    dialog->setFinishCallbcak({&layer, [&] { ++finished; }});
    openDialog(dialog, {.parent = &layer});

    game.tap(kAnywhere);
    game.wait(2);
    ASSERT_TRUE(game.showsKey("unlockAmy"));
    game.screenshot("map_ui/level_up");

    game.tap(kAnywhere);
    game.waitForKey("now_is_on_your_service");
    game.wait(1);
    game.screenshot("map_ui/new_troops");

    game.tap(kAnywhere);
    game.waitForKey("daily_reward_soldier_overflow");
    // The dialog is not finished while the overflow message is still open.
    EXPECT_EQ(finished, 0);

    game.tap(game.find<MyMessageBox>()->getCloseBtn());
    game.waitUntilGone<LevelReward>();
    // The extra second gives a second callback time to arrive, so the count of 1 also rules out a
    // repeat.
    game.wait(1);
    EXPECT_EQ(finished, 1);
}

/// What each growth row of a level-up board says, by its caption.
std::map<std::string, std::string> growthRows(GameDriver& game, LevelDialog& dialog) {
    // Widgets are named by row and column: for row 2 the caption is "21" and the increase "23".
    std::map<std::string, std::string> rows;
    for (int row = 1; row <= 4; ++row) {
        const std::vector<std::string> caption =
            game.texts(dialog.widget(HString::format("%d1", row)));
        const std::vector<std::string> increase =
            game.texts(dialog.widget(HString::format("%d3", row)));
        // A row without exactly one text in both places is left out, so a caller's at() throws for
        // a caption that is missing.
        if (caption.size() == 1 && increase.size() == 1) rows[caption[0]] = increase[0];
    }
    return rows;
}

SCREEN_TEST(LevelDialog, EachLevelTellsHowMuchMoreItsCampHolds) {
    MapLayer& layer = enterMap(game);
    std::set<std::string> populationSteps, paySteps;

    // The increase is measured from the level just below, even when the player jumps from 3 to 9:
    // there it is level 9 less level 8.
    for (const int level : {2, 3, 9}) {
        player().getHeroData()->setHeroLevel(level);
        auto* dialog = engine::create<LevelDialog>();
        openDialog(dialog, {.parent = &layer});
        game.wait(1);
        if (level == 3) game.screenshot("map_ui/level_up_growth");

        const CampLeveConfig& now = *player().getCampConfigByLevel(level);
        const CampLeveConfig& before = *player().getCampConfigByLevel(level - 1);
        const std::map<std::string, std::string> rows = growthRows(game, *dialog);
        const std::string population = std::to_string(now.getPopupper() - before.getPopupper());
        const std::string pay = std::to_string(now.getMoneyPerDay() - before.getMoneyPerDay());
        EXPECT_EQ(rows.at(tr("populationUp")), population) << "level " << level;
        EXPECT_EQ(rows.at(tr("salaryUp")), pay) << "level " << level;
        // A set drops repeated values, so three entries at the end mean three different steps. A
        // board with one fixed number could not pass.
        populationSteps.insert(population);
        paySteps.insert(pay);
        dialog->removeFromParent();
        game.runFrames(1);
    }

    // Each level holds and pays more than the last one added.
    EXPECT_EQ(populationSteps.size(), 3u);
    EXPECT_EQ(paySteps.size(), 3u);
}

TEST(LevelDialog, LevelThreeBringsAPassiveSpellOnce) {
    GameDriver game;
    logIn(game, {.account = "new", .patch = R"({"hero": {"level": 3}})"});

    // The second call must neither add the spell again nor raise it: after the new login, the slot
    // still holds it at level 1.
    level3AutoSendAdvaceSpellMsg();
    level3AutoSendAdvaceSpellMsg();
    logInAgain(game);

    const SpellInfo* worn = player().getSpellData()->getSpellSlots()[3];
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->level, 1);
}

SCREEN_TEST(MapBoxes, ABlessingHoldsTheMapUntilItIsTaken) {
    MapLayer& layer = enterMap(game);
    MapBuffMessageBox::showMessage(StateBuff::kMoreExp, 1800);
    game.wait(0.5f);
    EXPECT_FALSE(layer.isTouchEnabled());
    EXPECT_FALSE(game.showsKey("ads_buff_double"));
    game.screenshot("map_ui/blessing");

    game.tapKey("ads_buff_claim");
    game.wait(1.5f);
    EXPECT_TRUE(layer.isTouchEnabled());
    EXPECT_EQ(menu().getState(), PvEMapMenu::State::Shown);
    EXPECT_GT(player().getPlayInfoData()->getExpRateForStateBuff(), 1);

    // The rate is read again after a new login, so the blessing has to be saved and not merely
    // held in memory.
    logInAgain(game);
    EXPECT_GT(player().getPlayInfoData()->getExpRateForStateBuff(), 1);
}

SCREEN_TEST(MapBoxes, TheQuestionsAboutHealersAndEntriesCanBeRead) {
    enterMap(game);
    auto* offer = MapPowerHealthMsgBox::showMessage(12, 3, 0, tr("move_points"), {});
    game.wait(0.5f);
    game.screenshot("map_ui/healers");
    offer->toFadeOut();

    MapHealerInsureMsgBox::showMsgBox();
    game.wait(0.5f);
    game.screenshot("map_ui/healer_help");
    game.backKey();

    player().getJiaoDouData()->tipCostEnter({}, false);
    game.wait(0.5f);
    game.screenshot("map_ui/go_to_map");
    game.tapKey("buy_new_process");
    game.waitForKey("biwu_buyenter_title");
}

SCREEN_TEST(PackageArrange, OffersRoomOrASaleAndOnlyASaleAtAnItemsLimit) {
    MapLayer& layer = enterMap(game);
    BackPackData& bag = *player().getBackpackData();
    // With as many places open as are used, the bag is full and nothing new finds a place.
    bag.setOpenCount(bag.getUsedBagCount());

    std::vector<bool> answers;
    const PackageArrange::Done done{&layer, [&](bool sell) { answers.push_back(sell); }};
    const ItemPtr bomb = ItemBase::createGemLikeItemByTypeID(218);
    const ItemPtr potions = ItemBase::createGemLikeItemByTypeID(item_id::kHpPotion);
    bomb->count = 2;
    // A full stack is at the item's own limit, so more places in the bag would not help it.
    potions->count = potions->maxCount;

    openDialog<PackageArrange>(done, ItemList{bomb});
    game.wait(0.5f);
    game.tap(kAnywhere);
    game.screenshot("map_ui/package_arrange");
    game.tapKey("package_sell");
    game.waitUntilGone<PackageArrange>();

    // One item at its limit is enough to withdraw the offer of room for the whole list, the bombs
    // included.
    auto* box = openDialog<PackageArrange>(done, ItemList{bomb, potions});
    game.wait(2);
    EXPECT_FALSE(game.showsKey("package_arrange"));
    EXPECT_TRUE(game.showsTextContaining(potions->name, box));
    EXPECT_TRUE(game.showsText(
        std::to_string(BackPackData::getSaleValue(*bomb) + BackPackData::getSaleValue(*potions))));
    game.screenshot("map_ui/package_limit");
    game.tap(box->getCloseBtn());

    // The second answer came from the close button, so closing the sale box counts as agreeing to
    // sell.
    EXPECT_EQ(answers, (std::vector{true, true}));
}

// A map's missions pay their coins in the same step as the sale, and the purse takes them first:
// the sale flies only what was left of the room after them.
TEST(PackageArrange, TheSaleOfAMissionsRewardFliesWhatThePurseTookAfterItsCoins) {
    GameDriver game;
    enterMap(game);
    BackPackData& bag = *player().getBackpackData();
    bag.setOpenCount(bag.getUsedBagCount());
    constexpr int kCoins = 100;
    const int map = MapHelper::fightingID;
    MapTaskManager& missions = *MapTaskManager::getInstance();
    missions.loadConfig(JsonUtil::parse(HString::format(
                                            R"({"mission_conf": [{"map_id": %d, "map_missions": [
                        {"name": "m", "type": 8, "count": 1,
                         "reward": {"money": %d, "items": {"218": 2}}}]}]})",
                                            map, kCoins))
                            .value());
    const ItemPtr bombs = ItemBase::createGemLikeItemByTypeID(218);
    bombs->count = 2;
    const int worth = static_cast<int>(BackPackData::getSaleValue(*bombs));
    // Half of the worth must be at least one coin, or the second case would have nothing to fly.
    ASSERT_GT(worth, 1);

    // Room in the purse, and the coins that fly when the bombs that find no place are sold.
    const std::pair<int, std::vector<std::string>> kCases[] = {
        {kCoins + worth + 50, {std::to_string(worth)}},
        {kCoins + worth / 2, {std::to_string(worth / 2)}},
        {kCoins / 2, {}},
        {0, {}}};
    // Take a worth of 40. Room for 190 takes the 100 coins and the whole sale, so 40 fly; room for
    // 120 leaves 20 after the coins; room for 50 is filled by the coins alone, and nothing flies.
    for (const auto& [room, flying] : kCases) {
        // Entering anew hands the mission back as completed, so that each round pays its reward
        // again.
        missions.enterMap(map, JsonUtil::parse(R"([{"name": "m", "completed": true}])").value());
        const int full = player().getMaxCoin();
        player().getPlayInfoData()->setMoney(full - room);
        missions.onMapFinished(map);
        game.waitFor<PackageArrange>();
        game.wait(0.5f);

        game.tapKey("package_sell");
        // The amounts are read after two frames, while the coins are still on their way.
        game.runFrames(2);
        EXPECT_EQ(game.flyingAmounts(), flying) << room;
        EXPECT_EQ(player().getCoin(), std::min(full - room + kCoins + worth, full)) << room;
        game.waitUntilGone<PackageArrange>();
        // Coins of this round must have landed before the next one counts what is flying.
        game.wait(2);
    }
}

SCREEN_TEST(PumpkinTask, OnlyAnItemLeadingTheRewardsShowsALevel) {
    enterMap(game);

    // "Uninvited Guests" leads with a level 7 helmet.
    openOverMap(PumpkinTaskDialog::create(TaskCategory::Tutorial, 2), MenuMeanwhile::Stays);
    auto* withItem = game.waitFor<PumpkinTaskDialog>();
    game.wait(0.5f);
    EXPECT_TRUE(game.showsText("7", withItem));
    game.backKey();
    // The first poster has to be gone, or the next wait could find it instead of the new one.
    game.waitUntilGone<PumpkinTaskDialog>();

    // "Cellar Spiders" pays experience and coins only: the experience leads, with its amount
    // where an item's level would be.
    openOverMap(PumpkinTaskDialog::create(TaskCategory::Exercise, 1), MenuMeanwhile::Stays);
    auto* withoutItem = game.waitFor<PumpkinTaskDialog>();
    game.wait(0.5f);
    game.screenshot("map_ui/task_post");
    // Without an item there is no level, and a bare -1 must not appear in its place.
    EXPECT_FALSE(game.showsText("-1", withoutItem));
    EXPECT_TRUE(game.showsText("144", withoutItem));
}

}  // namespace
}  // namespace vh::test
