#include <gtest/gtest.h>

#include <algorithm>

#include "battle/units/unit_army.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/battle_ui/formations/layout_save_dialog.h"
#include "game/battle_ui/formations/set_equip_choose_box.h"
#include "game/battle_ui/formations/set_equip_item.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/battle_ui/pvp/mult_pvp_continue_dialog.h"
#include "game/battle_ui/tidy/change_spell_item.h"
#include "game/battle_ui/tidy/war_pre_tidy_dialog.h"
#include "game/camp/camp_stage.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/scene/camp_scene.h"
#include "game/fight/map_fights.h"
#include "game/fight/pvp/pvp_fight_controller.h"
#include "game/heroes/spells/hero_spell_grid.h"
#include "game/heroes/spells/hero_spell_put_on_view.h"
#include "game/heroes/spells/select_spell_item.h"
#include "game/hud/my_item_ui.h"
#include "game/hud/my_pop_view.h"
#include "game/map_ui/objects/pumpkin_task_dialog.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/last_pvp_info_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "support/scene_stand_ins.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/widgets/rect_button.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh::test {
namespace {

/// A level above the beginners', who lose no troops, and too few coins for the search.
constexpr const char* kRaider = R"({"hero": {"level": 16}, "player_info": {"money": 30}})";

void openChooser(GameDriver& game) {
    game.tap(CampUI::current()->getFightButton());
    game.tap(game.waitFor<GoToFightDialog>()->getNodeByName("pvp_node"));
}

/// All three stars: the enemy hero and all of the population fall, and the own hero stands.
void winRound(GameDriver& game, PvpFightController& fight) {
    startBattle(game, fight);
    const UnitList enemies = fight.getEnemyArmy().getAliveUnits();
    for (Unit* unit : enemies) unit->toDead();
    breakWall(game, fight.getEnemyArmy());
}

void wearASpell(GameDriver& game, PvpFightController& fight) {
    game.tap(fight.getPrepareUI()->getPreWarTidyButton());
    auto* tidy = game.waitFor<WarPreTidyDialog>();
    game.waitUntil([tidy] { return tidy->getState() == MyWidgetLayer::State::Normal; });

    game.tap(&tidy->getSpellPage()->getPutOnView().slot(0));
    auto* chooser = game.waitFor<MyPopView>();
    game.wait(0.5f);
    // Against a player no scroll is offered: the second worn spell moves into the first slot.
    game.tap(chooser->getSelectGrid()->viewAt(1));
    game.waitUntilGone<MyPopView>();
    tidy->closeCallback();
    game.waitUntilGone<WarPreTidyDialog>();
    EXPECT_EQ(game.waitForRequest("CommitSpellOps").reply["ack_code"], 0);
}

void loadFirstSet(GameDriver& game, PvpFightController& fight) {
    game.tap(fight.getPrepareUI()->getSaveButton());
    auto* dialog = game.waitFor<LayoutSaveDialog>();
    game.wait(0.5f);
    game.tapKey("war_ui_setEquip", dialog);
    game.wait(0.5f);
    std::vector<SetEquipItem*> rows = game.findAll<SetEquipItem>(dialog);
    std::ranges::sort(rows, [](const SetEquipItem* a, const SetEquipItem* b) {
        return a->convertToWorldSpace({}).y > b->convertToWorldSpace({}).y;
    });
    game.tap(game.findAll<MyItemUI>(rows.front()).front());
    auto* box = game.waitFor<SetEquipChooseEquipMessageBox>();
    game.wait(0.5f);
    game.tap(game.findAll<MyItemUI>(box).front());
    game.tap(box->getButtonOk());
    game.waitUntilGone<SetEquipChooseEquipMessageBox>();

    game.network().forgetRequests();
    game.tapKey("setEquip_load", rows.front());
    game.waitUntilGone<LayoutSaveDialog>();
    game.waitForRequest("CommitEquipOps");
    game.wait(1);
    EXPECT_EQ(game.network().count("CommitEquipOps"), 1);
}

MultPVPContinueDialog& awaitDecision(GameDriver& game) {
    auto* dialog = game.waitFor<MultPVPContinueDialog>(30);
    game.waitUntil([dialog] { return dialog->getState() == MyWidgetLayer::State::Normal; });
    return *dialog;
}

TEST(Journey, PlayerFights) {
    GameDriver game;
    logIn(game, {.patch = kRaider});
    const int zeus = player().getZeus();
    blackboard().putValue(MyProtocal::kCampPage, CampPage::kArmy);
    enterCamp(game);
    game.wait(1.5f);

    // The search costs 200, which the coins cannot pay: two zeus make up for them.
    openChooser(game);
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    game.waitForKey("search_match");
    PvpFightController* fight = &awaitPreparation<PvpFightController>(game);
    const Json::Value search = game.network().last("GetPVP").body;
    EXPECT_EQ(search["cost_money"], 200);
    EXPECT_EQ(search["player_money"], 30);
    EXPECT_EQ(search["player_zeus"], zeus - 2);
    EXPECT_EQ(search["firstblood"], 0);
    const Json::Value opponent = game.network().last("GetPVP").reply["enemy_id"];

    // A spell is worn in the tidy dialog, and set 1 is put on.
    wearASpell(game, *fight);
    loadFirstSet(game, *fight);

    winRound(game, *fight);
    MultPVPContinueDialog* decision = &awaitDecision(game);
    const Json::Value result = game.network().last("PVPResult").body;
    EXPECT_EQ(result["star"], 3);
    EXPECT_TRUE(result["record"].isObject());
    EXPECT_EQ(result["enemy_id"], opponent);
    EXPECT_TRUE(result.isMember("soldiers_killed"));
    EXPECT_TRUE(game.showsKey("pvp_1"));
    EXPECT_TRUE(game.showsText("X1"));
    EXPECT_TRUE(game.showsTextContaining("120%"));

    // On to the next camp, which is won too; then the stake goes home.
    game.tap(decision->widget("continue_fight_btn"));
    EXPECT_EQ(game.waitForRequest("PVPContinue").reply["ack_code"], 53);
    fight = &awaitPreparation<PvpFightController>(game);
    EXPECT_EQ(fight->getRound(), 1);
    // The next opponent's troops march in before the drum can be struck.
    game.wait(3);
    winRound(game, *fight);
    decision = &awaitDecision(game);
    const int stake =
        game.network().last("PVPResult").reply["continue_info"]["existing_money"].asInt();

    game.tap(decision->widget("take_reward_btn"));
    EXPECT_EQ(game.waitForRequest("PVPNotContinue").body["add_money"], stake);
    game.tap(awaitResult(game).getConfirmBtn());
    waitForScene(game, SceneType::Camp);
    game.waitUntil([] { return CampScene::current() && campLayer().getCurPage() == 2; },
                   "the camp's second page");
    EXPECT_EQ(player().getPvpInfoData()->state, LastPvpInfoData::State::Idle);

    // A run that was left at its decision comes back to it.
    game.network().forgetRequests();
    openChooser(game);
    fight = &awaitPreparation<PvpFightController>(game);
    winRound(game, *fight);
    awaitDecision(game);
    logInAgain(game);
    EXPECT_EQ(player().getPvpInfoData()->state, LastPvpInfoData::State::Won);
    enterCamp(game);
    game.wait(1.5f);
    openChooser(game);
    decision = &awaitDecision(game);

    // Fighting on, and then turning back before that round has begun, keeps what was won.
    game.tap(decision->widget("continue_fight_btn"));
    fight = &awaitPreparation<PvpFightController>(game);
    game.wait(3);
    game.tap(fight->getCloseButton());
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    game.waitForRequest("QuitPVP");
    waitForScene(game, SceneType::Camp);

    // On map 6 the task giver's fight: given up first, which offers it again, and then won.
    walkUpToOnMap(game, 6, MapItemType::pumpkin_task);
    game.waitFor<PumpkinTaskDialog>();
    TaskFightController* task = &startTheTask(game);
    startBattle(game, *task);
    game.tap(task->getCloseButton());
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    WarResultDialog* outcome = &awaitResult(game);
    ASSERT_TRUE(outcome->getRestartBtn()->isVisible());
    game.tap(outcome->getRestartBtn());
    game.waitUntil([task] { return WarController::getCurrentWarController() != task; },
                   "the task to start again");
    task = &awaitPreparation<TaskFightController>(game);
    outcome = &winTheTask(game, *task);
    const Json::Value report = game.network().last("TaskBattleResult").body;
    EXPECT_EQ(report["round"], 1);
    EXPECT_FALSE(report.isMember("record"));
    EXPECT_FALSE(outcome->getRestartBtn()->isVisible());
    game.tap(outcome->getConfirmBtn());
    waitForScene(game, SceneType::Map);
}

}  // namespace
}  // namespace vh::test
