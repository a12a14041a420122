/*
 * Plays both ways in which league soldiers change hands: giving them to a chat request and
 * fetching them from the mail. Each test drives the model and reads the resulting unit pack from
 * the blackboard. It then logs in again before it reads the army, so the final counts do not rest
 * on what the running session remembers.
 */
#include "game/social/model/donate_helper.h"

#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/items/tables/item_configs.h"
#include "game/league/model/donate_soldier_manager.h"
#include "game/player/model/army_data.h"
#include "game/social/model/chat/chat_help_records.h"
#include "game/social/model/mail/war_report_manager.h"
#include "game/social/social_fixture.h"

namespace vh::test {
namespace {

class Donations : public SocialTest {
protected:
    /// The reason why the player cannot give; empty if he can.
    std::string ask(const std::shared_ptr<ChatRequest>& request) {
        // Starts as a word that no answer gives, so a callback that never runs can't pass for
        // consent. A null key becomes the empty string, which means that giving is allowed.
        std::string refusal = "unanswered";
        DonateHelper::getInstance()->donate(
            request,
            DonateHelper::Answer::unbound([&](const char* key) { refusal = key ? key : ""; }));
        // The callback writes into the local above, so the requests are settled before it is read.
        settleRequests(game);
        return refusal;
    }

    static int populationOf(const ClassType* type) {
        return ItemConfigs::sharedConfigs().getRecruitConfig(type)->getPopu();
    }
};

TEST_F(Donations, OnePlayerGivesAtMostFiveSoldiers) {
    connect();
    const auto request = std::dynamic_pointer_cast<ChatRequest>(chat().getLeagueList().back());
    ASSERT_TRUE(request);
    ASSERT_EQ(ask(request), "");

    const ClassType* soldier = ClassType::Get(30);
    const int before = player().getArmyData()->armyUnits[soldier];
    EXPECT_FALSE(DonateHelper::canDonate(*request, ClassType::Get(50)));  // Not asked for.
    // Six taps, one more than the limit: the pack below must hold five, and the request's
    // population grow by five soldiers' worth.
    for (int tap = 0; tap < 6; ++tap) DonateHelper::postDonateRequest(*request, soldier);

    EXPECT_EQ(blackboard().getValue<DonateUnitPack>(MyProtocal::kDonate_UnitType).size(), 5u);
    EXPECT_EQ(ask(request), "can_not_donate");
    EXPECT_EQ(request->getDonateData()->applyPopu, 5 * populationOf(soldier));
    // The refusal concerns this player alone; the request itself stays open until its time runs
    // out, which then changes the reason given.
    EXPECT_TRUE(request->isValid());

    game.server().advanceClock(ChatManagement::REQUEST_VALID_TIME);
    EXPECT_EQ(ask(request), "no_donate_request");
    EXPECT_FALSE(request->isValid());

    logInAgain(game);
    EXPECT_EQ(player().getArmyData()->armyUnits[soldier], before - 5);
}

TEST_F(Donations, MailedSoldiersAreTakenAsFarAsThereIsRoom) {
    patchAccount(
        R"({"mail": {"soldiers": [{"soldier_id": 0, "num": 3}, {"soldier_id": 4711, "num": 3},
                                           {"soldier_id": 21, "num": 1}, {"soldier_id": 20, "num": 500}]}})");
    enterCamp();
    WarReportManager::getInstance()->queryNow();
    game.waitForRequest("GetNewMail");
    settleRequests(game);
    settleRequests(game);

    // The player's line has not reached the grade of class 21.
    const ClassType* soldier = ClassType::Get(20);
    const int room = player().getLeaguePopulationMax();
    // Whole soldiers only. With room for 10 and a population of 3 each, 3 soldiers come and 1
    // place remains, which the request must report as population_league. The 500 in the mail must
    // be more than the room holds, or the mail would set the count instead.
    const int count = room / populationOf(soldier);
    ASSERT_GT(count, 1);
    EXPECT_EQ(blackboard().getValue<DonateUnitPack>(MyProtocal::kFetch_UnitType),
              (DonateUnitPack{{soldier, count}}));
    EXPECT_EQ(
        game.network().last("HandleMailOps").body["operations"][0]["population_league"].asInt(),
        room % populationOf(soldier));

    logInAgain(game);
    EXPECT_EQ(player().getArmyData()->getAllLeagueUnits()[soldier], count);
}

}  // namespace
}  // namespace vh::test
