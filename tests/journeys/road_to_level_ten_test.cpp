#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/sprites/sprite.h"
#include "game/battle_ui/pvp/mult_pvp_continue_dialog.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/ground/camp_page.h"
#include "game/camp/hud/camp_top_row.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_button.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/fight/map_fights.h"
#include "game/fight/model/war_info_data.h"
#include "game/fight/purchase/purchase_fight_controller.h"
#include "game/fight/pvp/pvp_fight_controller.h"
#include "game/fight/task/task_fight_controller.h"
#include "game/guide/achievements/achievement_info.h"
#include "game/guide/achievements/achievement_notification.h"
#include "game/guide/lessons/back_to_camp_lessons.h"
#include "game/guide/lessons/finger_lessons.h"
#include "game/guide/lessons/purchase_guide_mgr.h"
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
#include "game/heroes/blacksmith/complete_boxes.h"
#include "game/heroes/blacksmith/confirm_boxes.h"
#include "game/heroes/blacksmith/identify_dialog.h"
#include "game/heroes/blacksmith/unidentifyed_grid.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/heroes/equipment/hero_equip_dialog.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/heroes/spells/hero_spell_dialog.h"
#include "game/heroes/spells/hero_spell_grid.h"
#include "game/heroes/spells/hero_spell_put_on_view.h"
#include "game/heroes/spells/select_spell_item.h"
#include "game/hud/my_pop_view.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/item_ids.h"
#include "game/map/board/map_ground.h"
#include "game/map/entities/map_dialogs.h"
#include "game/map/entities/map_item_for_hero_action.h"
#include "game/map/hero/map_hero_base.h"
#include "game/map/map_walks.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/pickups/map_luck_box.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/level/level_dialog.h"
#include "game/map_ui/level/level_reward.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/objects/pumpkin_task_dialog.h"
#include "game/map_ui/story/dialog_layer.h"
#include "game/map_ui/walk/map_power_boxes.h"
#include "game/map_ui/walk/walk_panel.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/social/mail/treasure_message_box.h"
#include "journeys/road_steps.h"
#include "support/campaign_steps.h"
#include "support/lesson_steps.h"
#include "support/local_server.h"
#include "support/map_screen.h"
#include "support/node_search.h"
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

/// Level 6's gift is in the bag: a helmet still to identify, for the blacksmith's lesson.
bool holdsTheHelmetOfLevelSix() {
    return std::ranges::any_of(
        player().getBackpackData()->getIdentifyArray(),
        [](const ItemPtr& item) { return item->typeId == item_id::kHelmet && item->level == 6; });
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
    // Lantern Marsh's camp brings level 6, whose gift the mascot hands over at the victory.
    travelOn(game, 5);
    EXPECT_EQ(player().getLevel(), 6);
    EXPECT_TRUE(holdsTheHelmetOfLevelSix());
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
    EXPECT_TRUE(holdsTheHelmetOfLevelSix()) << "the server keeps level 6's gift";
}

// The rest of the road, from where the first part leaves the player.

