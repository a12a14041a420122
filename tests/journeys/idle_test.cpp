/*
 * Runs a logged-in game untouched for ten minutes, then logs it out and checks that nothing of the
 * player is left. One table of yes-or-no questions, holdings(), serves both ends: every answer
 * must be yes before the logout and no after it. In between, the timers are compared with the time
 * that passed.
 */
#include "game/camp/model/recruiting_manager.h"
#include "game/guide/model/tasks/daily_task_manager.h"
#include "game/guide/model/tasks/growth_task_manager.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/league/model/donate_soldier_manager.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/map/model/map_data.h"
#include "game/shop/model/activities/activities_manager.h"
#include "game/social/model/friends/friends_data.h"
#include "game/social/model/mail/war_report_manager.h"
#include "game/social/model/server_notify_manager.h"
#include "game/social/social_fixture.h"

namespace vh::test {
namespace {

using Idle = SocialTest;

constexpr float kTenMinutes = 600;

/// Whether each manager holds anything of a login.
std::map<std::string, bool> holdings() {
    // An entry fits only if it is true in a logged-in game and false once the data is released.
    return {
        {"hero", player().getHeroId() >= 0},
        {"map", MapData::instance().getHeroData() != nullptr},
        {"recruits", RecruitingManager::getInstance()->getTotalCallingUnitCount() > 0},
        {"pets", !PetsManager::getAllPlayerPets().empty()},
        {"daily tasks", !DailyTaskManager::getInstance()->getTasks().empty()},
        {"growth tasks", !GrowthTaskManager::getInstance()->getTasks().empty()},
        {"activities", ActivitiesManager::getInstance()->hasActiveActivity()},
        {"league", leagues().isInLeague()},
        {"league war", LeagueWarDataManage::sharedManager()->getLeftTime() > 0},
        {"donations", DonateSoldierManager::getInstance()->getAskReinforceCD() > 0},
        {"connection", chat().isConnected()},
        {"league chat", !chat().getLeagueList().empty()},
        {"world chat", !chat().getWorldList().empty()},
        {"notices",
         ServerNotifyManager::SharedManager()->hasUndealedNotify(ServerNotifyManager::kAll)},
        {"mail", WarReportManager::getInstance()->hasNewMails()},
        {"friends", player().hasFirendGift()},
    };
}

void recruitOne() {
    Json::Value op;
    // A refused recruit ends the helper here, before anything is committed.
    ASSERT_TRUE(RecruitingManager::getInstance()->recruitUnit(0, ClassType::Get(30), op));
    RecruitingManager::commit(op);
}

// An unknown request, a crashed handler or a logged error fails the test by itself.
TEST_F(Idle, EveryManagerTicksForTenMinutesAndTheLogoutResetsThemAll) {
    connect();
    recruitOne();
    DonateSoldierManager::getInstance()->resetReinforceCD();
    LeagueWarDataManage::sharedManager()->fromJson(
        json(R"({"league_battle": {"state": 1, "left_time": 1000}})"));
    const int salaryAge = player().getTimeFromLastSalary();

    game.wait(kTenMinutes);
    // The knightless queue has run empty by now, so a second recruit is needed below before every
    // manager holds something again.
    EXPECT_FALSE(holdings().at("recruits"));
    EXPECT_NEAR(player().getTimeFromLastSalary() - salaryAge, kTenMinutes, 10);
    // 1800 - 600 leaves 1200 seconds, and the league war's 1000 leaves 400, each within 2.
    EXPECT_NEAR(DonateSoldierManager::getInstance()->getAskReinforceCD(), 1800 - kTenMinutes, 2);
    EXPECT_NEAR(LeagueWarDataManage::sharedManager()->getLeftTime(), 1000 - kTenMinutes, 2);

    recruitOne();
    settleRequests(game);
    for (const auto& [manager, holds] : holdings()) EXPECT_TRUE(holds) << manager;

    // The scene goes first, so that nothing on it still uses the data being released.
    game.showEmptyScene();
    SceneManager::sharedManager()->releaseData();
    // From here on the record shows only what is sent after the logout; a timer still running
    // would add a request within the minute.
    game.network().forgetRequests();
    game.wait(60);
    for (const auto& [manager, holds] : holdings()) EXPECT_FALSE(holds) << manager;
    EXPECT_TRUE(game.network().names().empty());
}

}  // namespace
}  // namespace vh::test
