/*
 * Checks the rules of unit levels on the managers themselves, with no camp screen open. The
 * fixture logs in, and the tests then start, speed up or finish upgrades and read the outcome from
 * the level manager, the player's data and the request bodies. Some replace the hero's unlock
 * table by a single step, so that price and time are known numbers. Others log in again, which
 * shows whether the server kept the same state as the game.
 */
#include <gtest/gtest.h>

#include "game/camp/model/recruiting_manager.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "support/player_login.h"

namespace vh::test {
namespace {

class UnitLevels : public testing::Test {
protected:
    UnitLevels() { logIn(game); }

    /// Leaves the hero's race one class, the rogue, with nothing but this unlock.
    static void offerOnly(const char* step) {
        // The step is filed as level 1 of class 14. The assignment below replaces the whole list
        // of the hero's race, so classes such as 20 are no longer in it.
        UnitOpenConfig config(14);
        config.fromJson(JsonUtil::object(
            {{"levels", JsonUtil::object({{"1", JsonUtil::parse(step).value()}})}}));
        ItemConfigs::sharedConfigs().unitOpenConfigs[player().getHeroType()->toUnitType()] = {
            config};
    }

    static void setInCamp(bool in) {
        player().setInCampStatus(in ? HeroData::InCampStatus::Back : HeroData::InCampStatus::Away);
    }

    GameDriver game;
    // Bound once for each test and used after logInAgain too, so the tests rely on the manager
    // staying the same object across logins.
    UnitLevelManager& levels = *UnitLevelManager::getInstance();
};

TEST_F(UnitLevels, RulesFollowTheHeroAndThePredecessor) {
    EXPECT_EQ(levels.getUnlockedUnits(), (std::vector{10, 20, 30, 40, 50, 60}));
    EXPECT_TRUE(levels.isUnitUnlocked(500));
    EXPECT_FALSE(levels.isUnitUnlocked(16));

    EXPECT_TRUE(levels.canUpgradeUnit(20));
    EXPECT_TRUE(levels.canUnlockUnit(21));
    // 22 has reached its unlock level and still can't be unlocked, so the level alone is not
    // enough.
    EXPECT_TRUE(levels.getUnitLevelStatus(22)->reachUnlockLevel());
    EXPECT_FALSE(levels.canUnlockUnit(22));
    EXPECT_FALSE(levels.canUnlockUnit(70));
    EXPECT_EQ(levels.getUnitLevelStatus(23)->getPreUnit(), 20);
    EXPECT_EQ(levels.getUnitLevelStatus(20)->getPreUnit(), -1);

    offerOnly("{}");
    EXPECT_FALSE(levels.canUpgradeUnit());
    // Class 20 has left the table, so asking for its upgrade must start nothing.
    levels.normalUpgrade(20);
    EXPECT_EQ(levels.getCurrentUpgradeId(), UnitLevelManager::kNoUpgrade);
}

TEST_F(UnitLevels, MissingSoulsAndCoinsAreBoughtWithZeus) {
    offerOnly(R"({"upgrade_silver": 250, "upgrade_soul": 10, "upgrade_time": 60})");
    game.network().reply("UpgradeSoldier");
    BackPackData& bag = *player().getBackpackData();
    bag.setItemCntWithTypeId(item_id::kSoldierSoul, 7);
    player().getPlayInfoData()->setMoney(100);
    const int zeus = player().getZeus();

    levels.normalUpgrade(14);

    const Json::Value body = game.waitForRequest("UpgradeSoldier").body;
    EXPECT_EQ(body["consume"]["num"], 7);
    EXPECT_EQ(body["consume"]["item_op"]["op"], "delete");
    // 10 souls are needed and 7 are in the bag, so 3 are bought for 3 Zeus. The coins cost 2 more:
    // the balance of 50 means that they brought 200, as 100 + 200 - 250 = 50.
    EXPECT_EQ(body["cost_zeus"], 3);
    EXPECT_EQ(body["player_zeus"], zeus - 3 - 2);
    EXPECT_EQ(body["player_money"], 50);
    EXPECT_EQ(bag.getSpecialUsedCount(item_id::kSoldierSoul), 0);
}

TEST_F(UnitLevels, AnUpgradeRunsThroughLoginsAndEndsInTheCamp) {
    levels.normalUpgrade(40);
    settleRequests(game);
    game.leaveFor(100);
    const float left = levels.getCurrentUpgradeRemain();
    // Read after the upgrade was paid for, so a login that charged again or refunded it would
    // show.
    const int coins = player().getCoin();

    logInAgain(game);
    EXPECT_NEAR(levels.getCurrentUpgradeRemain(), left, 2);
    EXPECT_EQ(player().getCoin(), coins);

    // The time passes for the server too, which ends an upgrade for nothing only once it is up.
    setInCamp(false);
    game.clock().advance(left + 5);
    levels.update(left + 5);
    EXPECT_EQ(levels.getUnitLevel(40), 2);
    // With the timer up but the hero away, the level stayed at 2. It rises in the frame after he
    // is back.
    setInCamp(true);
    game.runFrames(1);
    EXPECT_EQ(levels.getUnitLevel(40), 3);

    // The answer to a question that was still open.
    levels.speedupUpgrade(40);
    logInAgain(game);
    EXPECT_EQ(levels.getUnitLevel(40), 3);
    EXPECT_EQ(levels.getCurrentUpgradeId(), UnitLevelManager::kNoUpgrade);
}

TEST_F(UnitLevels, AVariantTakesOverItsFamilyOnBothSides) {
    RecruitingManager& queues = *RecruitingManager::getInstance();
    const int pikemen = player().getArmyData()->getAllRecruitedUnits()[ClassType::pikeman_none];
    Json::Value op;
    queues.recruitUnit(0, ClassType::pikeman_none, op);
    queues.commit(op);

    levels.normalUpgrade(21);
    levels.speedupUpgrade(21);
    EXPECT_EQ(levels.fetchLastUnlockCategory(), 21);
    EXPECT_TRUE(queues.getCallingUnit(0, ClassType::pikeman_shield));

    logInAgain(game);
    game.wait(30);
    // The old troops were counted under the base class, so this sum holds only if they changed
    // class along with the one in the queue.
    EXPECT_EQ(player().getArmyData()->getAllRecruitedUnits()[ClassType::pikeman_shield],
              pikemen + 1);
}

TEST_F(UnitLevels, TheSecondLevelsUnlockIsPaidOnceAndEndsAnywhere) {
    offerOnly(R"({"upgrade_hero_lv": 2, "upgrade_silver": 100, "upgrade_time": 5})");
    game.network().reply("UpgradeSoldier");
    game.network().reply("UpgradeSoldierOver");
    player().getHeroData()->setHeroLevel(2);
    player().getPlayInfoData()->setMoney(500);
    setInCamp(false);

    levels.level2AutoSendUnlockMsg();
    // The second call must not charge again: 500 - 100 leaves 400, where two payments would leave
    // 300.
    levels.level2AutoSendUnlockMsg();
    game.wait(6);

    EXPECT_TRUE(levels.isUnitUnlocked(14));
    EXPECT_EQ(player().getCoin(), 400);
}

}  // namespace
}  // namespace vh::test