/// The player as the first part of the road leaves him, as the server keeps it: on Barrow Downs
/// at level 6, with its lessons given and the first maps' stars won, the gift of level 6 (a helmet
/// still to identify) in the bag beside what the first maps have left there, and the lent troops
/// of map 4 beside his own. Level 2's gift is still kept for him: no lesson hands it over.
constexpr const char* kAtBarrowDowns = R"({
    "hero": {"level": 6, "exp": 138, "name": "Mira", "population": 360},
    "player_info": {"money": 11512, "money_max": 31200, "zeus": 116, "medal": 6, "task0": [1]},
    "world": {"map_id": 5, "common_map_id": 5, "finished": [1, 2, 3, 4], "action_points": %d},
    "soldiers": {"10": {"num_in_camp": 0, "num_in_hero": 20},
                 "20": {"num_in_camp": 0, "num_in_hero": 1},
                 "30": {"num_in_camp": 0, "num_in_hero": 1}},
    "soldiers_gift": {"10": {"num_in_camp": 0, "num_in_hero": 60},
                      "20": {"num_in_camp": 0, "num_in_hero": 6},
                      "30": {"num_in_camp": 0, "num_in_hero": 3}},
    "soldier_levels": {"10": {"level": 1}, "20": {"level": 1}, "30": {"level": 1}},
    "spells": {"1200": {"defence_state": 0, "level": 1, "state": 0},
               "1201": {"defence_state": -1, "level": 1, "state": 1},
               "1204": {"defence_state": -1, "level": 1, "state": 3}},
    "items": {
        "equip": {"worn_sword": {"item_type": 101, "level": 1, "init_level": 1, "color": 0,
            "look_id": 10, "gem": 0, "operate_state": 3, "pos_index": 0,
            "attrs": {"base": [{"id": 31, "value": 24}], "common": [], "special": []}}},
        "bag": {
            "health": {"count": 5, "item_type": 201, "pos_index": 0},
            "mana": {"count": 9, "item_type": 202, "pos_index": 1},
            "chest3": {"item_type": 103, "level": 3, "init_level": 3, "color": 0, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 2,
                "attrs": {"base": [{"id": 32, "value": 4}], "common": [], "special": []}},
            "first_sword": {"item_type": 101, "level": 1, "init_level": 1, "color": 0,
                "look_id": 2, "gem": 0, "operate_state": 3, "pos_index": 3,
                "attrs": {"base": [{"id": 31, "value": 24}], "common": [], "special": []}},
            "sword1": {"item_type": 101, "level": 1, "init_level": 1, "color": 0, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 4,
                "attrs": {"base": [{"id": 31, "value": 24}], "common": [], "special": []}},
            "spyglass": {"count": 1, "item_type": 203, "pos_index": 5},
            "slot_coins": {"count": 9, "item_type": 1905, "pos_index": 6},
            "sword3": {"item_type": 101, "level": 3, "init_level": 3, "color": 1, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 7,
                "attrs": {"base": [{"id": 31, "value": 24}], "common": [{"id": 0, "value": 120}],
                          "special": []}},
            "souls": {"count": 4, "item_type": 1901, "pos_index": 8},
            "helmet3": {"item_type": 102, "level": 3, "init_level": 3, "color": 0, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 9,
                "attrs": {"base": [{"id": 32, "value": 4}], "common": [], "special": []}},
            "materials": {"count": 5, "item_type": 1902, "pos_index": 10},
            "legs4": {"item_type": 105, "level": 4, "init_level": 4, "color": 0, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 11,
                "attrs": {"base": [{"id": 32, "value": 4}], "common": [], "special": []}},
            "helmet": {"item_type": 102, "level": 6, "init_level": 6, "color": 3, "look_id": 10,
                "gem": 0, "operate_state": 0, "pos_index": 12,
                "attrs": {"base": [{"id": 32, "value": 4}], "common": [{"id": 0, "value": 120}],
                          "special": [{"id": 35, "value": 5}]}},
            "hammer": {"count": 1, "item_type": 216, "pos_index": 13}}},
    "level_bonuses": {"2": {"chest2": {"item_type": 103, "level": 2, "init_level": 2, "color": 1,
        "look_id": 2, "gem": 0, "operate_state": 3,
        "attrs": {"base": [{"id": 32, "value": 4}], "common": [{"id": 0, "value": 120}],
                  "special": []}}}},
    "guide_step": 6,
    "save": {"guideTrigger": [3, 5, 7, 8, 12, 13, 14, 15, 19, 22, 23, 32], "SmithState": 1,
             "guideIsUnlockSkill": true, "recruit_notify": {"10": 1},
             "map_enters": {"2": true, "3": true, "4": true, "5": true}}})";

/// A hero who has walked four maps in a day has few action points left: the server gives what
/// such a day leaves, so that they run out on this map as they would in play. (The first part of
/// the road leaves more: it walks its maps in a quarter of an hour of the game's clock.)
constexpr int kPointsLeft = 4;

void arriveAtBarrowDowns(GameDriver& game) {
    logInAs(game, HString::format(kAtBarrowDowns, kPointsLeft), {1, 2, 3, 4});
    SceneManager::sharedManager()->runScene(SceneType::Map);
    enterMap(game, 5);
}

