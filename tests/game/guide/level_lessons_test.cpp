/*
 * Covers what the mascot says and does around a new level: the gift at level 3 and the fight that
 * introduces a newly unlocked class. The gift tests log in, open the map, clear away what comes
 * before the talk, hear it out and then look where the gift went, into the bag or among the items
 * waiting for room. The talk's state is kept by shared managers, which the tests ask directly.
 */
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/fight/map_fights.h"
#include "game/fight/task/task_fight_controller.h"
#include "game/guide/lessons/guide_unlock_task_mgr.h"
#include "game/guide/lessons/leave_protect_guide_mgr.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/guide/widgets/guide_pumkin_spine.h"
#include "game/map_ui/objects/pickup_dialog.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"

namespace vh::test {
namespace {

/// A new player who has just reached level 3, with the gifts of levels 2, 3 and 6 waiting.
void logInAtLevelThree(GameDriver& game, const char* patch = R"({"hero": {"level": 3}})") {
    logIn(game, {.account = "new", .heroId = 2, .patch = patch});
}

/// Past the story and the map's target, which come before the gift.
void awaitGift(GameDriver& game) {
    // The story and the mission target may turn up at different moments, so both are tried every
    // 10 frames, for at most 600. If no talk has begun by then, the wait for its first line fails
    // the test.
    openMap(game);
    for (int frame = 0; frame < 600 && !LeaveProtectGuideMgr::SharedManager()->isTalking();
         frame += 10) {
        skipStory(game);
        skipMissionTarget(game);
        game.runFrames(10);
    }
    game.waitForKey("levelup_3_1");
}

void hearTheMascotOut(GameDriver& game) {
    // Expects the first line to be showing, as awaitGift leaves it: one tap brings the second
    // line, another closes the talk.
    game.tap(engine::Vec2(480, 320));
    game.waitForKey("levelup_3_2");
    game.tap(engine::Vec2(480, 320));
}

SCREEN_TEST(LevelGift, TheMascotHandsOverTheLevelsGiftIntoTheBag) {
    logInAtLevelThree(game);
    const int used = player().getBackpackData()->getUsedBagCount();
    awaitGift(game);
    game.wait(0.5f);
    game.screenshot("guide/level_gift_talk");
    hearTheMascotOut(game);

    game.waitFor<PickupDialog>(5);
    game.screenshot("guide/level_gift");
    EXPECT_EQ(player().getBackpackData()->getUsedBagCount(), used + 1);
    EXPECT_FALSE(game.find<GuidLayer>()) << "the map takes touches again";
    // The requests must be through before the new login, which reads the bag back from the server.
    settleRequests(game);

    logInAgain(game);
    EXPECT_EQ(player().getBackpackData()->getUsedBagCount(), used + 1) << "the server keeps it";
    EXPECT_EQ(player().getBackpackData()->getLevelBonusItems()[0], nullptr);
}

TEST(LevelGift, AnotherLevelHasNoTalk) {
    GameDriver game;
    logInAtLevelThree(game, R"({"hero": {"level": 4}})");
    openMap(game);
    // Nothing can be waited for when no talk should come, so the map simply gets 300 frames to
    // start one.
    for (int frame = 0; frame < 300; frame += 10) {
        skipStory(game);
        skipMissionTarget(game);
        game.runFrames(10);
    }
    EXPECT_FALSE(game.showsKey("levelup_3_1"));
    EXPECT_FALSE(LeaveProtectGuideMgr::SharedManager()->isTalking());
}

TEST(LevelGift, AFullBagKeepsTheGiftWaitingForRoom) {
    GameDriver game;
    logInAtLevelThree(game);
    BackPackData& bag = *player().getBackpackData();
    const int open = bag.getOpenCount();
    // With as many slots open as are used, there is no room for even one more item.
    bag.setOpenCount(bag.getUsedBagCount());
    awaitGift(game);
    hearTheMascotOut(game);
    game.waitFor<PickupDialog>(5);
    EXPECT_EQ(bag.getUsedBagCount(), bag.getOpenCount()) << "nothing went in";
    EXPECT_EQ(bag.getandremoveRemainItem().size(), 1u) << "the gift waits for room";
    bag.setOpenCount(open);
}

TEST(LevelGift, LeavingTheMapDuringTheTalkKeepsTheGiftWaitingForRoom) {
    GameDriver game;
    logInAtLevelThree(game);
    awaitGift(game);
    SceneManager::sharedManager()->runScene(SceneType::Camp, TransitionType::Direct);
    waitForScene(game, SceneType::Camp);
    game.runFrames(2);
    EXPECT_FALSE(LeaveProtectGuideMgr::SharedManager()->isTalking());
    // The bag had room this time: the gift waits because the talk was cut short.
    EXPECT_EQ(player().getBackpackData()->getandremoveRemainItem().size(), 1u);
}

SCREEN_TEST(UnlockFight, AClassWithoutAFightIsLeftToTheCampAndOneWithItsLinesTalksThemThrough) {
    logIn(game, {.account = "new", .heroId = 2, .patch = R"({"hero": {"level": 2}})"});
    GuideUnlockTaskMgr& unlock = *GuideUnlockTaskMgr::SharedManager();
    EXPECT_FALSE(unlock.unlockUnit(987));
    // The refusal leaves this note for the camp. Reading it also removes it, so it can't be
    // mistaken for one left by class 31 below.
    EXPECT_TRUE(blackboard().getAndRemoveValue<bool>(MyProtocal::kGuideUnlockTask));

    const GuidUnlockConfig& entry = unlock.getUnlockConfig(31);
    // Makes sure that the entry is class 31's own before its lines are used.
    ASSERT_EQ(entry.classId, 31);
    openMap(game);
    ASSERT_TRUE(unlock.unlockUnit(31));
    awaitPreparation<TaskFightController>(game);
    game.waitForKey(entry.talk[0], 20);
    game.screenshot("guide/unlock_fight_talk");
    for (std::size_t line = 1; line < entry.talk.size(); ++line) {
        game.tap(engine::Vec2(480, 320));
        game.waitForKey(entry.talk[line]);
    }
    game.tap(engine::Vec2(480, 320));
    game.waitUntil([&unlock] { return !unlock.isTalking(); }, "the mascot to leave");
    EXPECT_FALSE(game.find<GuidLayer>());
}

}  // namespace
}  // namespace vh::test
