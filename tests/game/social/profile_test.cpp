/*
 * Opens the player's profile dialog in a driven game and checks what its tabs show, then how a
 * rank change is written and that a signature is kept. The tests of the dialog work on a logged-in
 * player: they show an empty scene, take the open dialog from openProfile and switch its tabs by
 * index, where 0 is the hero, 1 the player's info, 2 the ranking and 3 the leagues. The rankings'
 * rows come with a server's answer, so a test waits for them before it reads them.
 */
#include "assets/strings/localized_string.h"
#include "engine/sprites/sprite.h"
#include "game/heroes/equipment/equipment_info.h"
#include "game/heroes/equipment/hero_detailed_info_item.h"
#include "game/hud/my_item_ui.h"
#include "game/hud/pop_item.h"
#include "game/player/model/local_server.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "game/player/model/rank_data.h"
#include "game/social/ranking_steps.h"
#include "game/social/rankings/player_info_dialog.h"
#include "game/social/rankings/player_info_item.h"
#include "game/social/rankings/rank_item.h"
#include "game/social/rankings/rank_lists.h"
#include "game/social/rankings/rank_tab_item.h"
#include "game/social/social_fixture.h"
#include "support/screen_test.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/my_tab_btn.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

// Needs a logged-in player and a scene to open on. The league state is set before the dialog is
// created, and the dialog is handed back only once its player_info text shows, so callers can
// switch tabs at once.
PlayerInfoDialog* openProfile(GameDriver& game) {
    LocalServer::Instance()->setLeagueShowState(1);
    auto* dialog = PlayerInfoDialog::create();
    openDialog(dialog);
    game.waitForKey("player_info");
    return dialog;
}

// Index 0 is never set here: the hero's tab is the one that the dialog opens on, which his
// visibility proves before the others are tried in order.
SCREEN_TEST(Profile, TabsShowTheHeroThePlayerAndTheRankings) {
    logIn(game);
    game.showEmptyScene();
    PlayerInfoDialog* dialog = openProfile(game);
    HeroDetailedInfoItem* hero = dialog->getHeroDetailedInfoItem();
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero->isOwnHero());
    EXPECT_TRUE(hero->isVisibleInTree()) << "the hero comes first";
    game.waitForText("Aldric");
    game.wait(1);
    game.screenshot("social/profile_hero");

    // His pieces answer touches there: the weapon, which has a gem, offers to change it.
    game.tap(hero->getEquipmentInfo()->ItemAtIndex(0));
    EXPECT_TRUE(game.showsKey("replace", game.waitFor<PopItemBtns>()));
    // The buttons take some frames to fade, so the test waits until they are gone before it turns
    // to the next tab.
    PopItemBtns::fadeOut();
    game.waitUntilGone<PopItemBtns>();

    dialog->getTabs()->setActivatedIndex(1);
    game.wait(1);
    EXPECT_FALSE(hero->isVisibleInTree());
    EXPECT_TRUE(game.showsKey("signature_here")) << "nothing written yet";
    game.screenshot("social/profile_info");

    dialog->getTabs()->setActivatedIndex(2);
    // Opening the tab sends the request and the rows follow with its answer, so the two are
    // awaited in turn.
    game.waitForRequest("PvpRanking");
    game.waitUntil([&] { return !game.findAll<RankItem>().empty(); }, "the ranking's rows");
    game.wait(1);
    EXPECT_FALSE(dialog->getNoRankLabel()->isVisible());
    EXPECT_GE(player().getRankStage(), 0) << "the stage came with the rows";
    game.screenshot("social/profile_ranking");

    dialog->getTabs()->setActivatedIndex(3);
    game.waitForRequest("LeagueRanking");
    // The leagues have a row type of their own, so players' rows left from the tab before cannot
    // end this wait.
    game.waitUntil([&] { return !game.findAll<LeagueRankItem>().empty(); }, "the leagues' rows");
    game.wait(1);
    game.screenshot("social/profile_leagues");
}

// The mark follows the player's state by itself: after each change the test only runs two frames
// and reads it again.
TEST_F(SocialTest, TheHeroTabIsMarkedFromTheOtherTabsWhileAPieceOrASpellCanRise) {
    game.showEmptyScene();
    PlayerInfoDialog* dialog = openProfile(game);
    MyTabBtn* heroTab = dialog->getTabs()->getMyTabBtnsArray()[0];
    // Without a piece that can rise, the missing mark below would prove nothing about the open
    // tab.
    ASSERT_TRUE(player().getEquippackData()->hasUpgradeableEquip());
    game.runFrames(2);
    EXPECT_FALSE(heroTab->isNotifyShown()) << "it is the hero's own tab that shows";

    dialog->getTabs()->setActivatedIndex(1);
    game.runFrames(2);
    EXPECT_TRUE(heroTab->isNotifyShown());

    // With an empty purse nothing can rise.
    player().getPlayInfoData()->setMoney(0);
    player().getPlayInfoData()->setZeus(0);
    game.runFrames(2);
    EXPECT_FALSE(heroTab->isNotifyShown());
}

TEST_F(SocialTest, TheOwnRowIsLitAndOnlyTheTopTenMayBeChallenged) {
    game.showEmptyScene();
    PlayerInfoDialog* dialog = openProfile(game);
    dialog->getTabs()->setActivatedIndex(2);
    game.waitUntil([&] { return !game.findAll<RankItem>().empty(); }, "the ranking's rows");

    const auto& rows = player().getPlayInfoData()->getThisWeekRank();
    // Place 11 has to exist, since offersChallenge throws when it finds no row for a place.
    ASSERT_GT(rows.size(), 11u);
    for (RankItem* row : game.findAll<RankItem>()) {
        // Compares both ways: the own row must be lit, and a row of anyone else must not be.
        EXPECT_EQ(row->isHighlighted(), row->getData()->getPlayerID() == player().getPlayerId());
    }

    // Places 10 and 11 are the two sides of the limit. Each call scrolls the list back to its top
    // first, so where the one leaves it does not matter to the other.
    EXPECT_TRUE(offersChallenge(game, *dialog->getRankTab(), 10));
    EXPECT_FALSE(offersChallenge(game, *dialog->getRankTab(), 11));
}