/// The hero stops with no action point left: the mascot explains, and the walk panel offers a
/// refill, which the player buys.
void runOutOfActionPoints(GameDriver& game) {
    walk(game, tile(5, 2));
    walkTo(game, tile(5, 3));
    // They come back as he walks and stands, one each five seconds, and the raised dead bar the way
    // on: he paces below them until the last is spent.
    const MapHeroData& hero = *MapData::instance().getHeroData();
    for (int trip = 0; hero.getPower() >= 1; ++trip) {
        ASSERT_LT(trip, 20) << "the action points never run out";
        walkTo(game, trip % 2 == 0 ? tile(5, 2) : tile(5, 3));
    }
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

/// The Black Forge: the finger leads through the map's bag to the bomb that map 5 left.
void shootTheBomb(GameDriver& game) {
    const GuideMap5UseSuperBombMgr& lesson = *GuideMap5UseSuperBombMgr::SharedManager();
    ASSERT_EQ(lesson.getState(), MapToolLesson::State::OnBagButton) << "map 5's bomb";
    game.wait(1);
    game.screenshot("journey/lesson_bomb_bag");
    game.tap(lesson.getFinger()->getPosition());
    game.wait(0.5f);
    ASSERT_EQ(lesson.getState(), MapToolLesson::State::OnTool);
    game.screenshot("journey/lesson_bomb");
    game.tap(lesson.getFinger()->getPosition());
    game.wait(0.5f);
    EXPECT_EQ(lesson.getState(), MapToolLesson::State::Finished);
    EXPECT_TRUE(guide().isDone(GuideSlot::SuperBomb));
}

/// Walks there, beating whoever the bomb has left on the spot.
void clear(GameDriver& game, Vec2 point) {
    if (MapItemForHeroAction* enemy = board().hitTestEnemy(point)) {
        fight(game, enemy->getID());
    } else {
        walk(game, point);
    }
}

/// Along the foot of the forge and up to the Blacksmith, past his hero and the rest by the road.
void walkTheBlackForge(GameDriver& game) {
    // The bomb's victims bring level 8.
    celebrateLevel(game);
    EXPECT_EQ(player().getLevel(), 8);
    expectTheLessonGone(game, "the bomb's lesson");
    for (int column = 5; column <= 10; ++column) clear(game, tile(column, 2));
    for (int row = 3; row <= 7; ++row) clear(game, tile(10, row));
    fight(game, board().hitTestEnemy(tile(10, 8))->getID());
    takeThePurse(game, tile(10, 7));
    for (const Vec2 point : {tile(10, 9), tile(10, 10), tile(11, 10)}) walk(game, point);
    walkTo(game, tile(12, 10));
    game.waitFor<DialogLayer>();
    skipStory(game);
    walk(game, tile(13, 10));
    ASSERT_NO_FATAL_FAILURE(battle(game, tile(14, 10), "map14"));
}

/// The camp leads through the fight chooser to the boss rush, flies to its first boss, and has
/// him beaten.
void enterTheBossRush(GameDriver& game) {
    arriveInCamp(game);
    game.waitForKey("guide_enter_bossrush_1");
    game.wait(1);
    game.screenshot("journey/lesson_rush_talk");
    game.tap(kAside);
    game.wait(1);
    game.screenshot("journey/lesson_rush_button");
    game.tap(CampUI::current()->getFightButton());
    auto& chooser = *game.waitFor<GoToFightDialog>();
    game.wait(1);
    game.screenshot("journey/lesson_rush_chooser");
    game.tap(chooser.getNodeByName("boss_node"));

    waitForScene(game, SceneType::Map);
    game.waitForKey("guide_enter_bossrush_2", 40);
    EXPECT_EQ(MapHelper::fightingID, MapHelper::kMapWorldBossTag);
    game.wait(1);
    game.screenshot("journey/lesson_rush_boss");
    const Vec2 boss = at(503);
    tapBoard(game, boss);
    game.waitForKey("guide_enter_bossrush_3");
    game.wait(1);
    game.screenshot("journey/lesson_rush_boss_again");
    tapBoard(game, boss);
    ASSERT_NO_FATAL_FAILURE(winPreparedFight(game, "rush"));
    // The boss brings level 10, whose lesson takes over from here: the rush's lesson ends.
    EXPECT_TRUE(guide().isDone(GuideSlot::EnterBossRush));
}

/// The purchase lesson's story that begins with that line, told to its end.
void hearTheStory(GameDriver& game, const char* firstLine, const std::string& picture) {
    game.waitForKey(firstLine, 30);
    game.wait(1);
    game.screenshot("journey/" + picture);
    skipStory(game);
}

/// Through the raiders' talk to a fight in the lent suit, won, and back onto the map.
void winInTheLentSuit(GameDriver& game, const std::string& picture) {
    waitForScene(game, SceneType::Fight);
    game.waitUntil(
        [&] {
            const WarController* fight = WarController::getCurrentWarController();
            if (fight && fight->getPrepareUI()) return true;
            game.tap(kAside);
            game.runFrames(10);
            return false;
        },
        "the end of the raiders' talk", 60);
    auto& fight = awaitPreparation<PurchaseFightController>(game);
    game.screenshot("journey/" + picture);
    startBattle(game, fight);
    breakWall(game, fight.getEnemyArmy());
    game.tap(awaitResult(game).getConfirmBtn());
    waitForScene(game, SceneType::Map);
}

GuidLayer& awaitMask(GameDriver& game) {
    game.waitUntil([&] { return game.find<GuidLayer>() != nullptr; }, "the lesson's mask", 30);
    return *game.find<GuidLayer>();
}

/// Level 10: the hero is lent a legendary suit for two fights, is shown it in the bag, and gives
/// it back in a puff of smoke. Its fights are told to no server.
void tryTheLegendSuit(GameDriver& game) {
    const PurchaseGuideMgr& lesson = *PurchaseGuideMgr::SharedManager();
    game.waitFor<LevelDialog>();
    EXPECT_TRUE(lesson.isActive());
    while (game.find<LevelDialog>() || game.find<LevelReward>()) {
        game.wait(1.5f);
        game.tap(kAside);
    }
    hearTheStory(game, "purchase_map_1_0", "lesson_purchase_story");
    winInTheLentSuit(game, "lesson_purchase_fight_1");
    EXPECT_EQ(blackboard().getValue<int>(MyProtocal::kPurchaseGuideIndex), 1);

    hearTheStory(game, "purchase_map_2_0", "lesson_purchase_bag_story");
    awaitMask(game);
    game.wait(1);
    game.screenshot("journey/lesson_purchase_bag_button");
    game.tap(PvEMapMenu::current()->getBackpackBtn());
    BackpackDialog& bag = *game.waitFor<BackpackDialog>();
    game.waitUntil([&] { return bag.getState() == MyWidgetLayer::State::Normal; }, "the bag");
    game.wait(0.5f);
    game.screenshot("journey/lesson_purchase_legend_tab");
    game.tap(bag.getMyTab()->getMyTabBtnsArray()[BackpackDialog::kLegendTab].get());
    game.waitUntil([&] { return lesson.getBagStep() == 3; }, "the pieces' reveal", 30);
    game.wait(0.5f);
    game.screenshot("journey/lesson_purchase_legend_pieces");
    game.tap(bag.getCloseBtn());
    game.waitUntilGone<BackpackDialog>();

    hearTheStory(game, "purchase_map_3_0", "lesson_purchase_second_story");
    winInTheLentSuit(game, "lesson_purchase_fight_2");
    EXPECT_EQ(blackboard().getValue<int>(MyProtocal::kPurchaseGuideIndex), 2);
    awaitMask(game);
    game.wait(0.3f);
    game.screenshot("journey/lesson_purchase_smoke");
    hearTheStory(game, "purchase_map_4_0", "lesson_purchase_farewell");
    game.waitUntil([&] { return !lesson.isActive(); }, "the lesson's end");
    EXPECT_EQ(game.network().count("MapBattleResult"), 0) << "the lent suit's fights";
}

/// The gift of level 6, found in the bag at the camp: the blacksmith identifies it, the lesson
/// hurries the work for nothing, and the helmet is picked up and put on.
void identifyAndWearTheHelmet(GameDriver& game) {
    const auto smithButton = [] { return CampUI::current()->getToggleButtons()->getButton(1); };
    game.waitForKey("guide_11_1");
    EXPECT_TRUE(guide().isDone(GuideSlot::Equip));
    game.wait(1);
    game.screenshot("journey/lesson_equip_found");
    game.tap(kAside);
    game.waitForKey("guide_11_2");
    game.wait(0.5f);
    game.screenshot("journey/lesson_equip_smith_button");
    game.tap(smithButton());

    auto& smithy = *game.waitFor<IdentifyDialog>();
    game.waitForKey("guide_11_3");
    game.wait(0.5f);
    game.screenshot("journey/lesson_equip_piece");
    game.tap(centreOf(smithy.getUnidentifiedGrid()->getActiveUI()));
    auto& offer = *game.waitFor<PopItemBtns>();
    game.wait(0.5f);
    game.tap(offer.getButtons().front());
    auto& question = *game.waitFor<IdentifyMessageBox>();
    game.waitForKey("guide_11_3_2");
    game.screenshot("journey/lesson_equip_identify");
    game.tap(question.getButtonOk());

    const int zeus = player().getZeus();
    game.waitForKey("guide_11_4");
    game.wait(0.5f);
    game.screenshot("journey/lesson_equip_speedup");
    game.tapKey("speedup");
    EXPECT_EQ(player().getZeus(), zeus) << "the lesson's hurry is free";
    game.waitForKey("guide_11_6");
    game.wait(0.5f);
    game.tapKey("pick_up");
    auto& result = *game.waitFor<CompleteIdentifyMessageBox>();
    game.wait(1);
    game.screenshot("journey/lesson_equip_result");
    game.tap(result.getCloseBtn());

    game.waitForKey("guide_11_8");
    game.wait(0.5f);
    game.tap(kAside);
    game.waitForKey("guide_11_9");
    game.wait(0.5f);
    game.screenshot("journey/lesson_equip_hero_button");
    game.tap(smithButton());
    auto& hero = *game.waitFor<HeroEquipDialog>();
    game.waitForKey("guide_11_10");
    game.wait(0.5f);
    game.screenshot("journey/lesson_equip_cell");
    game.tap(hero.getActiveItem());
    auto& wear = *game.waitFor<PopItemBtns>();
    game.wait(0.5f);
    game.tap(wear.getButtons().front());
    EXPECT_EQ(game.waitForRequest("RecordGuideStep").body["step"], 7);
    const auto worn = player().getEquippackData()->getEquip(1);
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->typeId, 102);
}

