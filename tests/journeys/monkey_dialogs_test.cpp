#include <gtest/gtest.h>

#include <iostream>
#include <optional>

#include "assets/strings/localized_string.h"
#include "battle/headless/headless_battle.h"
#include "config/configs_manager.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/camp/camp_stage.h"
#include "game/fight/map_fights.h"
#include "game/guide/model/missions/map_task_manager.h"
#include "game/hud/business_dialog.h"
#include "game/map/cards/card_dialog.h"
#include "game/map/cards/card_item.h"
#include "game/map/cards/pickup_card_dialog.h"
#include "game/map/model/map_helper.h"
#include "game/map_ui/barrack/barrack_dialog.h"
#include "game/map_ui/boss_rush/map_bossrush_info_dialog.h"
#include "game/map_ui/boxes/map_buff_message_box.h"
#include "game/map_ui/level/level_dialog.h"
#include "game/map_ui/level/level_reward.h"
#include "game/map_ui/menu_fixture.h"
#include "game/map_ui/missions/map_task_result.h"
#include "game/map_ui/objects/pumpkin_task_dialog.h"
#include "game/map_ui/walk/map_power_boxes.h"
#include "game/map_ui/walk/walk_panel.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/play_info_data.h"
#include "journeys/random_player.h"
#include "support/expected_error.h"
#include "ui/dialogs/my_message_box.h"

// The monkey of random_player.h, let loose in the dialogs that it seldom finds by itself. Each
// start opens one the way the game does, and the monkey goes on from there.
//
// To play a seed again, or longer: VH_MONKEY_SEED=7 VH_MONKEY_EVENTS=5000 journeys_tests
// --gtest_filter='*MonkeyInDialogs*Cards'

namespace vh::test {
namespace {

void walkUpTo(GameDriver& game, int mapId, const MapItemType* kind) {
    logIn(game);
    walkUpToOnMap(game, mapId, kind);
}

CardDialog& dealCards(GameDriver& game) {
    walkUpTo(game, 5, MapItemType::pickup_card);
    CardDialog& dialog = *game.waitFor<CardDialog>();
    game.waitUntil([&] { return dialog.getPhase() == CardDialog::Phase::Showing; }, "the deal");
    return dialog;
}

void turnACard(GameDriver& game) {
    CardDialog& dialog = dealCards(game);
    const auto tapCard = [&](int place) {
        game.tap(dialog.getCards()[place]->convertToWorldSpace({}));
    };
    tapCard(0);
    game.waitUntil([&] { return dialog.getPhase() == CardDialog::Phase::Picking; }, "the shuffle");
    tapCard(2);
    game.waitFor<PickupCardDialog>();
}

/// The level dialog that a fight won on the map brings.
LevelDialog& gainALevel(GameDriver& game) {
    MapLayer& layer = enterMap(game);
    blackboard().putValue(MyProtocal::kFightUpLevelCount, 1);
    layer.fadeMenuOut();
    layer.checkLevel();
    return *game.waitFor<LevelDialog>();
}

void presentTheNewTroops(GameDriver& game) {
    gainALevel(game);
    while (!game.find<LevelReward>()) {
        game.wait(1);
        game.tap({480, 600});
    }
}

/// A dialog with a purse, as the shops derive it.
class Purse : public BusinessDialog {
private:
    std::string getTitleText() const override { return "Spoils"; }

