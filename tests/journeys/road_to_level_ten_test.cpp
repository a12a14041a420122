#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/sprites/sprite.h"
#include "game/battle_ui/pvp/mult_pvp_continue_dialog.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/camp/hud/camp_top_row.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_button.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/fight/map_fights.h"
#include "game/fight/model/war_info_data.h"
#include "game/fight/pvp/pvp_fight_controller.h"
#include "game/fight/task/task_fight_controller.h"
#include "game/guide/achievements/achievement_info.h"
#include "game/guide/achievements/achievement_notification.h"
#include "game/guide/model/achievement_manager.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/model/tasks/daily_task_manager.h"
#include "game/guide/model/tasks/growth_task_manager.h"
#include "game/guide/model/tasks/task_configs.h"
#include "game/guide/tasks/daily_task_item.h"
#include "game/guide/tasks/daily_task_tab_item.h"
#include "game/guide/tasks/growth_task_tab_item.h"
#include "game/guide/tasks/tasks_dialog.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/pets_tab_item.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/heroes/spells/hero_spell_dialog.h"
#include "game/heroes/spells/hero_spell_grid.h"
#include "game/heroes/spells/hero_spell_put_on_view.h"
#include "game/heroes/spells/select_spell_item.h"
#include "game/hud/my_pop_view.h"
#include "game/hud/pop_item.h"
#include "game/items/item_ids.h"
#include "game/map/board/map_ground.h"
#include "game/map/entities/map_dialogs.h"
#include "game/map/entities/map_item_for_hero_action.h"
#include "game/map/hero/map_hero_base.h"
#include "game/map/map_walks.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/pickups/map_luck_box.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/level/level_dialog.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/objects/pumpkin_task_dialog.h"
#include "game/map_ui/walk/map_power_boxes.h"
#include "game/map_ui/walk/walk_panel.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/social/mail/treasure_message_box.h"
#include "support/campaign_steps.h"
#include "support/lesson_steps.h"
#include "support/local_server.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/lists/item_grid.h"
#include "ui/widgets/my_tab_btn.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_notify_button.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

using engine::Vec2;

void arriveInCamp(GameDriver& game) {
    game.waitFor<CampLayer>(90);
    waitForScene(game, SceneType::Camp);
    game.wait(2);
}

/// Today's tasks as the server counts them: the first `count` finished.
void finishDailyTasks(GameDriver& game, int count) {
    Json::Value day = game.server().account(player().getPlayerId())["daily_tasks"];
    for (int i = 0; i < count; ++i) day["tasks"][i]["progress"] = day["tasks"][i]["total"];
    game.server().patchAccount(player().getPlayerId(), JsonUtil::object({{"daily_tasks", day}}));
}

template <class Card, class Tab>
Card& firstWaiting(Tab& tab) {
    for (int index = 0; index < tab.getList()->getCount(); ++index) {
        Card* card = tab.getList()->viewAt(index);
        if (card && card->getRewardButton()->isVisible()) return *card;
    }
    throw std::runtime_error("no card waits to be collected");
}