// A drag over the ranking scrolls it and opens no player's menu, however slowly the finger goes:
// slowly, each of its steps is shorter than a drag's step.
TEST_F(SocialTest, ADragOverTheRankingOpensNoMenuHoweverSlow) {
    game.showEmptyScene();
    PlayerInfoDialog* dialog = openProfile(game);
    dialog->getTabs()->setActivatedIndex(2);
    game.waitUntil([&] { return !game.findAll<RankItem>().empty(); }, "the ranking's rows");
    GridView* view = dialog->getRankTab()->getRankList()->getListView();
    // From the top there are rows left to scroll to, so both drags can move the list.
    view->setContentOffset(view->minContainerOffset());
    game.wait(1);

    // The same 120 points are covered at 400 points a second and then at 60.
    for (const float seconds : {0.3f, 2.0f}) {
        // Read anew for each drag, as the one before has moved the list.
        const float before = view->getContentOffset().y;
        game.drag({480, 100}, {480, 220}, seconds);
        game.wait(1);
        EXPECT_NE(view->getContentOffset().y, before) << "a drag of " << seconds << " s";
        EXPECT_FALSE(game.find<PopItemBtns>()) << "a drag of " << seconds << " s";
    }
}

TEST_F(SocialTest, TheHaloStandsBehindTheStagesCupAndAStageBeyondTheLastBehindTheLast) {
    game.showEmptyScene();
    PlayerInfoDialog* dialog = openProfile(game);
    RankTabItem* tab = dialog->getRankTab();
    // The cup expected is the stage held to at most 5: stage 9 gets the halo and the name of cup
    // 5. The words of in_top_cups belong to the text from stage 5 on and must be missing below it.
    const struct {
        int stage, cup;
        bool top;
    } cases[] = {{0, 0, false}, {4, 4, false}, {5, 5, true}, {9, 5, true}};
    for (const auto& given : cases) {
        player().getPlayInfoData()->setRankStage(given.stage);
        // Setting the stage changes only the model; this call places the halo and writes the text
        // from it.
        tab->setStageArrowPosition();
        EXPECT_FLOAT_EQ(tab->getHalo()->getPositionX(), tab->getCups()[given.cup]->getPositionX())
            << given.stage;
        const std::string& text = tab->getStageText()->getString();
        EXPECT_NE(text.find(tr(HString::format("cups_%d", given.cup))), std::string::npos) << text;
        EXPECT_EQ(text.find(tr("in_top_cups")) != std::string::npos, given.top) << text;
    }
}

TEST_F(SocialTest, LastWeeksLeaguesAreAskedForOnceAndThisWeeksEachTime) {
    game.showEmptyScene();
    PlayerInfoDialog* dialog = openProfile(game);
    RankTabItem* leagues = dialog->getLeagueRankTab();
    ASSERT_TRUE(leagues);

    for (int i = 0; i < 2; ++i) {
        dialog->getTabs()->setActivatedIndex(3);
        // Each answer is let in before the next step. Otherwise the second press could come while
        // last week's list is still under way, and the count would not show that a list once
        // received is used again.
        settleRequests(game);
        leagues->toBtn1Callback();
        settleRequests(game);
    }
    EXPECT_EQ(game.network().count("LeagueRanking"), 2);
    EXPECT_EQ(game.network().count("LeagueRankingLastWeek"), 1);
}

TEST_F(SocialTest, RankChangesShowTheirSignAsTheListWants) {
    game.showEmptyScene();
    RefPtr<ImageNumberPair> pair =
        ImageNumberPair::create(static_cast<const ImageData*>(nullptr), "");
    RefPtr<engine::Sprite> equal = engine::create<engine::Sprite>();
    // Beyond two digits the number stops at 99 and its sign moves behind it: 150 gives 99+ and
    // -150 gives 99-. A short one keeps its sign in front, as -7. Without keepsSign only the size
    // is left, so -150 gives 99 and -7 gives 7.
    const std::tuple<int, bool, const char*> cases[] = {
        {150, true, "99+"}, {-150, true, "99-"}, {-150, false, "99"},
        {-7, true, "-7"},   {-7, false, "7"},    {3, false, "3"},
    };
    for (const auto& [change, keepsSign, text] : cases) {
        showRankChange(*pair, *equal, change, keepsSign);
        EXPECT_EQ(pair->getNumber()->getString(), text) << change;
        EXPECT_FALSE(equal->isVisible());
    }
    // No change is told by the equal sign alone, which takes the place of the number.
    showRankChange(*pair, *equal, 0, true);
    EXPECT_TRUE(equal->isVisible());
    EXPECT_FALSE(pair->isVisible());
}

TEST_F(SocialTest, ASignatureIsKeptByTheServer) {
    game.showEmptyScene();
    PlayerInfoItem::postSignature("Feared by ogres");
    settleRequests(game);
    EXPECT_EQ(game.network().last("UpdateSignature").body["signature"].asString(),
              "Feared by ogres");

    // A new login fills the player's data again, so the signature read below is the one that the
    // server kept.
    logInAgain(game);
    EXPECT_EQ(player().getPlayInfoData()->getSignature(), "Feared by ogres");
}

}  // namespace
}  // namespace vh::test
