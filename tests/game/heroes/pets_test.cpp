/*
 * Checks the rules of the pets' model with no backpack on the screen: grades, prices and
 * experience, and what buying, upgrading, claiming and unlocking do to the player. A login fills
 * the model first; a test that needs small tables loads them after it, which leaves the player's
 * own pets as they were. Where the server has to agree, the test logs in again and compares what
 * comes back.
 */
#include <gtest/gtest.h>

#include "game/heroes/model/pets/pets_manager.h"
#include "game/items/item_ids.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "support/player_login.h"
#include "ui/notices/loading_layer.h"

namespace vh::test {
namespace {

PetsManager& pets() {
    return *PetsManager::getInstance();
}

// Every test gets a new fixture, and with it a GameDriver of its own, so no login or canned reply
// passes from one test to the next.
struct Pets : testing::Test {
    GameDriver game;
};

TEST_F(Pets, GradesSkillsAndExperienceFollowTheTables) {
    logIn(game);
    pets().loadConfig(JsonUtil::GetJsonFromString(R"({"pet_conf": {
        "pets": [{"type": 1, "level_exp": [10, 100], "grade_level": [10, 20, 30],
                  "skills": [[1], [7], [11]]}],
        "skills": {"1": {"level_money": [[5, 1], [7, 2]], "effect": [[10, 2], [20, 2.5]]}}}})"));

    const Pet& kind = *pets().getBasePetWithType(1);
    // A grade is one more than the number of thresholds reached, and a threshold counts as reached
    // at its own level: 9 is below 10 and gives 1, 10 gives 2, 29 has passed 10 and 20 and gives
    // 3, 30 gives 4.
    for (const auto& [level, grade] : {std::pair{9, 1}, {10, 2}, {29, 3}, {30, 4}}) {
        EXPECT_EQ(kind.getGradeForLevel(level), grade);
    }
    // Types and skills that the tables lack come back as null, so callers have to check.
    EXPECT_EQ(pets().getBasePetWithType(2), nullptr);
    EXPECT_EQ(pets().getBasePetSkillWithID(0), nullptr);

    // Level 12, beside a hero of level 15.
    PlayerPet& pet = *pets().petForBattle();
    // Skill 7 is in the second group, open from level 10; skill 11 is in the third, which waits
    // for level 20.
    EXPECT_TRUE(pet.canUnlockSkill(7));
    EXPECT_FALSE(pet.canUnlockSkill(11));
    EXPECT_EQ(pet.getMaxLevelForSkill(7), 3);
    // Level 12 lies past the two entries of level_exp, so the last one, 100, applies: 130 points
    // pay for one level and leave 30.
    EXPECT_TRUE(pet.addExp(130));
    EXPECT_EQ(std::pair(pet.level, pet.exp), std::pair(13, 30));
    // The pet may not outgrow the hero: it stops at 15, and its experience stops at 99, one short
    // of the 100 that another level would take.
    pet.addExp(5000);
    EXPECT_EQ(std::pair(pet.level, pet.exp), std::pair(15, 99));

    // Skill 7 has no entry, so it takes the numbers of skill 1 under its own texts.
    const PetSkill& skill = *pets().getBasePetSkillWithID(7);
    EXPECT_EQ(skill.getDesc(1),
              "The hero's critical hits do 10% more, and the hero resists ailments 2.0% better.");
    // A level past the end of the effect table reads its last row, here that of level 2.
    EXPECT_EQ(skill.getDesc(9), skill.getDesc(2));
    EXPECT_EQ(skill.getCanChangedValue(2).at(1).floatValue, 2.5f);

