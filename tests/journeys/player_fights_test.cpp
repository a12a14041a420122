#include <gtest/gtest.h>

#include <algorithm>

#include "battle/units/unit_army.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "engine/text/label.h"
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
#include "game/fight/league/league_fight_controller.h"
#include "game/fight/map_fights.h"
#include "game/fight/pvp/pvp_fight_controller.h"
#include "game/fight/replay/replay_controller.h"
#include "game/heroes/spells/hero_spell_grid.h"
#include "game/heroes/spells/hero_spell_put_on_view.h"
#include "game/heroes/spells/select_spell_item.h"
#include "game/hud/my_item_ui.h"
#include "game/hud/my_pop_view.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/league/war/league_war_info.h"
#include "game/league/war/league_war_situation.h"
#include "game/map/model/map_helper.h"
#include "game/map_ui/menu/league_war_vs_board.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/objects/pumpkin_task_dialog.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/last_pvp_info_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "support/local_server.h"
#include "support/scene_stand_ins.h"
#include "support/second_player.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/rect_button.h"
#include "ui/widgets/rect_notify_button.h"
#include "util/hstring.h"
#include "util/json_util.h"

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

/// The first camp of the player's league on the war map.
constexpr int kOwnCamps = 500;

/// The enemy camps of the war map that can still be attacked.
std::vector<int> openEnemyCamps() {
    std::vector<int> open;
    for (const auto& item : board().getItems()) {
        if (item->getItemType() == MapItemType::enemycamp && openCampDefender(item->getID()) > 0) {
            open.push_back(item->getID());
        }
    }
    return open;
}

MapItemWithType& campOnBoard(int camp) {
    for (const auto& item : board().getItems()) {
        if (item->getID() == camp) return *item;
    }
    throw std::runtime_error("the war map has no camp " + std::to_string(camp));
}

// The war needs a player whose league is at war, which the server seeds as an account of its own;
// the raider above belongs to no league, so the war is a journey of its own.
TEST(Journey, PlayerFightsInTheLeagueWar) {
    GameDriver game;
    logIn(game, {.account = "at_war"});
    LeagueWarDataManage& war = *LeagueWarDataManage::sharedManager();
    ASSERT_EQ(war.getState(), LeagueWarState::War);
    travelTo(game, MapHelper::kLeagueWarTag);
    awaitMap(game);
    const std::vector<int> open = openEnemyCamps();
    ASSERT_GE(open.size(), 2u) << "the other league holds camps that are still open";
    const int defender = openCampDefender(open[0]);
    auto* score = game.waitFor<LeagueWarVsBoard>();
    const auto shown = [&score](const char* name) {
        return score->member<engine::Label>(name)->getString();
    };
    const auto starsShown = [&war] {
        return HString::format("%d/%d", war.getStars(), 3 * war.getMyselfMemeberCount());
    };
    EXPECT_EQ(shown("left_process_value"), starsShown());
    EXPECT_TRUE(game.showsTextContaining(":0/2", score));

    // Another member of the league strikes the second camp's defender first.
    int ally = 0;
    for (int camp = kOwnCamps; camp < kOwnCamps + 20 && ally == 0; ++camp) {
        const auto member = war.getLeagueMapItemData(camp);
        if (member && member->playerId != player().getPlayerId()) ally = member->playerId;
    }
    ASSERT_GT(ally, 0);
    Json::Value lock;
    lock[std::to_string(leagues().getMyLeagueId())]["war"]["locks"]
        [std::to_string(openCampDefender(open[1]))] =
            JsonUtil::object({{"by", ally}, {"until", 2'000'000'000}});
    game.server().world("leagues", lock);

    // The hero walks up to the first camp, and the drum asks for its defender.
    const int stars = war.getStars();
    approach(game, campOnBoard(open[0]));
    auto* fight = &awaitPreparation<LeagueFightController>(game);
    // The camp's holder defends it with his hero and the troops that he left there.
    const UnitArmy& defenders = fight->getEnemyArmy();
    EXPECT_NE(defenders.getHero(), nullptr);
    EXPECT_TRUE(std::ranges::any_of(defenders.getAllUnits(), &Unit::isUnit));
    startBattle(game, *fight);
    EXPECT_EQ(game.network().last("LBLockPlayerToBattle").body["opp_id"], defender);
    breakWall(game, fight->getEnemyArmy());
    game.tap(awaitResult(game).getConfirmBtn());
    const Json::Value result = game.network().last("MapBattleResult").body;
    EXPECT_EQ(result["enemy_id"], defender);
    EXPECT_GE(result["star"].asInt(), 1);
    EXPECT_EQ(result["round"], 1);
    // The league can watch it again.
    const Json::Value fights =
        game.server().world("leagues")[std::to_string(leagues().getMyLeagueId())]["war"]["fights"];
    ASSERT_TRUE(fights.isArray() && !fights.empty());
    EXPECT_EQ(fights[fights.size() - 1]["record"], result["record"]);

    // Back on the war map the board counts the stars and the attack.
    awaitMap(game);
    EXPECT_GT(war.getStars(), stars);
    score = game.waitFor<LeagueWarVsBoard>();
    EXPECT_EQ(shown("left_process_value"), starsShown());
    EXPECT_TRUE(game.showsTextContaining(":1/2", score));

    // The second camp's defender is under attack already: the drum starts nothing.
    approach(game, campOnBoard(open[1]));
    fight = &awaitPreparation<LeagueFightController>(game);
    game.tap(fight->getPrepareUI()->getConfirmLayout());
    game.waitForKey("league_war_lockByOther");
    EXPECT_EQ(fight->getBattleManager()->getState(), BattleState::NotStarted);
}

/// The records of the war's fights, from the war map's situation tab; it replays the one of that
/// row, and leaves its result dialog showing.
Json::Value replayWarFight(GameDriver& game, int row) {
    auto* menu = dynamic_cast<PvEMapMenu*>(MapMenu::_currentMapMenu.get());
    if (!menu) throw std::runtime_error("the war map's menu is not showing");
    game.tap(menu->getGoToWarBtn());
    auto* info = game.waitFor<LeagueWarInfo>();
    const Json::Value records = game.waitForRequest("LBStat").reply["data"]["records"];
    game.waitUntil([info] { return info->getState() == MyWidgetLayer::State::Normal; });
    game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); }, "the overlay");
    auto* situation = game.find<LeagueWarTabSituation>(info);
    LeagueWarSituationItem* fight = situation ? situation->getList()->viewAt(row) : nullptr;
    if (!fight) throw std::runtime_error("the situation tab has no row " + std::to_string(row));

    game.network().forgetRequests();
    game.tapKey("replay", fight);
    const Json::Value reply = game.waitForRequest("LBRecord").reply;
    EXPECT_EQ(reply["data"]["code"], 0) << "row " << row;
    waitForScene(game, SceneType::Replay);
    game.tap(game.find<RectButton>());
    return records;
}