/// The tasks dialog from the camp's button: fresh lists, and each kind of reward collected.
void collectTheTasks(GameDriver& game, DailyTaskType& collectedDaily) {
    finishDailyTasks(game, 3);
    game.network().setHeld(true);
    game.tap(CampUI::current()->getTopRow().getTasksButton());
    auto& dialog = *game.waitFor<TasksDialog>();
    dialog.showTab(TasksDialog::Tab::Daily);
    game.waitForKey("daily_task_wait_refresh");
    game.network().setHeld(false);
    game.waitForRequest("GetCommonTasks");
    game.waitForRequest("GetDailyTasks");
    game.waitUntil([] { return !DailyTaskManager::getInstance()->isRefreshing(); }, "the list");
    game.runFrames(2);
    EXPECT_FALSE(game.showsKey("daily_task_wait_refresh"));

    dialog.showTab(TasksDialog::Tab::Growth);
    game.runFrames(2);
    game.tap(firstWaiting<GrowthTaskItem>(*dialog.getGrowthTab()).getRewardButton());
    game.waitForRequest("RewardCommonTask");

    dialog.showTab(TasksDialog::Tab::Daily);
    game.runFrames(2);
    DailyTaskItem& daily = firstWaiting<DailyTaskItem>(*dialog.getDailyTab());
    collectedDaily = daily.getTask().getType();
    game.tap(daily.getRewardButton());
    EXPECT_EQ(game.waitForRequest("CommitBagOps", 15).body["operations"][0]["op"], 27);
    game.tap(dialog.getDailyTab()->getSquare(3));
    EXPECT_EQ(game.waitForRequest("RewardDailyTask").body["grade"], 3);

    dialog.showTab(TasksDialog::Tab::Achievement);
    game.runFrames(2);
    AchieveItem* card = nullptr;
    for (int index = 0; !card; ++index) {
        ASSERT_LT(index, dialog.getAchievementTab()->getList()->getCount());
        AchieveItem* shown = dialog.getAchievementTab()->getList()->viewAt(index);
        if (shown && shown->getRewardButton()->isVisible()) card = shown;
    }
    const AchievementData& record =
        *AchievementManager::getInstance()->getAchievement(card->getType());
    game.tap(card->getRewardButton());
    game.wait(0.6f);
    EXPECT_EQ(record.getCurLevel(), 1) << "the second level shows";
    const Json::Value reward = game.waitForRequest("AchievementReward", 15).body;
    EXPECT_EQ(reward["reward_level"], 1);
    settleRequests(game);

    game.tap(dialog.getCloseBtn());
    game.waitUntilGone<TasksDialog>();
}

/// A task of the campaign from the map: the fight, its result, and back to the map.
void fightACampaignTask(GameDriver& game) {
    showMap(game);
    openOverMap(PumpkinTaskDialog::create(TaskCategory::Tutorial, 1), MenuMeanwhile::Leaves);
    // A task fight, which comes back to the map.
    TaskFightController& fight = startTheTask(game);
    game.tap(winTheTask(game, fight).getConfirmBtn());
    waitForScene(game, SceneType::Map);
}

NewbieGuideMgr& guide() {
    return *NewbieGuideMgr::SharedManager();
}

/// The camp after a new login, from what the server has kept: nothing finished is taught again.
void logInAfresh(GameDriver& game) {
    logInAgain(game);
    SceneManager::sharedManager()->runScene(SceneType::Camp);
    arriveInCamp(game);
    game.wait(3);
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_FALSE(game.find<GuidLayer>());
}

/// Says yes to the gate there, hears out what is said on the other side, and gives where the gate
/// has put the hero.
engine::Vec2 passGate(GameDriver& game, int gate, const char* firstLine,
                      const std::string& picture) {
    walkTo(game, at(gate));
    game.tap(game.waitFor<MyMessageBox>()->getButtonOk());
    game.waitForKey(firstLine, 20);
    game.wait(1);
    game.screenshot("journey/" + picture);
    skipStory(game);
    game.wait(1);
    return MapHeroBase::_currentHero->getPosition();
}

/// Lantern Marsh: its gates lead to fixed places until it is won, and its three creeps fight the
/// lent armies.
void walkLanternMarsh(GameDriver& game) {
    walk(game, tile(3, 2));
    walk(game, tile(5, 2));
    // The first gate shows the stronger troops camped beyond it.
    EXPECT_EQ(passGate(game, 521, "guide_highUnit_1_0", "lesson_gate_troops"), Vec2(1190.4f, 576));
    walk(game, tile(10, 4));
    fight(game, 514);
    for (const Vec2 point : {tile(9, 4), tile(8, 4), tile(7, 4), tile(7, 5)}) walk(game, point);
    fight(game, 512);
    // The second sends the hero on, under the last of them.
    walk(game, tile(8, 6));
    EXPECT_EQ(passGate(game, 522, "guide_highUnit_2_0", "lesson_gate_on"), tile(5, 6));
    expectTheLessonGone(game, "the gates' lesson");
    walk(game, tile(5, 7));
    fight(game, 519);
    for (const Vec2 point :
         {tile(5, 9), tile(5, 10), tile(6, 10), tile(7, 10), tile(8, 10), tile(9, 10)}) {
        walk(game, point);
    }
    fight(game, board().hitTestEnemy(tile(10, 10))->getID());
    walk(game, tile(11, 10));
    walk(game, tile(12, 10));
    ASSERT_NO_FATAL_FAILURE(battle(game, tile(13, 10), "map4"));
}

