#include <gtest/gtest.h>

#include <limits>

#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "support/model_fixture.h"

namespace vh::test {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();

// Another server, or a store from before ours held the pools, may send counts near the most that
// 32 bits hold, in several pools and classes at once. Every sum of them stops there.
class ArmySums : public ModelTest {
protected:
    ArmySums() {
        const Json::Value full =
            JsonUtil::parse(R"({"20": {"num_in_hero": 2147483647, "num_in_camp": 2147483647},
                                "70": {"num_in_hero": 2147483647, "num_in_camp": 2147483647}})")
                .value();
        army.release();
        army.fromJson(full);
        army.leagueFromJson(full);
        army.giftFromJson(full);
        army.buyedFromJson(full);
    }

    ArmyData& army = *player().getArmyData();
    const ClassType* pikeman = ClassType::pikeman_none;
    const ClassType* nightmare = ClassType::nightmare_none;
};

TEST_F(ArmySums, StopAtTheMostThatAnIntHolds) {
    EXPECT_EQ(army.getAvailableCampUnitsCount(), kMost);
    EXPECT_EQ(army.getRecruitedUnitsCount(), kMost);
    EXPECT_EQ(army.getDonatedCampUnitsCount(), kMost);
    EXPECT_EQ(player().getPopulation(), kMost);
    EXPECT_EQ(player().getLeaguePopulation(), kMost);
    EXPECT_LE(player().getPopulationLeft(), 0);

    EXPECT_EQ(army.getAllRecruitedUnits().at(pikeman), kMost);
    EXPECT_EQ(army.getAllLeagueUnits().at(nightmare), kMost);
    EXPECT_EQ(ArmyData::mergeUnits(army.getGiftUnits(), army.getBuyedUnits()).at(pikeman), kMost);

    army.addGiftWarrior(pikeman, 5);
    army.addBuyedWarrior(pikeman, 5);
    army.addWarriortDonated(pikeman, 5);
    army.addRecruitedUnit(pikeman, 5);
    army.addLeagueSoldier(pikeman, 5);
    for (const UnitCounts* pool : {&army.giftUnits, &army.buyedUnits, &army.donatedUnits,
                                   &army.campWaitingUnits, &army.leagueWaitingUnits}) {
        EXPECT_EQ(pool->at(pikeman), kMost);
    }

    // The hero comes home, and those who waited join those with him.
    army.herobackcamp();
    EXPECT_EQ(army.armyUnits.at(pikeman), kMost);
    EXPECT_EQ(army.donatedUnits.at(nightmare), kMost);
}

TEST_F(ArmySums, OfALineUpgradeAndOfLossesStopThereToo) {
    army.armyUnits[ClassType::pikeman_shield] = kMost;
    army.transferUnit(20, 21);
    EXPECT_EQ(army.armyUnits.at(ClassType::pikeman_shield), kMost);
    EXPECT_FALSE(army.armyUnits.contains(pikeman));

    // A pool that a foreign count has taken far below nothing.
    army.giftUnits[nightmare] = std::numeric_limits<int>::min();
    army.summaryFightLostUnitsGift({{nightmare, 3}}, {{nightmare, 3}});
    EXPECT_EQ(army.getWarAvailableGiftUnits().at(nightmare), std::numeric_limits<int>::min());
    army.armyUnits[nightmare] = std::numeric_limits<int>::min();
    army.donateSoldier(nightmare, 1);
    EXPECT_EQ(army.armyUnits.at(nightmare), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace vh::test
