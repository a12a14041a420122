#include <gmock/gmock.h>

#include "core/net/http_manager.h"
#include "engine/widgets/edit_box.h"
#include "game/camp/camp_stage.h"
#include "game/camp/hud/camp_ui.h"
#include "game/items/item_ids.h"
#include "game/league/find/league_find_tab_item.h"
#include "game/league/league_steps.h"
#include "game/league/manage/league_manage_dialog.h"
#include "game/league/model/league_manager.h"
#include "game/league/skills/league_spell_dialog.h"
#include "game/league/viewer/league_viewer_dialog.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "journeys/bad_network.h"

// A donation to the league, and the request to join one, meet a bad network. The player hears of
// it; the coins go and the contribution comes once, or the player joins once, on both sides and at
// the next login; or, when the server never took the request, nothing has changed.

namespace vh::test {
namespace {

/// The townsfolk's league, which takes members without asking, and the veteran is in.
constexpr int kLanternWatch = 1;

bool isQuiet() {
    return isInCamp() && !HttpManager::sharedHttpManager()->isWaitMSG() &&
           !loading_layer::sharedManager()->getIsShow();
}

Json::Value storedLeague(GameDriver& game) {
    return game.server().world("leagues")[std::to_string(kLanternWatch)];
}

int leagueCoins() {
    return player().getBackpackData()->getSpecialUsedCount(item_id::kLeagueCoin);
}

/// The league house's page of the camp, and one of its buttons: the league or its skills.
template <class Dialog>
Dialog& openFromLeagueHouse(GameDriver& game) {
    swipeToPage(game, CampPage::kLeague);
    if constexpr (std::is_same_v<Dialog, LeagueSpellDialog>) {
        CampUI::current()->toggleBtn3Callback();
    } else {
        CampUI::current()->toggleBtn2Callback();
    }
    Dialog& dialog = waitForBox<Dialog>(game);
    settle(game);
    return dialog;
}

class BadNetworkForADonation : public testing::TestWithParam<TroubleCase> {};

TEST_P(BadNetworkForADonation, TheContributionComesOnce) {
    const TroubleCase& given = GetParam();
    GameDriver game;
    logIn(game);
    settleInCamp(game);
    const int playerId = player().getPlayerId();
    const auto storedCoins = [&] {
        return game.server().account(playerId)["player_info"]["money"].asInt();
    };
    const int coins = player().getCoin();
    const int contribution = storedLeague(game)["contribution"].asInt();
    const int ownContribution = leagueCoins();
    // The coins that the player has given today, against the day's limit.
    const auto givenToday = [] { return leagues().getMyLeague().coinContributed; };
    const int before = givenToday();

    openFromLeagueHouse<LeagueSpellDialog>(game);
    game.tapKey("league_donate");
    auto& box = waitForBox<MessageBoxBase>(game);
    game.network().setHeld(true);
    game.tap(box.getButtonOk());
    if (given.outwaitsTheOverlay) {
        holdAt(game, "ContributeLeague");
        outwaitTheOverlay(game);
    }

    const std::vector<std::string> seen =
        meet(game, "ContributeLeague", given.trouble, isQuiet, given.givesUp);
    const Json::Value donation = game.network().requests("ContributeLeague").front().body;
    const int cost = donation["cost"].asInt();
    const int gain = donation["add_contribution"].asInt();
    ASSERT_GT(cost, 0);
    ASSERT_GT(gain, 0);

    SCOPED_TRACE("the player saw " + testing::PrintToString(seen));
    expectNoticed(given, seen);
    const bool donated = isKept(given);
    const int expectedCoins = coins - (donated ? cost : 0);
    const int expectedOwn = ownContribution + (donated ? gain : 0);
    const int expectedToday = before + (donated ? cost : 0);
    EXPECT_EQ(storedCoins(), expectedCoins);
    EXPECT_EQ(storedLeague(game)["contribution"], contribution + (donated ? gain : 0));
    if (playsOn(seen)) {
        EXPECT_EQ(player().getCoin(), expectedCoins);
        EXPECT_EQ(leagueCoins(), expectedOwn);
        EXPECT_EQ(leagues().getMyLeague().contribution, contribution + (donated ? gain : 0));
        EXPECT_EQ(givenToday(), expectedToday);
    }

    logInAgain(game);
    EXPECT_EQ(player().getCoin(), expectedCoins);
    EXPECT_EQ(leagueCoins(), expectedOwn);
    EXPECT_EQ(givenToday(), expectedToday);
}

INSTANTIATE_TEST_SUITE_P(Journey, BadNetworkForADonation, kEveryTrouble, caseName);
INSTANTIATE_TEST_SUITE_P(JourneyAfterTheOverlay, BadNetworkForADonation,
                         testing::Values(TroubleCase{"Answered", Trouble::None, false, true},
                                         TroubleCase{"Lost", Trouble::Lost, false, true},
                                         TroubleCase{"Unanswered", Trouble::Unanswered, false,
                                                     true}),
                         caseName);

/// A player of level 15 in no league, who is at home in the camp.
constexpr const char* kNewcomer = R"({"hero": {"level": 15}, "world": {"in_camp": true}})";

class BadNetworkForJoiningALeague : public testing::TestWithParam<TroubleCase> {};

TEST_P(BadNetworkForJoiningALeague, ThePlayerJoinsOnce) {
    const TroubleCase& given = GetParam();
    GameDriver game;
    logIn(game, {.account = "new", .patch = kNewcomer});
    settleInCamp(game);
    const int playerId = player().getPlayerId();
    const int members = static_cast<int>(storedLeague(game)["members"].size());
    const auto isStoredMember = [&] {
        return storedLeague(game)["members"].isMember(std::to_string(playerId));
    };
    ASSERT_FALSE(isStoredMember());

    auto& dialog = openFromLeagueHouse<LeagueManageDialog>(game);
    game.tap(game.find<engine::EditBox>(game.find<LeagueFindTabItem>()));
    game.type("Lantern\n");
    game.tapKey("search");
    game.waitForText("Lantern Watch");
    settle(game);
    game.tapText("Lantern Watch");
    waitForBox<LeagueViewerDialog>(game);
    game.waitForRequest("ViewLeagueInfo");
    settle(game);
    game.tapKey("join", game.find<LeagueViewerDialog>());
    game.network().setHeld(true);
    confirm(game);

    const std::vector<std::string> seen =
        meet(game, "JoinLeague", given.trouble, isQuiet, given.givesUp);

    SCOPED_TRACE("the player saw " + testing::PrintToString(seen));
    expectNoticed(given, seen);
    const bool joined = isKept(given);
    EXPECT_EQ(isStoredMember(), joined);
    EXPECT_EQ(static_cast<int>(storedLeague(game)["members"].size()), members + (joined ? 1 : 0));
    if (playsOn(seen)) {
        EXPECT_EQ(leagues().isInLeague(), joined);
        // Still in the league's dialog, the player sees the league that took him.
        if (!std::ranges::count(seen, "login")) {
            EXPECT_EQ(dialog.getCurrentTab(), LeagueManageDialog::TabType::MyLeague);
        }
    }

    logInAgain(game);
    EXPECT_EQ(leagues().isInLeague(), joined);
    EXPECT_EQ(leagues().getMyLeagueId(), joined ? kLanternWatch : LeagueData::kNoLeague);
}

INSTANTIATE_TEST_SUITE_P(Journey, BadNetworkForJoiningALeague, kEveryTrouble, caseName);

}  // namespace
}  // namespace vh::test