constexpr Vec2 kAside(700, 300);

/// After map 4 the camp sends the player against a rival, and then tells of the camp's defence,
/// on the way back to the map.
void fightTheFirstRival(GameDriver& game) {
    arriveInCamp(game);
    game.waitForKey("guide_10_2_1");
    game.screenshot("journey/lesson_pvp_talk");
    game.tap(kAside);
    game.waitForKey("guide_10_2_2");
    game.wait(1);
    game.tap(CampUI::current()->getFightButton());
    auto& chooser = *game.waitFor<GoToFightDialog>();
    game.wait(1);
    game.tap(chooser.getNodeByName("pvp_node"));
    EXPECT_EQ(game.waitForRequest("GetPVP").body["firstblood"], 1);

    game.waitForKey("guide_10_1");
    game.wait(1);
    game.screenshot("journey/lesson_pvp_fight");
    game.tap(kAside);
    game.wait(0.5f);
    EXPECT_TRUE(guide().isDone(GuideSlot::FirstPvp));
    EXPECT_FALSE(game.find<GuidLayer>());
    auto& fight = awaitPreparation<PvpFightController>(game);
    deploy(game, fight);
    startBattle(game, fight);
    // The rival is whoever the server has found: the walk decides the battle, so that every run
    // goes on the same way.
    for (Unit* unit : fight.getEnemyArmy().getAliveUnits()) unit->toDead();
    breakWall(game, fight.getEnemyArmy());
    auto& decision = *game.waitFor<MultPVPContinueDialog>(30);
    game.waitUntil([&] { return decision.getState() == MyWidgetLayer::State::Normal; },
                   "the offer");
    game.tap(decision.widget("take_reward_btn"));
    game.waitForRequest("PVPNotContinue");
    game.tap(awaitResult(game).getConfirmBtn());

    arriveInCamp(game);
    for (const char* line : {"guide_camp_7", "guide_camp_9"}) {
        game.waitForKey(line);
        game.wait(0.5f);
        game.tap(kAside);
    }
    game.waitForKey("guide_camp_10");
    game.wait(1);
    game.screenshot("journey/lesson_pvp_defence");
    game.tap(CampUI::current()->getLeaveButton());
    waitForScene(game, SceneType::Map);
    EXPECT_TRUE(guide().isDone(GuideSlot::PvpToCamp));
}

/// Back in the camp at level 5 the hero learns a second spell, wears it, and is sent to the map.
void learnTheSecondSpell(GameDriver& game) {
    game.tap(PvEMapMenu::current()->getBackTown());
    arriveInCamp(game);
    game.waitForKey("guide_9_3");
    game.wait(1);
    game.tap(CampUI::current()->getToggleButtons()->getButton(2)->convertToWorldSpace({}));

    game.waitForKey("guide_9_4");
    game.wait(1);
    auto& dialog = *game.find<HeroSpellDialog>();
    game.tap(dialog.getGrid()->ItemAtIndex(1));
    game.waitForKey("guide_9_5");
    game.wait(1);
    game.screenshot("journey/lesson_spells_learn");
    game.tap(PopItemBtns::current()->getButtons().front());
    game.waitForKey("guide_9_6");
    game.wait(0.5f);
    game.tap(game.find<MessageBoxBase>()->getButtonOk());

    game.waitForKey("guide_9_7");
    game.wait(1);
    game.tap(&dialog.getPutOnView().slot(1));
    game.waitForKey("guide_9_8");
    game.wait(1);
    game.tap(dialog.getPopView()->getSelectGrid()->viewAt(1));

    game.waitForKey("guide_camp_12");
    EXPECT_TRUE(player().getSpellData()->getSpellSlots().at(1));
    game.tap(CampUI::current()->getLeaveButton());
    EXPECT_EQ(game.waitForRequest("RecordGuideStep").body["step"], 6);
    EXPECT_TRUE(guide().isDone(GuideSlot::HeroSpells));
    enterMap(game, 5);
}

