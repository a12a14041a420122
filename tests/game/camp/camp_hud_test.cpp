/*
 * Checks the camp's HUD and what shares the window with it: page buttons, shortcuts, the folding
 * menu, troop requests, the way to the map, and the name plates of visitors. Tests enter through
 * openCamp, which chooses the page and waits for the buttons; they then act by touch, by event or
 * by a direct call on the HUD. The plate tests set visitors down at measured places, run a frame
 * so that the plates are laid out, and compare their boxes in window coordinates. The troop tests
 * follow the zeus and the waiting time through requests, pauses and new logins. CampHudTest
 * supplies a logged-in game, while each SCREEN_TEST logs in for itself.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

#include "config/class_type.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/camp/barracks/recruit_board.h"
#include "game/camp/camp_stage.h"
#include "game/camp/folk/camp_unit.h"
#include "game/camp/hud/camp_notices.h"
#include "game/camp/hud/camp_shortcuts.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/folding_menu.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/camp/info/camp_info_dialog.h"
#include "game/camp/league_house/league_board.h"
#include "game/camp/neighbours/camp_neighbor.h"
#include "game/camp/neighbours/neighbor_unit.h"
#include "game/camp/tents/camp_army.h"
#include "game/heroes/blacksmith/item_update_dlg.h"
#include "game/hud/my_item_ui.h"
#include "game/hud/request_union_solider_dialog.h"
#include "game/hud/resources_ui.h"
#include "game/hud/unit_info_popup.h"
#include "game/league/league_steps.h"
#include "game/league/manage/league_manage_dialog.h"
#include "game/league/model/donate_soldier_manager.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/settings/new_settings_dialog.h"
#include "game/social/model/chat/chat_management.h"
#include "game/social/rankings/player_info_dialog.h"
#include "support/local_server.h"
#include "support/rects.h"
#include "support/screen_test.h"
#include "support/second_player.h"
#include "ui/badges/player_name.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/button_info_popup.h"

namespace vh::test {
namespace {

CampUI& openCamp(GameDriver& game, int page = CampPage::kArmy) {
    // The entry consumes the page from the blackboard, so it is put there just before entering.
    blackboard().putValue(MyProtocal::kCampPage, page);
    CampUI& hud = *enterCamp(game).getCampUI();
    // The page's buttons come in one after another, and counting or tapping them earlier would
    // meet a half-filled bar.
    game.wait(1.5f);
    return hud;
}

PageToggleButton& pageButton(int index) {
    return *CampUI::current()->getToggleButtons()->getButton(index);
}

engine::Vec2 centreOf(const PageToggleButton& button) {
    // The button's local origin is its middle, so converting {0, 0} gives the point to tap.
    return button.convertToWorldSpace({0, 0});
}

int countPageButtons() {
    int count = 0;
    for (int index = 0; index < PageToggleButtons::kToggleBtnCount; ++index) {
        // A slot that cannot be pressed adds 0, so slots that the current page leaves unused drop
        // out of the count.
        count += pageButton(index).canBePressed();
    }
    return count;
}

void turnTo(GameDriver& game, int page) {
    swipeToPage(game, page);
    // The swipe ends before the page's buttons have all arrived. A test that wants to time their
    // arrival itself calls swipeToPage directly.
    game.wait(1.2f);
}

SCREEN_TEST(CampHud, EachBuildingHasItsButtonsAndExplainsItself) {
    // The rows must follow the order of the pages from kBarracks on, because the loop below
    // advances the page number by one for each row.
    const struct {
        const char* name;
        int buttons;
        const char* secondTopic;
    } kPages[] = {{"barracks", 4, "ci_barracks_train"},
                  {"pumpkin", 4, "ci_pumpkin_store"},
                  {"smith", 4, "ci_blacksmith_identify"},
                  {"army", 3, "ci_army_equip"},
                  {"league", 4, "ci_union_reinforce"}};

    logIn(game);
    CampUI& hud = openCamp(game, CampPage::kBarracks);

    int page = CampPage::kBarracks;
    for (const auto& [name, buttons, secondTopic] : kPages) {
        turnTo(game, page++);
        EXPECT_EQ(countPageButtons(), buttons) << name;
        game.screenshot(std::string("camp/hud_") + name);

        game.tap(centreOf(pageButton(0)));
        game.waitFor<CampInfoDialog>();
        game.wait(0.6f);
        // The HUD steps aside for the dialog that its own button opened, and is expected back as
        // soon as that dialog has gone.
        EXPECT_FALSE(hud.isShown());
        game.tapKey(std::string(secondTopic) + "_title");
        game.waitForKey(std::string(secondTopic) + "_descr");
        game.screenshot(std::string("camp/info_") + name);

        game.backKey();
        game.waitUntilGone<CampInfoDialog>();
        EXPECT_TRUE(hud.isShown());
    }
}

SCREEN_TEST(CampHud, TheMenuUnfoldsInPlaceOfTheShortcutsAndOpensTheSettings) {
    logIn(game);
    CampUI& hud = openCamp(game);
    FoldingMenu& menu = hud.getFoldingMenu();
    const auto& shortcut = hud.getShortcuts()->getButtons()[CampPage::kBarracks];
    // The backpack button belongs to the folded part of the menu, so it starts hidden and tells
    // below whether the menu is open.
    EXPECT_FALSE(hud.getBackPackBtn()->isVisible());

    game.tap(menu.getSpreadButton());
    game.wait(0.5f);
    game.screenshot("camp/hud_menu");
    game.tap(menu.getButton(FoldingMenu::kSettings));
    game.waitFor<NewSettingsDialog>();
    game.wait(0.6f);

    // With the settings open, a second dialog asked for through the HUD must be refused.
    hud.startCampInfoDialog(CampInfoType::Army);
    EXPECT_FALSE(game.find<CampInfoDialog>());

    game.backKey();
    game.waitUntilGone<NewSettingsDialog>();
    game.wait(0.5f);
    // Closing the settings leaves the menu unfolded, so the backpack button is at full size while
    // the shortcut in its place is shrunk to nothing.
    EXPECT_EQ(hud.getBackPackBtn()->getScaleX(), 1);
    // The shortcuts give way by scale and not by visibility, so the scale is what has to be read.
    EXPECT_EQ(shortcut->getScaleX(), 0);

    game.tap(menu.getSpreadButton());
    game.wait(0.5f);
    EXPECT_FALSE(hud.getBackPackBtn()->isVisible());
    EXPECT_EQ(shortcut->getScaleX(), 1);
}

/// The first visitor, with the others out of sight.
NeighborUnit& theOnlyVisitor() {
    const auto& walkers = campLayer().getCampNeighbor()->getWalkers();
    // A fatal assertion needs a function that returns nothing, and this one returns a reference,
    // so an empty camp is reported by throwing.
    if (walkers.empty()) throw std::runtime_error("no visitor walks in the camp");
    for (const auto& walker : walkers) walker->getUnit()->setVisible(false);
    auto& visitor = static_cast<NeighborUnit&>(*walkers.front()->getUnit());
    visitor.setVisible(true);
    return visitor;
}

/// Moves the visitor so that his plate, unlifted, would stand in the middle of `box`.
void putPlateOn(NeighborUnit& visitor, const engine::Rect& box) {
    // The box of the plate includes its lift, so the lift has to be cleared before measuring, or
    // the visitor would end up too low by that amount.
    visitor.setPlateLift(0);
    const engine::Vec2 from = campGround().convertToNodeSpace(visitor.getPlateBox().center());
    const engine::Vec2 to = campGround().convertToNodeSpace(box.center());
    // Both centres are converted to the ground's space, where the visitor's position is kept, and
    // he moves by their difference. A plate at (300, 200) and a box at (340, 260) move him by (40,
    // 60), however far his plate is from his feet.
    visitor.setPostion(visitor.getPosition() + (to - from));
}

class CampHudTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the game already exists when the login
    // starts.
    CampHudTest() { logIn(game); }

    GameDriver game;
};

TEST_F(CampHudTest, ShortcutsLeadToWhatIsWaiting) {
    CampUI& hud = openCamp(game, CampPage::kBlacksmith);
    const auto& shortcuts = hud.getShortcuts()->getButtons();
    // The shortcuts under test exist for pages with something waiting, so the account must have a
    // notice on both pages.
    ASSERT_TRUE(camp_notice::onPage(CampPage::kBarracks));
    ASSERT_TRUE(camp_notice::onPage(CampPage::kLeague));
    // The barracks come before the smithy, and their shortcut stands at the left side of the
    // window.
    EXPECT_LT(shortcuts[CampPage::kBarracks]->getPositionX(), 100);

    // The first trip leads to a later page and the second back across the camp, so shortcuts are
    // followed in both directions.
    for (const int page : {CampPage::kLeague, CampPage::kBarracks}) {
        game.tap(shortcuts[page].get());
        game.wait(2);
        EXPECT_EQ(campGround().getCurPage(), page);
        // On the page itself there is nothing left to lead to, so its shortcut goes.
        EXPECT_FALSE(shortcuts[page]->isVisible());
    }
    // The loop ends at the barracks, where the notice moves on to one of the page's own buttons.
    EXPECT_TRUE(pageButton(1).showsNotify() || pageButton(3).showsNotify());

    turnTo(game, CampPage::kEdge);
    EXPECT_FALSE(shortcuts[CampPage::kBarracks]->isVisible());
    EXPECT_EQ(countPageButtons(), 0);

    // The edge has no row in the bar's tables.
    hud.refreshToggleButtons();
    hud.getToggleButtons()->updateButtonImages();
    // Both refreshes have to cope with a page without buttons, and leave the slot without a
    // picture.
    EXPECT_EQ(pageButton(1).getPicture(), nullptr);
}

TEST_F(CampHudTest, APageButtonFiresWhereTheFingerLifts) {
    openCamp(game);

    // The press starts on the button but lifts 200 points above it, so nothing may fire.
    game.drag(centreOf(pageButton(0)), centreOf(pageButton(0)) + engine::Vec2(0, 200), 0.3f);
    game.wait(0.5f);
    EXPECT_FALSE(game.find<CampInfoDialog>());

    // The press starts on button 1 and lifts on button 0, and the dialog of button 0 opens: the
    // place of the lift decides, not that of the press.
    game.drag(centreOf(pageButton(1)), centreOf(pageButton(0)), 0.3f);
    game.waitFor<CampInfoDialog>();
}

TEST_F(CampHudTest, ABuildingsButtonsComeWithTheBuilding) {
    // The smith has to be unrevealed before the camp is built, so that arriving on his page is
    // what brings him in.
    LocalServer::Instance()->setSmithShowState(0);
    openCamp(game, CampPage::kSalary);

    swipeToPage(game, CampPage::kBlacksmith);
    // This covers both the reveal of the smith and the arrival of his buttons after it.
    game.wait(3);
    EXPECT_EQ(countPageButtons(), 4);

    LocalServer::Instance()->setSmithShowState(0);
    campLayer().refreshSmith();
    // Without the smith just one button is left, and the bar changes within the refresh, with no
    // wait in between.
    EXPECT_EQ(countPageButtons(), 1);
}

TEST_F(CampHudTest, GivesWayToTheDefenceAndStaysAwayWhenToldTo) {
    CampUI& hud = openCamp(game, CampPage::kLeague);

    turnTo(game, CampPage::kDefence);
    EXPECT_FALSE(hud.isShown());
    EXPECT_EQ(countPageButtons(), 0);

    // The ground is scrolled directly here, so the return of the HUD depends on the page reached
    // and not on a finger's swipe.
    campGround().scrollToPage(CampPage::kLeague);
    game.wait(2);
    EXPECT_TRUE(hud.isShown());
    EXPECT_EQ(countPageButtons(), 4);

    EventUtil::postEvent(MyProtocal::Msg_CampFadeOutUI);
    // The key suppresses a fade-in by being present: its value is false, and the HUD still stays
    // away. The first fade-in event uses it up, so the second one shows the HUD.
    blackboard().putValue(MyProtocal::kCampuiNoFadeIn, false);
    EventUtil::postEvent(MyProtocal::Msg_CampFadeInUI);
    EXPECT_FALSE(hud.isShown());
    EventUtil::postEvent(MyProtocal::Msg_CampFadeInUI);
    EXPECT_TRUE(hud.isShown());
}

/// A piece raised in the hero's dialog refreshes the open dialogs' purses with the event that also
/// tells of the chat's closing: the HUD stays under the dialog until it closes.
TEST_F(CampHudTest, StaysAwayWhileADialogIsOpenAfterAnUpgradeInIt) {
    CampUI& hud = openCamp(game);
    hud.startPlayerInfo();
    auto* dialog = game.waitFor<PlayerInfoDialog>();
    game.wait(1);
    ASSERT_FALSE(hud.isShown());

    game.tap(game.findAll<MyItemUI>(dialog).front());
    game.tapKey("update");
    game.tap(game.waitFor<ItemUpdateDlg>()->getButtonOk());
    game.waitForRequest("CommitEvaluationOps");
    EXPECT_FALSE(hud.isShown());

    game.backKey();
    game.backKey();
    game.waitUntilGone<PlayerInfoDialog>();
    EXPECT_TRUE(hud.isShown());
}

TEST_F(CampHudTest, TheHeroLeavesForTheMapOnceWithHisArmy) {
    CampUI& hud = openCamp(game);
    player().setInCampStatus(HeroData::InCampStatus::Teleported);

    game.tap(hud.getLeaveButton());
    // The tap has already started the departure, and this second request must not start another.
    hud.tomapBtnCallback();
    game.runFrames(3);
    // The request to the server does not leave at once: three frames later none has been sent.
    EXPECT_EQ(game.network().count("EnterMap"), 0);

    EXPECT_EQ(game.waitForRequest("EnterMap").body["curr_recruit_state"].size(), 3u);
    EXPECT_FALSE(MapData::instance().broughtArmy.empty());
    game.wait(4);
    EXPECT_TRUE(SceneManager::sharedManager()->getCurrentScene()->isMapScene());
    // The count is repeated after the scene has changed, so a second request sent late would show
    // up as well.
    EXPECT_EQ(game.network().count("EnterMap"), 1);
    EXPECT_EQ(player().getInCampStatus(), HeroData::InCampStatus::Away);
}

TEST_F(CampHudTest, AClosedMapKeepsTheHeroInCamp) {
    CampUI& hud = openCamp(game);

    MapData::instance().setMapValid(false);
    game.tap(hud.getLeaveButton());
    game.waitForKey("map_valid_false");

    // The map is opened again so that the next refusal can come from the league war alone.
    MapData::instance().setMapValid(true);
    MapHelper::fightingID = MapHelper::kLeagueWarTag;
    LeagueWarDataManage::sharedManager()->setState(LeagueWarState::Apply);
    hud.tomapBtnCallback();
    game.waitForKey("is_matching");
    // The count covers both attempts, the one at the closed map and the one during matching.
    EXPECT_EQ(game.network().count("EnterMap"), 0);
}

void sendTroopRequest(GameDriver& game) {
    // The caller has already asked for reinforcements, and has accepted the price if one was due,
    // because this waits for the dialog that follows. The pause at the end leaves time for the
    // answer to be handled.
    auto* dialog = game.waitFor<RequestUnionSoliderDialog>();
    game.wait(0.6f);
    game.tap(dialog->widget("ok"));
    game.waitUntilGone<RequestUnionSoliderDialog>();
    game.wait(1);
}

TEST_F(CampHudTest, AskingForTroopsIsFreeAndAskingAgainCostsZeus) {
    CampUI& hud = openCamp(game);
    const int zeus = player().getZeus();

    hud.startAskReinforce(true);
    sendTroopRequest(game);
    EXPECT_EQ(game.network().last("ApplySoldier").reply["ack_code"], 45);
    EXPECT_EQ(player().getZeus(), zeus);
    EXPECT_TRUE(DonateSoldierManager::getInstance()->isSummon());

    hud.startAskReinforce(true);
    game.wait(0.6f);
    // Turning down the price brings the HUD back and sends nothing, so the zeus compared further
    // down are still the ones read at the start.
    game.backKey();
    game.wait(1);
    EXPECT_TRUE(hud.isShown());

    hud.startAskReinforce(true);
    game.wait(0.6f);
    // This accepts the price, after which the ordinary request dialog opens as it did the first
    // time.
    game.waitFor<MessageBoxBase>()->bnOkCallBack();
    sendTroopRequest(game);
    // The price is taken from the request that was sent, so the test holds whatever the price is
    // set to.
    const int cost = game.network().last("ApplySoldier").body["cost_zeus"].asInt();
    EXPECT_GT(cost, 0);
    EXPECT_EQ(player().getZeus(), zeus - cost);

    // A fresh login replaces what the game remembered, so the price paid and the wait still
    // running have to come from the server.
    logInAgain(game);
    EXPECT_EQ(player().getZeus(), zeus - cost);
    EXPECT_GT(DonateSoldierManager::getInstance()->getAskReinforceCD(), 0);
}

// A member put out of his league who pays to ask again before his wait is over asks nobody: the
// zeus come back, and he is told that he is in no league.
TEST_F(CampHudTest, AMemberPutOutWhoPaysToAskForTroopsAgainGetsHisZeusBack) {
    // The elder is a second player, needed to put this member out while his own game goes on.
    const auto elder = anElder(game);
    CampUI& hud = openCamp(game);
    hud.startAskReinforce(true);
    sendTroopRequest(game);
    ASSERT_EQ(game.network().last("ApplySoldier").reply["ack_code"], 45);
    // Both sums are read after the first request and before the paid one, so they describe the
    // state that a refund must restore.
    const int zeus = player().getZeus();
    // What the spending sums count: zeus that came back were never spent.
    const int spent = player().getOwnData()->getConsumeAccumZenus();
    // A fatal failure inside the helper would return from the helper alone, so it is passed on
    // here to stop the test.
    ASSERT_NO_FATAL_FAILURE(putOut(*elder));

    hud.startAskReinforce(true);
    game.wait(0.6f);
    game.waitFor<MessageBoxBase>()->bnOkCallBack();
    sendTroopRequest(game);
    const SentRequest asked = game.network().last("ApplySoldier");
    // The request did carry a price, which shows that the unchanged zeus below were paid and given
    // back, and not simply never charged.
    EXPECT_GT(asked.body["cost_zeus"].asInt(), 0);
    EXPECT_EQ(asked.reply["ack_code"], 38);
    game.waitForKey("you_are_not_in_this_league");
    EXPECT_EQ(player().getZeus(), zeus);
    EXPECT_EQ(player().getOwnData()->getConsumeAccumZenus(), spent);
    EXPECT_FALSE(leagues().isInLeague());

    // The refund has to hold on the server too, so both sums are compared again after a new login.
    logInAgain(game);
    EXPECT_EQ(player().getZeus(), zeus);
    EXPECT_EQ(player().getOwnData()->getConsumeAccumZenus(), spent);
}

TEST_F(CampHudTest, TheWaitAfterATroopRequestRunsOnInTheBackground) {
    // The last request was made before this login, and 200 seconds of its wait are left.
    const int askedAt = player().getServerTime() - (ChatManagement::REQUEST_REFRESH_CD - 200);
    game.server().patchAccount(player().getPlayerId(),
                               JsonUtil::object({{"soldiers_asked_at", askedAt}}));
    logInAgain(game);
    CampUI& hud = openCamp(game);
    const int zeus = player().getZeus();

    // The 250 seconds away exceed the 200 left, so the wait runs out while the game is in the
    // background.
    game.leaveFor(250);
    hud.startAskReinforce(true);
    sendTroopRequest(game);
    EXPECT_EQ(game.network().last("ApplySoldier").body["cost_zeus"], 0) << "the wait is over";
    EXPECT_EQ(game.network().last("ApplySoldier").reply["ack_code"], 45);
    EXPECT_EQ(player().getZeus(), zeus);
}

TEST_F(CampHudTest, ATroopRequestAnsweredWhileTheGameIsAwayWaitsNoLongerThanTheServers) {
    CampUI& hud = openCamp(game);
    hud.startAskReinforce(true);
    auto* dialog = game.waitFor<RequestUnionSoliderDialog>();
    game.wait(0.6f);
    // The request is on its way as the game leaves; the server answers it then, and the game
    // reads the answer only once it is back.
    game.network().setHeld(true);
    game.tap(dialog->widget("ok"));
    game.network().setHeld(false);
    game.leaveFor(250);
    game.waitUntilGone<RequestUnionSoliderDialog>();
    game.wait(1);
    ASSERT_EQ(game.network().last("ApplySoldier").reply["ack_code"], 45);

    const DonateSoldierManager& requests = *DonateSoldierManager::getInstance();
    // The clock starts when the server answers and not when the game reads the answer, so the 250
    // seconds away are already taken off. The tolerance of 3 absorbs the seconds the test itself
    // spends.
    EXPECT_NEAR(requests.getAskReinforceCD(), ChatManagement::REQUEST_REFRESH_CD - 250, 3);
    EXPECT_NEAR(requests.getRequestTimeRemain(), ChatManagement::REQUEST_VALID_TIME - 250, 3);

    // When the server's wait is over, so is the game's: asking again costs nothing.
    const int zeus = player().getZeus();
    // Each pause short of the one that ends the login.
    for (int away = 250; away < ChatManagement::REQUEST_REFRESH_CD; away += 250)
        game.leaveFor(std::min(250, ChatManagement::REQUEST_REFRESH_CD - away));
    hud.startAskReinforce(true);
    sendTroopRequest(game);
    EXPECT_EQ(game.network().last("ApplySoldier").body["cost_zeus"], 0);
    EXPECT_EQ(player().getZeus(), zeus);
}

TEST_F(CampHudTest, AnyAnswerToATroopRequestEndsTheWait) {
    CampUI& hud = openCamp(game);
    // The reply is set up before the request and carries no content. Even so, the loading layer
    // must close and no summons may be recorded.
    game.network().reply("ApplySoldier");

    hud.startAskReinforce(true);
    sendTroopRequest(game);
    EXPECT_FALSE(loading_layer::sharedManager()->getIsShow());
    EXPECT_FALSE(DonateSoldierManager::getInstance()->isSummon());
}

TEST_F(CampHudTest, VisitorsTakeTurnsToGoOut) {
    using Outing = NeighborDelegate::Outing;
    openCamp(game);
    CampNeighbor& neighbors = *campLayer().getCampNeighbor();
    ASSERT_EQ(neighbors.getWalkers().size(), 5u);

    // Whoever is not roaming counts as out, so a visitor on his way to or from the exit still
    // holds the turn.
    const auto findThoseOut = [&] {
        std::vector<NeighborDelegate*> out;
        for (const auto& walker : neighbors.getWalkers()) {
            if (walker->getOuting() != Outing::Roaming) out.push_back(walker.get());
        }
        return out;
    };
    ASSERT_EQ(findThoseOut().size(), 1u);
    NeighborDelegate& first = *findThoseOut().front();

    // Only this visitor is moved on, in small steps, so that he walks his whole path. The limit of
    // 20000 steps, 600 seconds of his time, ends the loop if he never leaves.
    for (int step = 0; step < 20000 && first.getOuting() != Outing::Away; ++step)
        first.update(0.03f);
    EXPECT_EQ(first.getPos(), engine::Vec2(170, 270));
    // He is still unseen after 19 seconds and back after 21, so his absence ends between the two.
    first.update(19);
    EXPECT_FALSE(first.getUnit()->getSkeleton()->isVisible());

    first.update(2);
    EXPECT_TRUE(first.getUnit()->getSkeleton()->isVisible());
    ASSERT_EQ(findThoseOut().size(), 1u);
    // The turn passes to somebody else, and still to one visitor at a time.
    EXPECT_NE(findThoseOut().front(), &first);
}

TEST_F(CampHudTest, VisitorsSideBySideShowEveryName) {
    openCamp(game, CampPage::kArmy);
    const auto& walkers = campLayer().getCampNeighbor()->getWalkers();
    // Low on the road, where the five plates stacked up stay under the top bar.
    const engine::Vec2 spot = campGround().getPage(CampPage::kArmy)->pointAt(0.5f, 0.1f);
    for (size_t i = 0; i < walkers.size(); ++i) {
        // Some visitors may be away or hidden, and the test needs all of their plates.
        walkers[i]->getUnit()->setVisible(true);
        // The visitors stand 30 points apart, closer than their plates are wide, so the plates
        // have to be stacked to stay readable.
        walkers[i]->getUnit()->setPostion(spot + engine::Vec2(30.0f * i, 0));
    }
    // The plates are laid out in the course of a frame, so the boxes are valid only after one has
    // run.
    game.runFrames(1);

    std::vector<engine::Rect> plates;
    for (const auto& walker : walkers) {
        const auto& visitor = static_cast<NeighborUnit&>(*walker->getUnit());
        EXPECT_TRUE(visitor.getNamePlate()->isVisible()) << visitor.getPlateLift();
        plates.push_back(visitor.getPlateBox());
    }
    for (size_t i = 0; i < plates.size(); ++i) {
        // Starting at i + 1 compares each pair once and no plate with itself: five plates make ten
        // pairs.
        for (size_t j = i + 1; j < plates.size(); ++j) {
            EXPECT_TRUE(apart(plates[i], plates[j])) << i << " and " << j;
        }
    }
    game.screenshot("camp/visitors_side_by_side");

    // Apart again, each plate goes back over its head. They part past the window's right edge,
    // where no button of the HUD lifts a plate either.
    const float width = game.scene()->getContentSize().width;
    for (size_t i = 0; i < walkers.size(); ++i) {
        walkers[i]->getUnit()->setPostion(spot + engine::Vec2(width + 400.0f * i, 0));
    }
    game.runFrames(1);
    for (const auto& walker : walkers) {
        EXPECT_EQ(static_cast<NeighborUnit&>(*walker->getUnit()).getPlateLift(), 0);
    }
}

TEST_F(CampHudTest, AVisitorsNameKeepsClearOfTheSignsAndTheCoinsHeldUp) {
    openCamp(game, CampPage::kArmy);
    CampUnit& hero = *campLayer().getCampArmy()->getHeroUnit();
    // Money waiting to be picked up is what makes the hero hold up his bubble of coins.
    hero.setPickMoney(50);
    NeighborUnit& visitor = theOnlyVisitor();
    // At 20 points from the hero, the visitor's plate would cover the coins if it stayed unlifted.
    visitor.setPostion(hero.getPosition() + engine::Vec2(20, 0));
    game.runFrames(1);
    game.screenshot("camp/visitor_beside_coins");

    const auto coins = hero.getCoinBubbleBox();
    // The box may be absent when no coins are shown, so it is checked before it is read.
    ASSERT_TRUE(coins);
    std::vector<engine::Rect> signs = campGround().getSignBoxes();
    ASSERT_FALSE(signs.empty()) << "the tents' head count";
    signs.push_back(*coins);
    // Here the room over the coins ends at the head count, and above that is the top bar: the
    // plate waits unseen rather than lie over either or slip under the bar.
    if (visitor.getNamePlate()->isVisible()) {
        for (const engine::Rect& sign : signs) EXPECT_TRUE(apart(visitor.getPlateBox(), sign));
        EXPECT_GT(visitor.getPlateLift(), 0);
        EXPECT_LE(visitor.getPlateBox().maxY(),
                  CampUI::current()->getResourcesUI()->getWorldBoundingBox().minY());
    }
}

TEST_F(CampHudTest, AVisitorsNameKeepsClearOfThePageShortcuts) {
    CampUI& hud = openCamp(game, CampPage::kArmy);
    std::vector<engine::Rect> shortcuts;
    for (const auto& button : hud.getShortcuts()->getButtons()) {
        // A button can be visible itself and still be hidden by a parent, so the whole chain is
        // asked. The buttons left out have no place that the plate must avoid.
        if (button->isVisibleInTree()) shortcuts.push_back(button->getWorldBoundingBox());
    }
    ASSERT_FALSE(shortcuts.empty());

    // A visitor walks by under the shortcut, his plate where its picture is.
    NeighborUnit& visitor = theOnlyVisitor();
    // Centring the plate on the shortcut makes an overlap certain, so the plate passes only by
    // moving.
    putPlateOn(visitor, shortcuts.front());
    game.runFrames(1);
    game.screenshot("camp/visitor_under_a_shortcut");

    ASSERT_TRUE(visitor.getNamePlate()->isVisible());
    for (const engine::Rect& shortcut : shortcuts) {
        EXPECT_TRUE(apart(visitor.getPlateBox(), shortcut));
    }
}

/// Where the boards of a kind are drawn: a layer's board is its root.
template <class Board>
std::vector<engine::Rect> boxesOfEvery(GameDriver& game) {
    std::vector<engine::Rect> boxes;
    for (Board* board : game.findAll<Board>()) {
        boxes.push_back(board->getRootWidget()->getWorldBoundingBox());
    }
    return boxes;
}

SCREEN_TEST(CampHud, AVisitorsNameKeepsClearOfTheBuildingsOwnButtons) {
    logIn(game);
    // The league house has to be revealed before the camp is entered, so that its board is there
    // to be measured.
    LocalServer::Instance()->setLeagueShowState(1);
    const struct {
        int page;
        const char* shot;
        // Each row carries the finder for its own type of board, so one loop can serve two classes
        // that are looked up by type.
        std::vector<engine::Rect> (*buttons)(GameDriver&);
    } kPages[] = {
        {CampPage::kBarracks, "camp/visitor_under_a_queue_board", &boxesOfEvery<RecruitBoard>},
        {CampPage::kLeague, "camp/visitor_under_the_league_board", &boxesOfEvery<LeagueBoard>},
    };

    openCamp(game, CampPage::kArmy);
    int shown = 0;
    for (const auto& [page, shot, find] : kPages) {
        turnTo(game, page);
        const std::vector<engine::Rect> buttons = find(game);
        ASSERT_FALSE(buttons.empty()) << shot;

        // A visitor walks by under the board, his plate half over its left side, clear of the
        // page buttons at the right.
        NeighborUnit& visitor = theOnlyVisitor();
        const engine::Rect& board = buttons.front();
        // The box has no width, so its centre lies on the board's left edge. For a board from x
        // 200 to 300 the plate is centred at 200 and not at 250.
        putPlateOn(visitor, {board.minX(), board.minY(), 0, board.size.height});
        game.runFrames(1);
        game.screenshot(shot);

        // Under the league's board on a narrow window there is no room below the top bar, and
        // the plate waits unseen.
        if (!visitor.getNamePlate()->isVisible()) continue;
        ++shown;
        for (const engine::Rect& button : buttons) {
            EXPECT_TRUE(apart(visitor.getPlateBox(), button)) << shot;
        }
    }
    EXPECT_GE(shown, 1) << "the plate rises over the queue boards";
}

SCREEN_TEST(CampHud, AVisitorsNameKeepsClearOfTheUnfoldedMenu) {
    logIn(game);
    CampUI& hud = openCamp(game, CampPage::kArmy);
    FoldingMenu& menu = hud.getFoldingMenu();
    game.tap(menu.getSpreadButton());
    game.wait(0.5f);

    // A visitor walks by under the chat button, in the column of the menu at the left.
    NeighborUnit& visitor = theOnlyVisitor();
    putPlateOn(visitor, menu.getButton(FoldingMenu::kChat)->getWorldBoundingBox());
    game.runFrames(1);
    game.screenshot("camp/visitor_under_the_menu");

    ASSERT_TRUE(visitor.getNamePlate()->isVisible());
    // The spread button is not among the personal buttons, so it is added to have the whole column
    // checked.
    UIHelper::Nodes buttons = menu.getPersonalButtons();
    buttons.push_back(menu.getSpreadButton());
    for (const engine::Node* button : buttons) {
        // Buttons of the menu that are not on show keep a box, but a plate may lie there.
        if (button->isVisibleInTree()) {
            EXPECT_TRUE(apart(visitor.getPlateBox(), button->getWorldBoundingBox()));
        }
    }
}

SCREEN_TEST(CampHud, AVisitorAtTheWindowsEdgeKeepsHisNameWhole) {
    logIn(game);
    openCamp(game, CampPage::kArmy);
    const float width = game.scene()->getContentSize().width;
    const auto& walkers = campLayer().getCampNeighbor()->getWalkers();
    ASSERT_GE(walkers.size(), 2u);
    // The others are hidden so that no plate is lifted or moved on their account.
    for (const auto& walker : walkers) walker->getUnit()->setVisible(false);
    auto& left = static_cast<NeighborUnit&>(*walkers[0]->getUnit());
    auto& right = static_cast<NeighborUnit&>(*walkers[1]->getUnit());

    // Each stands with his head a few points inside an edge, up the road, where his plate is
    // clear of the buttons at the sides.
    const engine::Vec2 road = campGround().getPage(CampPage::kArmy)->pointAt(0.5f, 0.2f);
    const auto standAt = [&](NeighborUnit& visitor, float windowX) {
        visitor.setVisible(true);
        visitor.setPostion(road);
        // The visitor first stands on the road for a frame, so that his head is measured in the
        // pose and place he really takes.
        game.runFrames(1);
        const float headX = visitor.getSkeleton()->convertToWorldSpace({0, 0}).x;
        // He is then shifted by the distance that is missing. If the head was measured at 300 and
        // should be at 24, he moves by -276.
        visitor.setPostion(road + engine::Vec2(windowX - headX, 0));
    };
    standAt(left, 24);
    standAt(right, width - 24);
    game.runFrames(1);
    game.screenshot("camp/visitors_at_the_edges");

    for (NeighborUnit* visitor : {&left, &right}) {
        ASSERT_TRUE(visitor->getNamePlate()->isVisible());
        const engine::Rect plate = visitor->getPlateBox();
        // With a head 24 points from the side, a plate centred over it would run out of the
        // window, so it has to slide inwards.
        EXPECT_GE(plate.minX(), 0);
        EXPECT_LE(plate.maxX(), width);
        // The arrow still points at his head, from under the plate: it hangs from the plate's
        // bottom edge.
        const engine::Node* arrow = getNamePlateArrow(*visitor->getNamePlate());
        ASSERT_TRUE(arrow);
        const engine::Rect tip = arrow->getWorldBoundingBox();
        const float headX = visitor->getSkeleton()->convertToWorldSpace({0, 0}).x;
        // The plate slides but the arrow does not slide with it: it stays within a point of the
        // head.
        EXPECT_NEAR(tip.center().x, headX, 1);
        EXPECT_GT(tip.minX(), plate.minX());
        EXPECT_LT(tip.maxX(), plate.maxX());
        EXPECT_LT(tip.center().y, plate.minY());
        EXPECT_GE(tip.maxY(), plate.minY());
    }
}

SCREEN_TEST(CampHud, TheNewMapsNoticeHangsBesideTheTentsHeadCount) {
    logIn(game);
    // The notice appears only if the account has a new map to enter, so this is checked before
    // waiting for it.
    ASSERT_TRUE(MapHelper::hasNewSpecialMapCanEnter());
    openCamp(game);
    game.waitForText(MapHelper::getNewSpecialMapCanEnterContent(), 15);
    game.wait(0.5f);
    game.screenshot("camp/new_map_notice");

    const engine::Rect notice = ButtonInfoPopup::getInstance()->getWorldBoundingBox();
    const std::vector<engine::Rect> signs = campGround().getSignBoxes();
    ASSERT_FALSE(signs.empty()) << "the tents' head count";
    for (const engine::Rect& sign : signs) EXPECT_TRUE(apart(notice, sign));
    EXPECT_LE(notice.maxX(), game.scene()->getContentSize().width);
}

/// The notice of the top row and the folk's bubbles stand above the camp's panels, and so above
/// the dialogs that the HUD opens within itself: while one is open they wait, or go.
SCREEN_TEST(CampHud, NoBubbleShowsOverADialogOfTheHud) {
    logIn(game);
    ASSERT_TRUE(MapHelper::hasNewSpecialMapCanEnter());
    CampUI& hud = openCamp(game);
    const std::string notice = MapHelper::getNewSpecialMapCanEnterContent();
    // The bubbles are single shared objects that exist whether or not they are shown. Having a
    // parent is what tells that one is on the screen.
    const auto onStage = [](const engine::Node& bubble) { return bubble.getParent() != nullptr; };
    const ButtonInfoPopup& noticeBubble = *ButtonInfoPopup::getInstance();
    const UnitInfoPopup& folkBubble = *UnitInfoPopup::getInstance();

    // As the chat opens it: over the HUD, which stays in place. The notice is due meanwhile.
    hud.startLeagueManage(false);
    game.waitFor<LeagueManageDialog>();
    // The 30 half seconds make 15 seconds, as long as the test of the notice above allows for it
    // to appear, so a notice that ignored the dialog would be caught.
    for (int step = 0; step < 30; ++step) {
        game.wait(0.5f);
        ASSERT_FALSE(onStage(noticeBubble)) << "after " << 1.5f + step * 0.5f << " s";
    }
    // The pumpkin tells of a gain part by part, on a timer of its own.
    const engine::Vec2 foot = campLayer().convertToWorldSpace({400, 300});
    // The bubble is asked for directly while the dialog is open, and the request must not put it
    // on the screen.
    UnitInfoPopup::getInstance()->show(ClassType::pumpkin_none->id(), {foot.x, foot.y, 80, 120},
                                       &campLayer(), "+120", false, true);
    game.wait(0.5f);
    EXPECT_FALSE(onStage(folkBubble));
    game.screenshot("camp/no_bubble_over_a_dialog");

    // Once it has gone the notice comes, and the next dialog takes it away.
    game.backKey();
    game.waitUntilGone<LeagueManageDialog>();
    game.waitForText(notice, 12);
    // This time the notice is already up when the dialog opens, so it has to be taken down and not
    // merely held back.
    hud.startLeagueManage(false);
    game.waitFor<LeagueManageDialog>();
    game.runFrames(2);
    EXPECT_FALSE(onStage(noticeBubble));
}

SCREEN_TEST(CampHud, AVisitorsNameNeverRisesUnderTheTopBar) {
    logIn(game);
    openCamp(game, CampPage::kArmy);
    const float width = game.scene()->getContentSize().width;
    std::vector<engine::Rect> signs = campGround().getSignBoxes();
    // Signs wholly outside the window belong to other pages and would give a wrong highest sign.
    // One that reaches in from a side is kept.
    std::erase_if(
        signs, [width](const engine::Rect& box) { return box.maxX() < 0 || box.minX() > width; });
    ASSERT_FALSE(signs.empty());
    // The highest sign is the one with the greatest top edge, which leaves the least room between
    // it and the bar.
    const engine::Rect sign = *std::ranges::max_element(signs, {}, &engine::Rect::maxY);

    // All of them crowd under the highest sign, the tents' head count, their plates just
    // touching it from below.
    const auto& walkers = campLayer().getCampNeighbor()->getWalkers();
    ASSERT_GE(walkers.size(), 3u);
    for (size_t i = 0; i < walkers.size(); ++i) {
        auto& visitor = static_cast<NeighborUnit&>(*walkers[i]->getUnit());
        visitor.setVisible(true);
        // The lift is cleared first, so that the measured top edge is that of the plate at rest
        // over the head.
        visitor.setPlateLift(0);
        const engine::Rect plate = visitor.getPlateBox();
        const engine::Vec2 from = campGround().convertToNodeSpace({plate.center().x, plate.maxY()});
        const engine::Vec2 to =
            campGround().convertToNodeSpace({sign.center().x + 10.0f * i, sign.minY() + 4});
        visitor.setPostion(visitor.getPosition() + (to - from));
    }
    game.runFrames(1);
    game.screenshot("camp/visitors_under_the_bar");

    const float bar = CampUI::current()->getResourcesUI()->getWorldBoundingBox().minY();
    int waiting = 0;
    for (const auto& walker : walkers) {
        auto& visitor = static_cast<NeighborUnit&>(*walker->getUnit());
        if (!visitor.getNamePlate()->isVisible()) {
            // A plate with no room left is hidden until there is some, so it has no box to
            // compare.
            ++waiting;
            continue;
        }
        const engine::Rect plate = visitor.getPlateBox();
        EXPECT_LE(plate.maxY(), bar) << "lifted " << visitor.getPlateLift();
        EXPECT_TRUE(apart(plate, sign));
    }
    // If every plate were shown, the crowd would have been too small to test the limit, so at
    // least one has to be waiting.
    EXPECT_GT(waiting, 0) << "the crowd leaves room for all";
}

// A visitor whose head is just off the window's side shows his whole name or none: his plate
// slid in as far as its arrow allows, and the window cut the rest of his name.
SCREEN_TEST(CampHud, AVisitorsNameAtTheWindowsSideShowsWholeOrNotAtAll) {
    logIn(game);
    openCamp(game, CampPage::kArmy);
    const float width = game.scene()->getContentSize().width;
    const auto& walkers = campLayer().getCampNeighbor()->getWalkers();
    ASSERT_GE(walkers.size(), 2u);
    // Their feet 10 points past either side: too far for the plate to slide in whole.
    const std::array<float, 2> sides{-10, width + 10};
    for (size_t i = 0; i < sides.size(); ++i) {
        auto& visitor = static_cast<NeighborUnit&>(*walkers[i]->getUnit());
        visitor.setVisible(true);
        const engine::Node& ground = *visitor.getSkeleton()->getParent();
        // The visitor's height in the window is kept and only his x is replaced, which needs the
        // trip through window coordinates and back.
        const engine::Vec2 at = ground.convertToWorldSpace(visitor.getPosition());
        visitor.setPostion(ground.convertToNodeSpace({sides[i], at.y}));
    }
    game.runFrames(1);
    game.screenshot("camp/visitors_at_the_sides");

    for (size_t i = 0; i < sides.size(); ++i) {
        const auto& visitor = static_cast<NeighborUnit&>(*walkers[i]->getUnit());
        const engine::Rect plate = visitor.getPlateBox();
        // Either outcome is accepted. A plate that is visible must lie between 0 and the window's
        // width on both sides.
        EXPECT_TRUE(!visitor.getNamePlate()->isVisible() ||
                    (plate.minX() >= 0 && plate.maxX() <= width))
            << "plate from " << plate.minX() << " to " << plate.maxX();
    }
}

SCREEN_TEST(CampHud, ATappedVisitorSaysHisSignatureAboveHisName) {
    logIn(game);
    openCamp(game, CampPage::kLeague);
    const engine::Vec2 spot = campGround().getPage(CampPage::kLeague)->pointAt(0.2f, 0.3f);
    const auto& walkers = campLayer().getCampNeighbor()->getWalkers();
    ASSERT_GE(walkers.size(), 2u);
    for (const auto& walker : walkers) walker->getUnit()->setVisible(false);

    // The bubble's arrow rests on the name plate, also on one that stacking has lifted, and the
    // plate stays there while the visitor speaks, however the others walk by.
    const auto expectBubbleOnPlate = [&](NeighborUnit& visitor, const char* screen,
                                         const std::function<void()>& meanwhile = {}) {
        tapFigure(game, visitor);
        const std::string& signature = visitor.getSigniture();
        // A visitor without a signature says a standard line instead, so the text to wait for
        // depends on his data.
        signature.empty() ? game.waitForKey("no_signature") : game.waitForText(signature);
        // The change among the others happens while the bubble is already open, and the wait after
        // it gives the plate time to move if it were going to.
        if (meanwhile) meanwhile();
        game.wait(0.3f);

        const UnitInfoPopup& bubble = *UnitInfoPopup::getInstance();
        // The bubble's position is the tip of its arrow, given in its parent's space, so it is
        // converted before being compared with the plate's top edge.
        const float tip = bubble.getParent()->convertToWorldSpace(bubble.getPosition()).y;
        EXPECT_NEAR(tip, visitor.getPlateBox().maxY(), 1)
            << screen << ", plates lifted " << visitor.getPlateLift();
        game.screenshot(screen);
        // The bubble is shared, so it is closed before the next visitor is tapped, and no text of
        // this one can satisfy the next wait.
        UnitInfoPopup::forceHide();
    };
    for (const auto& walker : walkers) {
        auto& visitor = static_cast<NeighborUnit&>(*walker->getUnit());
        visitor.setVisible(true);
        visitor.setPostion(spot);
        expectBubbleOnPlate(visitor, "camp/visitor");
        // Each visitor is hidden again after his turn, because they all stand on the same spot and
        // would lift one another's plates.
        visitor.setVisible(false);
    }

    auto& below = static_cast<NeighborUnit&>(*walkers[0]->getUnit());
    auto& lifted = static_cast<NeighborUnit&>(*walkers[1]->getUnit());
    below.setVisible(true);
    lifted.setVisible(true);
    below.setPostion(spot);
    // At 40 points apart the plates would overlap, and the second visitor's is the one that rises.
    lifted.setPostion(spot + engine::Vec2(40, 0));
    game.runFrames(1);
    ASSERT_EQ(lifted.getPlateLift(), 1);
    // Hiding the visitor below removes the reason for the lift. The plate must still keep it while
    // the bubble is open, or the bubble's arrow would be left hanging above it.
    expectBubbleOnPlate(lifted, "camp/visitor_stacked", [&] { below.setVisible(false); });
    EXPECT_EQ(lifted.getPlateLift(), 1);
}

}  // namespace
}  // namespace vh::test