/// From the map the finger leads home to the blacksmith, whose dialog is talked through, and whose
/// two marked tabs are visited.
void visitTheBlacksmith(GameDriver& game) {
    using State = GuideIdentifyDialogMgr::State;
    const GuideIdentifyDialogMgr& lesson = *GuideIdentifyDialogMgr::SharedManager();
    game.waitUntil([&] { return lesson.getState() == State::OnBackButton; }, "the way home");
    waitForScene(game, SceneType::Map);
    game.wait(2);
    game.screenshot("journey/lesson_smith_home");
    game.tap(PvEMapMenu::current()->getBackTown());
    arriveInCamp(game);
    ASSERT_NO_FATAL_FAILURE(identifyAndWearTheHelmet(game));
    game.tap(game.find<HeroEquipDialog>()->getCloseBtn());
    game.waitUntilGone<HeroEquipDialog>();
    // The helmet's lesson ended by the army: the blacksmith is the page before.
    EXPECT_EQ(lesson.getState(), State::OnCampButton);
    const CampGround& ground = *CampScene::current()->getCampGround();
    ASSERT_EQ(ground.getCurPage(), CampPage::kArmy);
    // A swipe shorter than half of the narrowest window turns one page.
    game.drag({300, 320}, {700, 320});
    game.waitUntil([&] { return ground.getCurPage() == CampPage::kBlacksmith; }, "the smithy");
    game.wait(1);
    game.screenshot("journey/lesson_smith_button");
    game.tap(CampUI::current()->getToggleButtons()->getButton(1));

    IdentifyDialog& dialog = *game.waitFor<IdentifyDialog>();
    for (int line = 0; line <= 3; ++line) {
        game.waitForKey(HString::format("Guide_IDentifyDlg_%d", line));
        game.wait(0.5f);
        if (line == 0) game.screenshot("journey/lesson_smith_talk");
        game.tap(kAside);
    }
    game.wait(1);
    EXPECT_EQ(lesson.getState(), State::BothTips);
    game.screenshot("journey/lesson_smith_tips");
    const auto& tabs = dialog.getTabs()->getMyTabBtnsArray();
    // The recycling tab, which was marked; and, once back from the other, a second time.
    game.tap(tabs[IdentifyDialog::kRecycleTab].get());
    game.runFrames(2);
    EXPECT_EQ(lesson.getState(), State::SecondTip);
    game.tap(tabs[IdentifyDialog::kIdentifyTab].get());
    game.tap(tabs[IdentifyDialog::kRecycleTab].get());
    game.runFrames(2);
    EXPECT_EQ(lesson.getState(), State::Done);
    game.tap(dialog.getCloseBtn());
    game.waitUntilGone<IdentifyDialog>();
    EXPECT_EQ(lesson.getState(), State::Idle);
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
    ASSERT_NO_FATAL_FAILURE(shootTheBomb(game));
    ASSERT_NO_FATAL_FAILURE(walkTheBlackForge(game));
    // The Blacksmith's defeat opens the boss rush, which the camp shows on the way on.
    travelOn(game, 6);
    arriveInCamp(game);
    game.waitForKey("guide_enter_bossrush_1");

    // The road goes on from here in RoadToLevelTenFromTheBossRush. A lesson is given once it has
    // begun: after a new login the camp shows the next one, the helmet's, and not the boss rush.
    logInAgain(game);
    SceneManager::sharedManager()->runScene(SceneType::Camp);
    arriveInCamp(game);
    game.waitForKey("guide_11_1");
    EXPECT_FALSE(game.showsKey("guide_enter_bossrush_1"));
    for (const GuideSlot slot : {GuideSlot::PetEquip, GuideSlot::SuperBomb,
                                 GuideSlot::EnterBossRush, GuideSlot::BuyMovePoints}) {
        EXPECT_TRUE(guide().isDone(slot)) << static_cast<int>(slot);
    }
}