TEST(Journey, RoadToLevelTen) {
    GameDriver game;
    ASSERT_NO_FATAL_FAILURE(walkTheFirstThreeMaps(game));

    // After map 3 the camp calls: the third line of troops is unlocked and recruited.
    waitForScene(game, SceneType::Camp);
    ASSERT_NO_FATAL_FAILURE(playUnlockUnitLesson(game, "journey/road_unlock"));
    EXPECT_TRUE(guide().isDone(GuideSlot::UnlockUnitCamp));
    enterMap(game, 4);
    game.tap(PvEMapMenu::current()->getBackTown());
    arriveInCamp(game);
    expectTheLessonGone(game, "the unlock lesson");

    logInAfresh(game);
    EXPECT_TRUE(guide().isDone(GuideSlot::UnlockUnitCamp));

    DailyTaskType collected = -1;
    collectTheTasks(game, collected);
    fightACampaignTask(game);
    // The task's experience is level 5's.
    celebrateLevel(game);
    EXPECT_EQ(player().getLevel(), 5);

    ASSERT_NO_FATAL_FAILURE(walkLanternMarsh(game));
    travelOn(game, 5);
    ASSERT_NO_FATAL_FAILURE(fightTheFirstRival(game));
    enterMap(game, 5);
    expectTheLessonGone(game, "the defence lesson");
    ASSERT_NO_FATAL_FAILURE(learnTheSecondSpell(game));
    expectTheLessonGone(game, "the spells' lesson");

    // The road goes on from here in RoadToLevelTenFromBarrowDowns.

    // What was collected stays collected after a new login, which comes back to map 5, and no
    // lesson returns.
    SceneManager::sharedManager()->runScene(SceneType::Login);
    waitForScene(game, SceneType::Login);
    enterMap(game, 5);
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_FALSE(game.find<GuidLayer>());
    DailyTaskManager& daily = *DailyTaskManager::getInstance();
    ASSERT_NE(daily.getDailyTaskData(collected), nullptr);
    EXPECT_TRUE(daily.getDailyTaskData(collected)->getRewarded());
    EXPECT_TRUE(daily.getGradeRewards()[0].getRewarded());
}

// The rest of the road, from where the first part leaves the player.

/// The player as the first part of the road leaves him, as the server keeps it: on Barrow Downs
/// at level 6, with its lessons given and the first maps' stars won, the gift of level 6 (a helmet
/// still to identify) in the bag and the lent troops of map 4 beside his own.
constexpr const char* kAtBarrowDowns = R"({
    "hero": {"level": 6, "exp": 138, "name": "Mira"},
    "player_info": {"money": 7911, "zeus": 116},
    "world": {"map_id": 5, "common_map_id": 5, "finished": [1, 2, 3, 4], "action_points": %d},
    "soldiers": {"10": {"num_in_camp": 0, "num_in_hero": 20},
                 "20": {"num_in_camp": 0, "num_in_hero": 1},
                 "30": {"num_in_camp": 0, "num_in_hero": 1}},
    "soldiers_gift": {"10": {"num_in_camp": 0, "num_in_hero": 59},
                      "20": {"num_in_camp": 0, "num_in_hero": 6},
                      "30": {"num_in_camp": 0, "num_in_hero": 4}},
    "spells": {"1200": {"defence_state": 0, "level": 1, "state": 0},
               "1201": {"defence_state": -1, "level": 1, "state": 1},
               "1204": {"defence_state": -1, "level": 1, "state": 3}},
    "items": {"bag": {"helmet": {"item_type": 102, "level": 6, "init_level": 6, "color": 3,
        "look_id": 10, "gem": 0, "operate_state": 0, "pos_index": 13,
        "attrs": {"base": [{"id": 32, "value": 4}], "common": [{"id": 0, "value": 120}],
                  "special": [{"id": 35, "value": 5}]}}}},
    "save": {"guideTrigger": [3, 5, 7, 8, 12, 13, 14, 15, 19, 22, 23, 32], "SmithState": 1,
             "guideIsUnlockSkill": true}})";