    WidgetLayout* createRootWidget() override {
        WidgetLayout* root = loadLayout("confirmbox_big");
        widgets_["titleText"] = widgets_["titile"];
        WidgetLayout* panel = WidgetLayout::create();
        panel->setPosition(root->getWidth() - 402, root->getHeight() - 62);
        root->addChild(panel);
        widgets_["resourcePanel"] = panel;
        return root;
    }
};

void winTheMap(GameDriver& game) {
    logIn(game, {.account = "new"});
    MapLayer& layer = showMap(game);
    MapTaskManager::getInstance()->addValue(1, MapTaskType::FinishMap, 1);
    layer.showWin();
    game.waitFor<MapTaskResult>();
}

void askForPoints(GameDriver& game) {
    enterMap(game);
    points().setPower(static_cast<float>(points().getMaxPower() - 37));
    game.tap(menu().getWalkPanel()->getNodeIcon());
    game.waitFor<MapPowerShareMsgbox>();
}

/// A replay of a fight between two formations, which returns to the camp.
void watchAReplay(GameDriver& game) {
    logIn(game);
    enterCamp(game);
    const auto army = [](int id) {
        return ConfigsManager::sharedInstance().getBattleLayoutByformationId(id)->getArmyInfo();
    };
    HeadlessBattle fight;
    fight.startFight(*army(5), *army(3));
    while (!fight.getManager().isOver()) fight.runSteps(1);

    blackboard().putValue(MyProtocal::kAttach, fight.getManager().getReplayJson());
    blackboard().putValue(MyProtocal::kFightWinOrLost, fight.getManager().isLeftWin());
    blackboard().putValue(MyProtocal::kScene, SceneType::Camp);
    SceneManager::sharedManager()->runScene(SceneType::Replay);
    waitForScene(game, SceneType::Replay);
}

/// The loader of the fights that are played with no server, from the camp.
void loadAlone(GameDriver& game) {
    logIn(game);
    enterCamp(game);
    SceneManager::sharedManager()->runScene(SceneType::StandAloneLoad);
    waitForScene(game, SceneType::StandAloneLoad);
}

struct DialogStart {
    const char* name;
    void (*open)(GameDriver& game);
    /// Whether the start leads to a fight of a kind that nothing runs yet. The fight scene logs
    /// that, and turns back.
    bool reachesUnbuiltFights = false;
};

void PrintTo(const DialogStart& start, std::ostream* out) {
    *out << start.name;
}

const DialogStart kStarts[] = {
    {"Barrack",
     [](GameDriver& game) {
         walkUpTo(game, 2, MapItemType::barrack);
         game.waitFor<BarrackDialog>();
     }},
    {"Cards", [](GameDriver& game) { dealCards(game); }},
    {"CardPickup", turnACard},
    {"LevelUp", [](GameDriver& game) { gainALevel(game); }},
    {"LevelReward", presentTheNewTroops},
    {"Business",
     [](GameDriver& game) {
         logIn(game);
         enterCamp(game);
         openDialog<Purse>();
     }},
    {"PumpkinTask",
     [](GameDriver& game) {
         walkUpTo(game, 6, MapItemType::pumpkin_task);
         game.waitFor<PumpkinTaskDialog>();
     },
     true},
    {"BossRushInfo",
     [](GameDriver& game) {
         walkUpTo(game, MapHelper::kMapWorldBossTag, MapItemType::information);
         game.waitFor<MapBossrushInfoDialog>();
     }},
    {"MapTaskResult", winTheMap},
    {"Blessing",
     [](GameDriver& game) {
         enterMap(game);
         MapBuffMessageBox::showMessage(StateBuff::kMoreExp, 1800);
     }},
    {"Healers",
     [](GameDriver& game) {
         enterMap(game);
         MapPowerHealthMsgBox::showMessage(12, 3, 0, tr("move_points"), {});
     }},
    {"PowerRefill", askForPoints},
    {"Replay", watchAReplay},
    {"StandAloneLoading", loadAlone, true},
};

class MonkeyInDialogs : public testing::TestWithParam<DialogStart> {};

TEST_P(MonkeyInDialogs, LeavesTheGamePlayable) {
    const DialogStart& start = GetParam();
    const unsigned seed = fromEnvironment("VH_MONKEY_SEED", 1);
    const int events = fromEnvironment("VH_MONKEY_EVENTS", 100);
    std::cerr << "Monkey: seed " << seed << ", " << events << " events from the " << start.name
              << std::endl;
    SCOPED_TRACE("VH_MONKEY_SEED=" + std::to_string(seed));

    GameDriver game;
    std::optional<ToleratedError> unbuilt;
    if (start.reachesUnbuiltFights) unbuilt.emplace("nothing runs this type of fight");
    start.open(game);
    playMonkey(game, seed, events);
}

INSTANTIATE_TEST_SUITE_P(Journey, MonkeyInDialogs, testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh::test