/// The player as the Black Forge leaves him at level 9: the Blacksmith beaten, the boss rush open,
/// the pet along, the helmet of level 6 still to identify among the spoils of the way, and level
/// 2's gift still kept.
constexpr const char* kAtTheBossRush = R"({
    "hero": {"level": 9, "exp": 388, "name": "Mira", "population": 480},
    "player_info": {"money": 21458, "money_max": 49200, "zeus": 143, "medal": 6, "task0": [1]},
    "world": {"map_id": 6, "common_map_id": 6, "finished": [1, 2, 3, 4, 5, 14],
              "action_points": 140},
    "soldiers": {"10": {"num_in_camp": 0, "num_in_hero": 20},
                 "20": {"num_in_camp": 0, "num_in_hero": 1},
                 "30": {"num_in_camp": 0, "num_in_hero": 1}},
    "soldiers_gift": {"10": {"num_in_camp": 0, "num_in_hero": 33},
                      "20": {"num_in_camp": 0, "num_in_hero": 3},
                      "21": {"num_in_camp": 0, "num_in_hero": 3},
                      "30": {"num_in_camp": 0, "num_in_hero": 0},
                      "40": {"num_in_camp": 0, "num_in_hero": 2}},
    "soldier_levels": {"10": {"level": 1}, "20": {"level": 1}, "30": {"level": 1}},
    "spells": {"1200": {"defence_state": 0, "level": 1, "state": 0},
               "1201": {"defence_state": -1, "level": 1, "state": 1},
               "1204": {"defence_state": -1, "level": 1, "state": 3}},
    "pets": [{"equipped": true, "exp": 7, "id": 1, "level": 4, "pet_type": 1, "products": null,
              "skills": [{"level": 1, "type": 1}, {"level": 1, "type": 16}]}],
    "items": {
        "equip": {
            "worn_sword": {"item_type": 101, "level": 1, "init_level": 1, "color": 0, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 0,
                "attrs": {"base": [{"id": 31, "value": 24}], "common": [], "special": []}}
        },
        "bag": {
            "health": {"item_type": 201, "count": 6, "pos_index": 0},
            "mana": {"item_type": 202, "count": 12, "pos_index": 1},
            "chest3": {"item_type": 103, "level": 3, "init_level": 3, "color": 0, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 2,
                "attrs": {"base": [{"id": 32, "value": 4}], "common": [], "special": []}},
            "sword1": {"item_type": 101, "level": 1, "init_level": 1, "color": 0, "look_id": 2,
                "gem": 0, "operate_state": 3, "pos_index": 3,
                "attrs": {"base": [{"id": 31, "value": 24}], "common": [], "special": []}},
            "sword1_2": {"item_type": 101, "level": 1, "init_level": 1, "color": 0, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 4,
                "attrs": {"base": [{"id": 31, "value": 24}], "common": [], "special": []}},
            "spyglass": {"item_type": 203, "count": 1, "pos_index": 5},
            "slot_coins": {"item_type": 1905, "count": 9, "pos_index": 6},
            "sword3": {"item_type": 101, "level": 3, "init_level": 3, "color": 1, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 7,
                "attrs": {"base": [{"id": 31, "value": 24}], "common": [{"id": 0, "value": 120}],
                          "special": []}},
            "souls": {"item_type": 1901, "count": 11, "pos_index": 8},
            "helmet3": {"item_type": 102, "level": 3, "init_level": 3, "color": 0, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 9,
                "attrs": {"base": [{"id": 32, "value": 4}], "common": [], "special": []}},
            "materials": {"item_type": 1902, "count": 13, "pos_index": 10},
            "legs4": {"item_type": 105, "level": 4, "init_level": 4, "color": 0, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 11,
                "attrs": {"base": [{"id": 32, "value": 4}], "common": [], "special": []}},
            "helmet6": {"item_type": 102, "level": 6, "init_level": 6, "color": 3, "look_id": 10,
                "gem": 0, "operate_state": 0, "pos_index": 12,
                "attrs": {"base": [{"id": 32, "value": 4}], "common": [{"id": 0, "value": 120}],
                          "special": [{"id": 35, "value": 5}]}},
            "hammer": {"item_type": 216, "count": 1, "pos_index": 13},
            "helmet8": {"item_type": 102, "level": 8, "init_level": 8, "color": 0, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 14,
                "attrs": {"base": [{"id": 32, "value": 4}], "common": [], "special": []}},
            "ring7": {"item_type": 106, "level": 7, "init_level": 7, "color": 1, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 15,
                "attrs": {"base": [{"id": 31, "value": 24}], "common": [{"id": 0, "value": 120}],
                          "special": []}},
            "helmet7": {"item_type": 102, "level": 7, "init_level": 7, "color": 2, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 16,
                "attrs": {"base": [{"id": 32, "value": 4}], "common": [{"id": 0, "value": 120}],
                          "special": []}},
            "sword9": {"item_type": 101, "level": 9, "init_level": 9, "color": 2, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 17,
                "attrs": {"base": [{"id": 31, "value": 24}], "common": [{"id": 0, "value": 120}],
                          "special": []}}
        }},
    "level_bonuses": {"2": {"chest2": {"item_type": 103, "level": 2, "init_level": 2, "color": 1,
        "look_id": 2, "gem": 0, "operate_state": 3,
        "attrs": {"base": [{"id": 32, "value": 4}], "common": [{"id": 0, "value": 120}],
                  "special": []}}}},
    "guide_step": 6,
    "save": {"guideTrigger": [3, 5, 7, 8, 12, 13, 14, 15, 18, 19, 22, 23, 29, 31, 32],
             "SmithState": 1, "guideIsUnlockSkill": true, "v18boss1": true,
             "recruit_notify": {"10": 1}, "map_enters": {"2": true, "3": true, "4": true, "5": true,
             "6": true, "14": true}}})";