/// A map's missions, all of them but its first, hidden one done and rewarded: three stars.
Json::Value won(int mapId) {
    Json::Value missions(Json::arrayValue);
    for (int index = 0; index < 4; ++index) {
        missions.append(JsonUtil::object({{"name", HString::format("mission_%d_%d", mapId, index)},
                                          {"completed", index > 0},
                                          {"rewarded", index > 0},
                                          {"progress", 0}}));
    }
    return JsonUtil::object({{"missions", missions}, {"star", 3}});
}

/// A hero who has walked four maps in a day has few action points left: the server gives what
/// such a day leaves, so that they run out on this map as they would in play.
constexpr int kPointsLeft = 4;

void arriveAtBarrowDowns(GameDriver& game) {
    logIn(game, {.account = "new",
                 .heroId = 2,
                 .withLessons = true,
                 .patch = HString::format(kAtBarrowDowns, kPointsLeft)});
    const int id = player().getPlayerId();
    Json::Value missions;
    for (int mapId = 1; mapId <= 4; ++mapId) missions[std::to_string(mapId)] = won(mapId);
    game.server().patchAccount(id, JsonUtil::object({{"missions", missions}}));
    // The gifts of the levels passed have been handed over.
    game.server().patchAccount(id, JsonUtil::object({{"level_bonuses", 0}}));
    game.server().patchAccount(
        id, JsonUtil::object({{"level_bonuses", Json::Value(Json::objectValue)}}));
    logInAgain(game);
    SceneManager::sharedManager()->runScene(SceneType::Map);
    enterMap(game, 5);
}

/// The hero stops with no action point left: the mascot explains, and the walk panel offers a
/// refill, which the player buys.
void runOutOfActionPoints(GameDriver& game) {
    walk(game, tile(5, 2));
    walkTo(game, tile(5, 3));
    game.waitForKey("guide_13_1");
    game.wait(1);
    game.screenshot("journey/lesson_points_out");
    game.tap(kAside);
    game.waitForKey("guide_13_2");
    game.tap(kAside);
    game.waitForKey("guide_13_4");
    game.wait(0.5f);
    game.screenshot("journey/lesson_points_panel");
    const engine::Sprite& icon = *PvEMapMenu::current()->getWalkPanel()->getNodeIcon();
    game.tap(icon.convertToWorldSpace(icon.getContentSize().center()));
    auto& offer = *game.waitFor<MapPowerShareMsgbox>();
    EXPECT_FALSE(guide().isGuiding());
    const int zeus = purse().getZeus();
    game.wait(0.5f);
    game.tap(offer.member("left_btn"));
    game.waitUntilGone<MapPowerShareMsgbox>();
    EXPECT_LT(purse().getZeus(), zeus);
    EXPECT_GT(MapData::instance().getHeroData()->getPower(), 0);
    expectTheLessonGone(game, "the action points' lesson");
}

