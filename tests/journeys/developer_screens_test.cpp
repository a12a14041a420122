#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "app/developer/test_auto_boxes.h"
#include "app/developer/test_auto_ui_scene.h"
#include "app/developer/test_scene.h"
#include "app/native_entries.h"
#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/records/army_info.h"
#include "config/configs_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/services/user_defaults.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/menu_item.h"
#include "game/battle_ui/setup/test_hero_dialog.h"
#include "game/battle_ui/setup_steps.h"
#include "game/fight/map_fights.h"
#include "game/fight/pvp/pvp_fight_controller.h"
#include "game/map/scene/rate_view.h"
#include "game/player/login/login_scene.h"
#include "game/player/model/army_data.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "game/shop/dialog/shop_dialog.h"
#include "game/shop/widgets/discount_item.h"
#include "support/expected_error.h"
#include "support/local_server.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "support/test_java.h"
#include "ui/dialogs/buy_success_message_box.h"
#include "ui/dialogs/consume_boxes.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/rect_notify_button.h"
#include "ui/widgets/rect_text_button.h"

namespace vh::test {
namespace {

std::map<int, int> stakeOf(WarResultDialog& result) {
    std::map<int, int> stake;
    for (const auto& reward : result.getResult().rewards) {
        stake[reward->itemTypeId] = reward->getCount();
    }
    return stake;
}

/// The developer's offline battle, from the test screen that stands in the login's place, at its
/// preparation.
PvpFightController& startTheDevelopersBattle(GameDriver& game) {
    native::startOnDeveloperScreen();
    game.launch();
    game.waitFor<TestLayer>();
    game.tap(game.find<TestLayer>()->getBattleButton());
    return awaitPreparation<PvpFightController>(game);
}

TEST(Journey, DeveloperScreens) {
    GameDriver game;
    game.startServer("veteran").keepRequests();
    native::startOnDeveloperScreen();
    game.launch();
    game.waitFor<TestLayer>();
    EXPECT_TRUE(game.network().requests().empty()) << "the test screen sends nothing";

    // The bench of builder-made boxes, and back.
    game.tapText("Test auto ui");
    game.waitFor<TestAutoLayer>();
    EXPECT_EQ(game.findAll<RectTextButton>().size(), 3u);
    game.tapText("test message box");
    auto* box = game.waitFor<TestAutoMessageBox>();
    EXPECT_TRUE(game.find<DiscountItem>(box));
    game.tap(box->getOkButton());
    game.waitForText("i am ok button!!");
    game.tap(box->getCloseBtn());
    game.waitUntilGone<TestAutoMessageBox>();
    game.tapText("test solider update");
    game.tap(game.waitFor<SoliderUpdateInfoMessageBox>()->getCloseBtn());
    game.waitUntilGone<SoliderUpdateInfoMessageBox>();
    game.tapText("Test auto dialog");
    auto* rating = game.waitFor<RateView>();
    EXPECT_TRUE(game.showsText("something"));
    EXPECT_TRUE(game.showsText("nothing"));
    EXPECT_TRUE(engine::UserDefaults::instance().getBool("isRated"));
    game.tap(rating->getCloseBtn());
    game.waitUntilGone<RateView>();
    // The bench's own close button, not one of its captioned buttons.
    const auto images = game.findAll<engine::MenuItemImage>();
    const auto close = std::ranges::find_if(
        images, [](engine::Node* item) { return !dynamic_cast<RectTextButton*>(item); });
    ASSERT_NE(close, images.end());
    game.tap(*close);
    game.waitFor<TestLayer>();
    EXPECT_TRUE(game.network().requests().empty()) << "nor does the bench";

    // Only the server that keeps the port finds the local one.
    game.tap(game.find<engine::EditBox>());
    game.type("42abc\n");
    game.tapText("Release (port kept)");
    waitForScene(game, SceneType::Camp);
    EXPECT_EQ(engine::UserDefaults::instance().getInt("test_manual_playId"), 42);
    const Json::Value arrived = game.server().takeRequests();
    ASSERT_FALSE(arrived.empty());
    EXPECT_EQ(arrived[0]["body"]["req_code"], "GetUnixTimestamp");
}

TEST(Journey, DeveloperBattleNeedsNoServer) {
    GameDriver game;
    PvpFightController& fight = startTheDevelopersBattle(game);
    EXPECT_TRUE(player().standaloneMode);
    EXPECT_EQ(player().getArmyData()->armyUnits.at(ClassType::pikeman_none), 5000);

    // The tidy button opens the developer's set-up: formation 1 takes the right side.
    openSetup(game, fight);
    chooseFormation(game, Side::Right, 1);
    const auto formation = ConfigsManager::sharedInstance().getBattleLayoutByformationId(1);
    ASSERT_TRUE(formation);
    EXPECT_EQ(cellsOf(fight.getEnemyArmy().getArmyInfo()->getDataNowall()),
              cellsOf(formation->getArmyInfo()->getDataNowall()));

    // A hero's attribute, set by hand: formation 1 on the left brings its hero onto the field.
    openSetup(game, fight);
    chooseFormation(game, Side::Left, 1);
    TestDialog& setup = openSetup(game, fight);
    const auto heroes = fight.getOwnArmy().getAllUnits();
    const auto found =
        std::ranges::find_if(heroes, [](const Unit* unit) { return unit->isHero(); });
    ASSERT_NE(found, heroes.end()) << "formation 1 has a hero";
    Unit* hero = *found;
    game.tapText(std::to_string(hero->getClassType()->id()) + " " +
                 std::to_string(hero->getInfo().left) + " " +
                 std::to_string(hero->getInfo().bottom));
    auto* heroDialog = game.waitFor<TestHeroDialog>();
    game.waitUntil([heroDialog] { return heroDialog->getState() == MyWidgetLayer::State::Normal; });
    const auto heroBoxes = game.findAll<engine::EditBox>(heroDialog);
    ASSERT_GE(heroBoxes.size(), 3u);
    game.tap(heroBoxes[1]);
    game.type("3\n");
    game.tap(heroBoxes[2]);
    game.type("50\n");
    // The attributes' "modify" lies under their key's box; the spells' has the same caption.
    game.tap(heroBoxes[1]->convertToWorldSpace({50, -35}));
    const auto& attributes = static_cast<const HeroInfo&>(hero->getInfo()).equipAttrs;
    ASSERT_TRUE(attributes.contains(3));
    EXPECT_EQ(attributes.at(3), 50);
    game.tap(heroDialog->getCloseBtn());
    game.waitUntilGone<TestHeroDialog>();
    game.tap(setup.getCloseBtn());
    game.waitUntilGone<TestDialog>();

    // Won, with the stars of the enemy hero and of half his army: no server tells the result,
    // which shows the stakes that the fight starts with and the stars that the battle showed.
    startBattle(game, fight);
    for (Unit* unit : fight.getEnemyArmy().getAliveUnits()) unit->toDead();
    breakWall(game, fight.getEnemyArmy());
    WarResultDialog& result = awaitResult(game);
    game.screenshot("developer/offline_battle_won");
    EXPECT_EQ(fight.getPvpRate(), 2);
    EXPECT_EQ(result.getResult().rate, 2);
    EXPECT_EQ(stakeOf(result), (std::map<int, int>{{Reward::kCoin, 10},
                                                   {Reward::kZeus, 10},
                                                   {Reward::kMedal, 10},
                                                   {Reward::kSoldierSoul, 0}}));
    // Its finish starts the next one.
    game.tap(result.getConfirmBtn());
    game.waitUntil([&fight] { return PvpFightController::current() != &fight; }, "a new fight");

    // Given up once it has begun: the same stakes, lost.
    auto& next = awaitPreparation<PvpFightController>(game);
    startBattle(game, next);
    game.tap(next.getCloseButton());
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    WarResultDialog& lost = awaitResult(game);
    EXPECT_EQ(lost.getResult().rate, 0);
    EXPECT_EQ(stakeOf(lost), (std::map<int, int>{{Reward::kCoin, -10},
                                                 {Reward::kZeus, -10},
                                                 {Reward::kMedal, -10},
                                                 {Reward::kSoldierSoul, 0}}));
    EXPECT_TRUE(game.network().requests().empty());
}

TEST(Journey, TheDeveloperBattlesShopPaysWithoutAServer) {
    GameDriver game;
    game.startServer("veteran");
    PvpFightController& fight = startTheDevelopersBattle(game);
    const int nightmares = player().getArmyData()->armyUnits.at(ClassType::nightmare_none);

    // The smallest pack, in the store that needs no server, once cancelled and once paid.
    game.tap(fight.getPrepareUI()->getDanjiShop());
    auto* shop = game.waitFor<ShopDialog>();
    for (const auto outcome :
         {shell::PretendStore::Outcome::Cancel, shell::PretendStore::Outcome::Pay}) {
        game.java().store().setOutcome(outcome);
        game.wait(1);
        shop->setZeusTabOffsetToIndex(1);
        game.tap(shop->getPurchaseButton());
        game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); }, "no overlay");
    }
    EXPECT_EQ(game.java().count("miguPurchaseByProductId"), 2);
    EXPECT_EQ(player().getZeus(), 200);
    EXPECT_EQ(player().getArmyData()->armyUnits.at(ClassType::nightmare_none), nightmares + 50);

    // Coins for diamonds, which the purse first grows to hold.
    shop->setZeusTabOffsetToIndex(9);
    game.wait(1);
    game.tap(shop->getPurchaseButton());
    game.tap(game.waitFor<ConsumeMessage2Box>()->getButtonOk());
    game.waitUntilGone<ConsumeMessage2Box>();
    game.tap(shop->getPurchaseButton());
    game.tap(game.waitFor<ConsumeMessageBox>()->getButtonOk());
    game.tap(game.waitFor<BuySuccessMessageBox>()->getButtonOk());
    game.waitUntil([] { return player().getCoin() > 0; }, "the coins");
    EXPECT_LT(player().getZeus(), 100);

    // The shop closes, and nothing went to a server that knows no such player.
    game.backKey();
    game.waitUntilGone<ShopDialog>();
    EXPECT_TRUE(game.network().requests().empty())
        << testing::PrintToString(game.network().names());
    EXPECT_TRUE(fight.getPrepareUI());
}

TEST(Journey, QuittingTheDeveloperBattleStartsItAgainAndALogoutEndsIt) {
    GameDriver game;
    game.startServer("veteran");
    PvpFightController& fight = startTheDevelopersBattle(game);

    // Given up before the drum: no server holds a stake for it, so the next one is set up.
    game.tap(fight.getCloseButton());
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    game.waitUntil([&fight] { return PvpFightController::current() != &fight; }, "a new fight");
    awaitPreparation<PvpFightController>(game);
    EXPECT_TRUE(game.network().requests().empty());
    EXPECT_EQ(SceneManager::sharedManager()->getCurrentSceneType(), SceneType::Fight);

    // The account that logs in next plays as himself, at his own level.
    SceneManager::sharedManager()->runScene(SceneType::Login);
    waitForScene(game, SceneType::Camp);
    EXPECT_FALSE(player().standaloneMode);
    const Json::Value login = game.network().last("AccountLogin").reply;
    EXPECT_EQ(player().getLevel(), login["hero"]["level"].asInt());
    EXPECT_NE(player().getLevel(), 40);
}

}  // namespace
}  // namespace vh::test
