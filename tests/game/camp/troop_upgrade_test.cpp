#include "assets/strings/localized_string.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/camp/sources/buttons_in_legend_info.h"
#include "game/camp/sources/fodder_info_message_box.h"
#include "game/camp/transfer/transfer_info_dialog.h"
#include "game/camp/troop_steps.h"
#include "game/camp/unlock/price_line.h"
#include "game/heroes/blacksmith/identifying_speedup_msg_box.h"
#include "game/hud/resources_bar.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "support/local_server.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_cost_button.h"

namespace vh::test {
namespace {

// The veteran's columns.
constexpr int kPikemen = 0;
constexpr int kArchers = 1;

UnitLevelManager& levels() {
    return *UnitLevelManager::getInstance();
}

template <class Dialog>
Dialog& open(GameDriver& game, BarracksButton button, const std::string& patch = {}) {
    logIn(game, {.patch = patch});
    blackboard().putValue(MyProtocal::kCampPage, CampPage::kBarracks);
    enterCamp(game);
    return openFromBarracks<Dialog>(game, button);
}

// The archers' second level, which takes 45 seconds, offered to a veteran whose archers have the
// first.
UnitUnlockDialog& openTheArchersSecondLevel(GameDriver& game) {
    open<UnitUnlockUpdateDialog>(game, BarracksButton::Upgrade,
                                 R"({"soldier_levels": {"30": {"level": 1}}})");
    return openLine(game, kArchers, 1);
}

// The game ends the archers' upgrade when its timer is up, within that many seconds, and the
// server takes the end, which the camp reports in its next batch.
void expectTheArchersUpgradeEndsOnBothSides(GameDriver& game, float within = 60) {
    const int archers = ClassType::shooter_none->id();
    game.waitUntil([] { return levels().getCurrentUpgradeId() == UnitLevelManager::kNoUpgrade; },
                   "the game's end of the upgrade", within);
    game.waitForRequest("UpgradeSoldierOver", 15);
    settleRequests(game);
    EXPECT_EQ(game.network().last("UpgradeSoldierOver").reply["ack_code"], 0);
    EXPECT_EQ(levels().getUnitLevel(archers), 2);
    const Json::Value kept = game.server().account(player().getPlayerId());
    EXPECT_EQ(kept["soldier_levels"][std::to_string(archers)]["level"], 2);
    EXPECT_TRUE(kept["soldier_upgrade"].isNull());
}

SCREEN_TEST(TroopUpgrade, OneUpgradeRunsAtATime) {
    open<UnitUnlockUpdateDialog>(game, BarracksButton::Upgrade);
    UnlockUpdateGrid& grid = *UnitUnlockUpdateDialog::s_instance->getGrid();
    EXPECT_TRUE(grid.ItemAtIndex(kPikemen)->getItem(2)->isWobbling());
    EXPECT_FALSE(grid.ItemAtIndex(kPikemen)->getItem(3)->isWobbling());
    game.screenshot("camp/upgrades");

    UnitUnlockDialog& archers = openLine(game, kArchers, 1);
    game.screenshot("camp/upgrade");
    game.tap(archers.getNormalButton());
    confirmBox(game);
    game.wait(1);
    game.screenshot("camp/upgrade_running");
    EXPECT_FALSE(archers.getNormalButton()->isVisible());
    closeDialog<UnitUnlockDialog>(game);
    game.screenshot("camp/upgrades_running");
    // The purse has paid the price, whether or not anyone announced it.
    ResourcesBarNew* purse = UnitUnlockUpdateDialog::s_instance->getResourceBar();
    EXPECT_TRUE(game.showsText(std::to_string(player().getCoin()), purse));
    player().getPlayInfoData()->setMoney(player().getCoin() - 1000);
    game.runFrames(2);
    EXPECT_TRUE(game.showsText(std::to_string(player().getCoin()), purse));
    EXPECT_FALSE(grid.ItemAtIndex(kPikemen)->getItem(2)->isWobbling());

    UnitUnlockDialog& shieldmen = openLine(game, kPikemen, 2);
    EXPECT_TRUE(game.showsTextContaining("until the Archer"));
    EXPECT_TRUE(game.findAll<PriceLine>(&shieldmen).empty());
}

SCREEN_TEST(TroopUpgrade, ALineMovesOnFromItsTopLevelAndCanBeForced) {
    open<UnitUnlockUpdateDialog>(game, BarracksButton::Upgrade,
                                 R"({"soldier_levels": {"20": {"level": 10}}})");
    UnitUnlockDialog& dialog = openLine(game, kPikemen, 1);
    ASSERT_EQ(dialog.getStatus()->getId(), ClassType::pikeman_royal->id());
    game.screenshot("camp/unlock_forced");

    const int left = player().getZeus() - dialog.getStatus()->getNextStep()->getZeus();
    game.tap(dialog.getZeusButton());
    confirmBox(game);
    game.wait(2.5f);
    game.screenshot("camp/unlocked");

    // The remark after a level-up stands over the figures' heads, within the stage.
    const engine::Node* remark = dialog.getRemark();
    ASSERT_NE(remark, nullptr);
    const engine::Rect stage = dialog.widget("stage")->getWorldBoundingBox();
    EXPECT_GE(remark->getWorldBoundingBox().minY(),
              dialog.widget("levelUp")->getWorldBoundingBox().maxY());
    EXPECT_LE(remark->getWorldBoundingBox().maxY(), stage.maxY());

    EXPECT_EQ(levels().getUnitLevel(ClassType::pikeman_royal->id()), 1);
    EXPECT_EQ(player().getZeus(), left);
}

TEST(TroopUpgrade, APriceIsRedOnlyBeyondThePlayersCoins) {
    GameDriver game;
    open<UnitUnlockUpdateDialog>(game, BarracksButton::Upgrade);
    UnitUnlockDialog& dialog = openLine(game, kArchers, 1);
    const int price = dialog.getStatus()->getNextStep()->getSilver();

    for (const int coins : {price, price - 1}) {
        player().getPlayInfoData()->setMoney(coins);
        dialog.refresh();
        const MyNumber* shown = game.findAll<MyNumber>(game.find<PriceLine>(&dialog)).front();
        EXPECT_EQ(shown->getColor() == ccClorRed, coins < price);
    }
}

TEST(TroopUpgrade, SharingShortensAnUpgradeOnceADay) {
    GameDriver game;
    logIn(game);
    const int archers = ClassType::shooter_none->id();
    levels().normalUpgrade(archers);
    ASSERT_LT(levels().getCurrentUpgradeRemain(),
              player().getPlayInfoData()->getShareSpeedupTime());

    levels().speedupByShare(archers);
    EXPECT_EQ(levels().getCurrentUpgradeRemain(), 1);

    logInAgain(game);
    EXPECT_LE(levels().getCurrentUpgradeRemain(), 1);
    EXPECT_TRUE(player().getPlayInfoData()->getIsTodayShared());
}

// The camp reports what the player did there some seconds later, and what still waits goes out as
// the game leaves for the background: the server's upgrade starts with the game's timer, so that
// one that the game ends for nothing after a pause, its timer being up, ends for nothing there.
TEST(TroopUpgrade, AnUpgradeStartedJustBeforeAPauseEndsWithTheGamesTimer) {
    GameDriver game;
    UnitUnlockDialog& dialog = openTheArchersSecondLevel(game);
    game.tap(dialog.getNormalButton());
    confirmBox(game);
    ASSERT_EQ(levels().getCurrentUpgradeId(), ClassType::shooter_none->id());
    game.network().forgetRequests();

    game.leaveFor(120);
    expectTheArchersUpgradeEndsOnBothSides(game);
}

// A start that the network keeps from the server for longer than the upgrade takes, in the game or
// over a pause, during which nothing goes while the retry box stands, reaches it when the player
// retries, and the server's upgrade begins then: the game's timer waits for it, and the time away
// counts for neither. A start that reached the server as the game left, its answer read once back,
// began the server's upgrade then: the game's timer counts the time away, and ends with the
// server's.
struct LateStart {
    const char* name;
    int failures;
    std::function<void(GameDriver&)> away;
    /// Seconds from the game's return, or the retry, to the upgrade's end on both sides.
    float endsWithin;
};

void PrintTo(const LateStart& given, std::ostream* out) {
    *out << given.name;
}

class TroopUpgradeStartedLate : public testing::TestWithParam<LateStart> {};

TEST_P(TroopUpgradeStartedLate, EndsWithTheServersTimer) {
    const LateStart& given = GetParam();
    GameDriver game;
    UnitUnlockDialog& dialog = openTheArchersSecondLevel(game);
    game.network().setHeld(true);
    game.tap(dialog.getNormalButton());
    confirmBox(game);
    ASSERT_EQ(game.network().count("UpgradeSoldier"), 1);
    for (int failure = 0; failure < given.failures; ++failure) game.network().failNext();
    game.network().setHeld(false);
    if (given.failures > 0) game.waitForKey("network_retry");
    given.away(game);
    game.network().forgetRequests();
    if (given.failures > 0) game.tap(game.waitFor<MyMessageBox>()->getButtonOk());

    expectTheArchersUpgradeEndsOnBothSides(game, given.endsWithin);
}

INSTANTIATE_TEST_SUITE_P(
    TroopUpgrade, TroopUpgradeStartedLate,
    testing::Values(LateStart{"KeptInTheGame", 1, [](GameDriver& game) { game.wait(60); }, 60},
                    LateStart{"KeptOverAPause", 1, [](GameDriver& game) { game.leaveFor(60); }, 60},
                    LateStart{"AnsweredOverAPause", 0, [](GameDriver& game) { game.leaveFor(120); },
                              3}),
    [](const auto& info) { return std::string(info.param.name); });

SCREEN_TEST(TroopTransfer, ThePanelOffersOnlyUnlockedClasses) {
    auto& dialog = open<UnitTransferDialog>(
        game, BarracksButton::Transfer,
        R"({"player_info": {"money": 480}, "soldier_levels": {"21": {"level": 10}, "24": {"level": 1}}})");
    TransferInfoDialog& panel = *dialog.getTransferInfoDialog();
    const int zeus = player().getZeus();
    game.screenshot("camp/transfer");

    game.tap(dialog.getCostGrid()->ItemAtIndex(kPikemen));
    waitForOpen<TransferInfoDialog>(game);
    game.screenshot("camp/transfer_panel");
    EXPECT_EQ(panel.getTransferSelectGrid()->getActiveUI()->getClassType(),
              ClassType::pikeman_armor);

    game.tap(panel.getTransferSelectGrid()->ItemAtIndex(1));
    EXPECT_TRUE(game.showsKey("you_need_to_unlock"));
    game.tap(panel.getTransferSelectGrid()->ItemAtIndex(2));
    EXPECT_TRUE(game.showsTextContaining("hero level 25"));
    EXPECT_FALSE(panel.getTransferButton()->isVisible());

    game.tap(panel.getTransferSelectGrid()->ItemAtIndex(0));
    game.tap(panel.getTransferButton());
    game.tap(waitForOpen<MessageBoxBase>(game).getButtonOk());
    game.wait(1);
    confirmBox(game);  // The missing coins.
    game.tapKey("transfer_complete");
    game.waitUntilGone<TransferInfoDialog>();

    EXPECT_EQ(dialog.getCostGrid()->getActiveUI()->getClassType(), ClassType::pikeman_armor);
    EXPECT_EQ(player().getArmyData()->getAllRecruitedUnits()[ClassType::pikeman_armor], 8);
    EXPECT_EQ(player().getCoin(), ItemConfigs::convertToCoin(1) - 20);
    EXPECT_EQ(player().getZeus(), zeus - 1);
}

SCREEN_TEST(MaterialSources, EachBoxNamesItsMaterialAndGuardsItsWay) {
    const struct {
        FodderKind kind;
        const char* title;
        const char* refusal;
    } kBoxes[] = {{FodderKind::SoldierSouls, "1901_title", "open_win_map_4"},
                  {FodderKind::SkillSouls, "1905_title", nullptr},
                  {FodderKind::Material, "1902_title", nullptr},
                  {FodderKind::CoreMaterial, "1903_title", nullptr},
                  {FodderKind::LegendFragment, "1951_title", nullptr},
                  {FodderKind::PetFood, "1906_title", "mine_locked_before_you_win_map7"}};

    logIn(game, {.account = "new"});
    player().setHasMine(true);
    enterCamp(game);

    for (const auto& [kind, title, refusal] : kBoxes) {
        FodderInfoMessageBox::showMessage(kind);
        auto& box = waitForOpen<FodderInfoMessageBox>(game);
        EXPECT_TRUE(game.showsKey(title));
        // Only a fragment is also sold in the black market.
        EXPECT_EQ(box.member("shopBtn")->isVisible(), kind == FodderKind::LegendFragment) << title;
        game.screenshot(std::string("camp/source_") + title);

        if (refusal) {
            game.tap(box.getButtonOk());
            game.waitForKey(refusal);
        }
        closeDialog<FodderInfoMessageBox>(game);
    }
}

TEST(MaterialSources, OnlyTheWayToTheMinesFromTheMapLeadsBackToTheMap) {
    GameDriver game;
    logIn(game);
    player().setHasMine(true);
    auto& makeScene = SceneManager::sharedManager()->hooks().makeScene;
    makeScene = [makeReal = makeScene](SceneType type) -> MyScene* {
        if (type != SceneType::Map && type != SceneType::Mine) return makeReal(type);

        const RefPtr<MyScene> scene(new StandInScene(type));
        engine::ReleasePool::hold(scene);
        return scene;
    };
    SceneManager::sharedManager()->runScene(SceneType::Map);
    waitForScene(game, SceneType::Map);

    // Only looking at pet food on the map must not send a later visit from the camp there.
    auto& box = *FodderInfoMessageBox::showMessage(FodderKind::PetFood);
    game.runFrames(2);
    EXPECT_FALSE(blackboard().hasValue(MyProtocal::MsgEnterMineFromMap));

    game.tap(box.getButtonOk());
    waitForScene(game, SceneType::Mine);
    EXPECT_TRUE(blackboard().getValue<bool>(MyProtocal::MsgEnterMineFromMap));
}

TEST(MaterialSources, ASuitShowsOnlyItsOwnWays) {
    GameDriver game;
    logIn(game);

    for (const auto& [suit, ways] : {std::pair(1, 1u), {2, 2u}, {9, 1u}}) {
        auto* row = game.show(ButtonsInLegendInfo::create(suit));
        EXPECT_EQ(game.findAll<ScaleButton>(row).size(), ways) << suit;
    }
}

}  // namespace
}  // namespace vh::test