    // From level 1 to 4 there are three steps, and the last row of level_money serves again for
    // the third: 5 + 7 + 7 = 19 coins and 1 + 2 + 2 = 5 souls.
    const Price price = pets().getPriceForUpgradePetSkill(7, 1, 4);
    EXPECT_EQ(std::pair(price.getCoin(), price.getPetSkillSoul()), std::pair(19, 5));
}

// The 1000 zeus pay for types 2 and 3 and leave 100, too little for type 4, so the third purchase
// must come to nothing.
TEST_F(Pets, OnlyTheFirstBoughtPetIsEquippedAndTheServerAgrees) {
    logIn(game, {.account = "new", .patch = R"({"player_info": {"zeus": 1000}})"});
    for (const int type : {2, 3, 4}) {
        pets().buyPet(type);
        // Each purchase is settled with the server before the next begins, so that they are judged
        // one after another.
        settleRequests(game);
        game.wait(0.3f);
    }

    // From here on the values are those that the server sent at the new login, not those that the
    // client set for itself.
    logInAgain(game);
    EXPECT_EQ(player().getZeus(), 100);
    EXPECT_TRUE(pets().getPlayerPetWithType(2)->equipped);
    EXPECT_FALSE(pets().getPlayerPetWithType(3)->equipped);
    EXPECT_FALSE(pets().isPetOwned(4));
    for (const PetSkill* skill : pets().getBasePetWithType(2)->getAllPetSkill()) {
        EXPECT_NE(skill->getDesc(1), "");
        EXPECT_NE(skill->getCanChangedValue(1).at(0).name, "");
    }
}

TEST_F(Pets, AnUpgradeBuysWhatIsLackingWithZeus) {
    logIn(game, {.patch = R"({"player_info": {"money": 0, "zeus": 500}})"});
    // Every soul is used up first, so the upgrade lacks both coins and souls and has to pay for
    // both with zeus.
    player().getBackpackData()->useItemByType(
        item_id::kPetSkillSoul,
        player().getBackpackData()->getSpecialUsedCount(item_id::kPetSkillSoul));

    // Levels 1 and 2 cost 200 + 400 coins and 1 + 2 souls.
    pets().confirmToUpgradePetSkillCallback({pets().petForBattle(), 1, 3, true});

    logInAgain(game);
    EXPECT_EQ(pets().petForBattle()->getPlayerPetSkillWithType(1)->level, 3);
    // The 600 coins are converted as one sum, and the three souls cost one zeus each.
    EXPECT_EQ(player().getZeus(), 500 - ItemConfigs::convertToZeus(600) - 3);
}

TEST_F(Pets, ClaimedProductsArriveOnce) {
    const std::string products = R"({"main": [{"type": 3, "money_type": 1, "num": 7}], "sub": []})";
    logIn(game, {.patch = R"({"pets": [{"id": 1, "pet_type": 1, "level": 1, "exp": 0,
                                        "skills": [], "products": )" +
                          products + "}]}"});
    const int zeus = player().getZeus();
    const PlayerPetPtr pet = pets().getPlayerPetWithID(1);
    EXPECT_NE(pet->getMainProductIcon(), nullptr);

    // Both rounds expect the same sum: the first claim brings the 7, the second finds nothing left
    // and must not add them again.
    for (int claim = 0; claim < 2; ++claim) {
        pet->cliamProducts();
        settleRequests(game);
        EXPECT_EQ(player().getZeus(), zeus + 7);
    }
    EXPECT_FALSE(pet->hasProduct());
}

TEST_F(Pets, AnUnlockWithoutAPetIdAddsNothingAndFreesTheScreen) {
    logIn(game, {.account = "new"});
    pets().loadConfig(JsonUtil::GetJsonFromString(R"({"pet_conf": {"pets": [{"type": 1}]}})"));
    game.network().reply("UnlockPet");

    // True means that a pet is due and has been asked for; without that the rest of the test would
    // prove nothing.
    ASSERT_TRUE(pets().checkPetsLockState());
    // The overlay is set to last far longer than the waits below, so if it is gone by then, the
    // handling of the reply has removed it.
    showWaitOverlay(10000);
    settleRequests(game);
    game.wait(2);
    EXPECT_FALSE(pets().isPetOwned(1));
    EXPECT_FALSE(loading_layer::sharedManager()->getIsShow());
}

/// The pets tab of an open backpack, reduced to what the manager tells it.
struct OpenPetsTab : Trackable, PetsTabListener {
    void afterBuyPet(int) override {}
    void afterUnlockPetSkill(int) override {}
    void afterUpgradePetSkill(PlayerPet&, const PetSkill&) override {}
    void reloadPets() override { ++reloads; }
    void showSoulCount(int) override {}
    void askSkillUpgrade(const PetSkillUpgrade&) override {}

    // Counts how often the manager asked the tab to show its pets anew, the one call that matters
    // here.
    int reloads = 0;
};

TEST_F(Pets, AnUnlockOfAnotherPetFreesTheOpenBackpackAndKeepsTheFirstPetEquipped) {
    logIn(game);
    pets().loadConfig(
        JsonUtil::GetJsonFromString(R"({"pet_conf": {"pets": [{"type": 1}, {"type": 2}]}})"));
    // The id 77 is unlike any type in the tables, so a model that took the type for the id would
    // be found out.
    game.network().reply("UnlockPet", JsonUtil::GetJsonFromString(R"({"data": {"pet_id": 77}})"));
    OpenPetsTab tab;
    // The tab has to be known to the manager before the unlock is asked for, or the reply would
    // have no listener to tell.
    pets().setPetsTab(&tab);

    ASSERT_TRUE(pets().checkPetsLockState());
    showWaitOverlay(10000);
    settleRequests(game);
    game.wait(2);
    // The reply gives only an id; the type comes from what was asked for, the one pet in the
    // tables not yet owned.
    EXPECT_EQ(pets().getPlayerPetWithID(77)->petType, 2);
    EXPECT_FALSE(loading_layer::sharedManager()->getIsShow());
    // One unlock, one reload: a second would draw the page twice for the same news.
    EXPECT_EQ(tab.reloads, 1);
    EXPECT_TRUE(pets().getPlayerPetWithType(1)->equipped);
    EXPECT_FALSE(pets().getPlayerPetWithType(2)->equipped);
}

}  // namespace
}  // namespace vh::test