/// The beaten hero's purse falls near ours, and is picked up where it lies.
void takeThePurse(GameDriver& game, Vec2 aside) {
    const WeakPtr<MapLuckBox> box = game.waitFor<MapLuckBox>();
    game.wait(1);
    game.waitUntil([] { return MapLayer::_currentInstance->isTouchEnabled(); }, "the landing");
    const Vec2 spot = box->getBoundingBox().center();
    // Where it lies on the hero's own spot he steps aside first.
    if (MapHeroBase::_currentHero->getBoundingBox().contains(spot)) walk(game, aside);
    walkTo(game, spot);
    auto& found = *game.waitFor<TreasureMessageBox>();
    game.wait(0.5f);
    game.screenshot("journey/purse");
    const int coins = purse().getMoney();
    game.tap(found.getButtonOk());
    game.waitUntilGone<TreasureMessageBox>();
    EXPECT_FALSE(box);
    game.waitUntil([&] { return purse().getMoney() > coins; }, "the purse's coins");
}

/// Barrow Downs: up past the raised dead and a hero of theirs, and along the top to their camp,
/// with the bomb that lies on the way.
void walkBarrowDowns(GameDriver& game) {
    fight(game, 712);
    for (const Vec2 point : {tile(5, 4), tile(5, 5), tile(5, 6), tile(5, 7)}) walk(game, point);
    fight(game, 706);
    takeThePurse(game, tile(5, 9));
    for (const Vec2 point : {tile(5, 10), tile(6, 10), tile(8, 10), tile(9, 10)}) {
        walk(game, point);
    }
    fight(game, 703);
    const int bombs = player().getBackpackData()->querryCountByType(map_tool::kSuperCannon);
    for (const Vec2 point : {tile(10, 10), tile(11, 10), tile(12, 10)}) walk(game, point);
    EXPECT_EQ(player().getBackpackData()->querryCountByType(map_tool::kSuperCannon), bombs + 1);
    walk(game, tile(13, 10));
    ASSERT_NO_FATAL_FAILURE(battle(game, tile(14, 10), "map5"));
}

/// The camp shows the pet that map 5 has brought: the bag, its pets' tab and the pet.
void meetThePet(GameDriver& game) {
    arriveInCamp(game);
    game.waitForKey("guide_petequip_1");
    game.wait(1);
    game.screenshot("journey/lesson_pet_bag");
    game.tap(CampUI::current()->getBackPackBtn());

    game.waitForKey("guide_petequip_2");
    game.wait(1);
    game.screenshot("journey/lesson_pet_tab");
    auto& bag = *game.find<BackpackDialog>();
    game.tap(bag.getMyTab()->getMyTabBtnsArray().at(3).get());

    game.waitForKey("guide_petequip_3");
    game.wait(1);
    game.screenshot("journey/lesson_pet");
    game.tap(bag.getPetsTab()->getPetsGrid()->getGridItem(0));
    // A new player's pet still waits at home: the lesson has it taken along.
    game.waitForKey("guide_petequip_4");
    game.wait(1);
    game.screenshot("journey/lesson_pet_take_along");
    game.tap(PopItemBtns::current()->getButtons().front());
    game.waitForKey("guide_petequip_5");
    const auto pets = PetsManager::getAllPlayerPets();
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_TRUE(pets.front()->equipped);
    game.tap(bag.getCloseBtn());
    game.waitUntilGone<BackpackDialog>();
    EXPECT_TRUE(guide().isDone(GuideSlot::PetEquip));
}

TEST(Journey, RoadToLevelTenFromBarrowDowns) {
    GameDriver game;
    arriveAtBarrowDowns(game);
    ASSERT_NO_FATAL_FAILURE(runOutOfActionPoints(game));
    ASSERT_NO_FATAL_FAILURE(walkBarrowDowns(game));
    // Map 5's victory brings the first pet, and the way on goes through the camp to meet it.
    travelOn(game, 14);
    ASSERT_NO_FATAL_FAILURE(meetThePet(game));
    expectTheLessonGone(game, "the pet's lesson");
    game.tap(CampUI::current()->getLeaveButton());
    enterMap(game, 14);
    // Next to add: the bomb and the boss of map 14, the boss rush, map 6 and level 10's lessons.
}

}  // namespace
}  // namespace vh::test