// The fights of the league war that the townsfolk fought before the player came each play from
// the war's fights, and end as the row says: the attacker wins when he took a star.
TEST(Journey, EveryFightOfTheLeagueWarReplays) {
    GameDriver game;
    logIn(game, {.account = "at_war"});
    travelTo(game, MapHelper::kLeagueWarTag);
    awaitMap(game);

    for (int row = 0;; ++row) {
        const Json::Value records = replayWarFight(game, row);
        ASSERT_GE(records.size(), 3u);
        if (row == 0) {
            game.wait(6);
            game.screenshot("league/war_replay");
        }
        WarResultDialog& replayed = awaitResult(game, 120);
        game.screenshot(HString::format("league/war_replayed_%d", row));
        EXPECT_EQ(game.find<ReplayController>()->getBattleManager()->isLeftWin(),
                  records[row]["star"].asInt() > 0)
            << "row " << row;
        game.tap(replayed.getConfirmBtn());
        awaitMap(game);
        if (row + 1 == static_cast<int>(records.size())) break;
    }
}

// The townsfolk fight the first rounds of a war by themselves when its phase is first asked for.
// An attacker of the other league who has never saved a formation has no army: he loses, the war
// goes on for everyone, and the league watches his fight as it went.
TEST(Journey, ALeagueWarAttackerWithoutAFormationLoses) {
    GameDriver game;
    logIn(game, {.account = "at_war"});
    LocalGameServer& server = game.server();
    SecondPlayer newcomer(server, "newcomer");
    const std::string ours = std::to_string(leagues().getMyLeagueId());
    const Json::Value seeded = server.world("leagues")[ours]["war"];
    const int theirs = seeded["opponent"].asInt();
    const Json::Value fighters = newcomer.send(
        "LBMembers", JsonUtil::object({{"league_id", theirs}}))["data"]["members_battled"];
    ASSERT_GE(fighters.size(), 3u);

    // Before the war, he leaves for the other league, where he stands second by his medals.
    server.world("leagues", JsonUtil::parse(R"({")" + ours + R"(": {"war": null}})").value());
    newcomer.send("LeaveLeague");
    server.world(
        "leagues",
        JsonUtil::parse(R"({")" + std::to_string(theirs) + R"(": {"need_admit": 0}})").value());
    newcomer.send("JoinLeague", JsonUtil::object({{"league_id", theirs}}));
    Json::Value account;
    account["hero"]["formation"] = Json::arrayValue;
    account["player_info"]["medal"] = fighters[1]["medal"].asInt() + 1;
    ASSERT_LT(account["player_info"]["medal"].asInt(), fighters[0]["medal"].asInt());
    server.patchAccount(newcomer.playerId(), account);
    Json::Value fresh;
    fresh[ours]["war"]["applied_at"] = seeded["applied_at"];
    server.world("leagues", fresh);

    logInAgain(game);
    LeagueWarDataManage& war = *LeagueWarDataManage::sharedManager();
    EXPECT_EQ(war.getState(), LeagueWarState::War);
    const Json::Value stored = server.world("leagues")[ours]["war"];
    ASSERT_EQ(stored["opp_roster"][1], newcomer.playerId());
    const Json::Value& fight = stored["fights"][1];
    EXPECT_EQ(fight["attacker_id"], newcomer.playerId());
    EXPECT_EQ(fight["is_win"], 1) << "our camp held";
    EXPECT_EQ(fight["star"], 0);

    game.network().forgetRequests();
    war.c2s_getNewMapInfomation(false);
    EXPECT_EQ(game.waitForRequest("LBGetMap").reply["ack_code"], 0);

    travelTo(game, MapHelper::kLeagueWarTag);
    awaitMap(game);
    replayWarFight(game, 1);
    awaitResult(game, 120);
    EXPECT_FALSE(game.find<ReplayController>()->getBattleManager()->isLeftWin());
}

}  // namespace
}  // namespace vh::test