/// Arrives in the camp on the way to Amber Dunes, which shows the boss rush.
void arriveAtTheBossRush(GameDriver& game) {
    logInAs(game, kAtTheBossRush, {1, 2, 3, 4, 5, 14});
    SceneManager::sharedManager()->runScene(SceneType::Camp);
}

TEST(Journey, RoadToLevelTenFromTheBossRush) {
    GameDriver game;
    arriveAtTheBossRush(game);
    ASSERT_NO_FATAL_FAILURE(enterTheBossRush(game));
    game.network().forgetRequests();
    ASSERT_NO_FATAL_FAILURE(tryTheLegendSuit(game));
    // The boss rush's lesson ends at level 10 without its last two pages: the design has it give
    // way to the purchase lesson, whose fights replace the map it would wait for.
    EXPECT_FALSE(guide().isGuiding()) << "the rush's lesson has given way";
    // The map goes on where the lesson took over: the troops of level 10 are tried out, and that
    // fight sends the hero home to the blacksmith.
    waitForScene(game, SceneType::Fight);
    tryTheUnlockedClass(game);
    ASSERT_NO_FATAL_FAILURE(visitTheBlacksmith(game));
    expectTheLessonGone(game, "the blacksmith's lesson");
    // The road goes on from here in RoadToLevelTenThroughAmberDunes.

    logInAfresh(game);
    for (const GuideSlot slot : {GuideSlot::EnterBossRush, GuideSlot::Equip}) {
        EXPECT_TRUE(guide().isDone(slot)) << static_cast<int>(slot);
    }
}

}  // namespace
}  // namespace vh::test
