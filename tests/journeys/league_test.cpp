/*
 * Plays one player's whole life in a league as a single GoogleTest journey, driving the camp's
 * dialogs through taps and typing and checking the requests sent, the server's replies and the
 * client's models. The steps lean on each other: founding a league needs the earlier membership to
 * be quit, the war needs five members, and the last login compares the state the earlier steps
 * left behind. Helpers clear the request log just before an action, so a later wait cannot be met
 * by an older request of the same name. Dialogs are closed and waited out before the next one is
 * opened.
 */
#include <gtest/gtest.h>

#include "engine/widgets/edit_box.h"
#include "game/camp/camp_stage.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/items/item_ids.h"
#include "game/league/applicants/league_deal_ask_join_tab_item.h"
#include "game/league/banner/change_banner_message_box.h"
#include "game/league/banner/league_banner.h"
#include "game/league/create/league_create_tab_item.h"
#include "game/league/find/league_find_tab_item.h"
#include "game/league/league_steps.h"
#include "game/league/manage/league_manage_dialog.h"
#include "game/league/manage/league_manage_tab_item.h"
#include "game/league/manage/league_member_item.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/league/shop/league_shop_dialog.h"
#include "game/league/skills/league_spell_dialog.h"
#include "game/league/skills/league_spell_item.h"
#include "game/league/skills/league_spell_speedup_dialog.h"
#include "game/league/viewer/league_viewer_dialog.h"
#include "game/league/war/league_war_dialog.h"
#include "game/league/war/league_war_info.h"
#include "game/league/war/league_war_situation.h"
#include "game/league/war/league_war_tab_item.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/shop/goods/shop_normal_item.h"
#include "support/local_server.h"
#include "support/player_login.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"

namespace vh::test {
namespace {

using Tab = LeagueManageDialog::TabType;

// The money has to last the journey: founding takes 20000 and the later donation 3000, both out of
// these 45000.
constexpr const char* kNewcomer =
    R"({"hero": {"level": 15}, "player_info": {"money": 45000, "money_max": 100000, "zeus": 500}})";

// Asks the manager anew on every call, so a check made after a new login reads what the manager
// holds at that moment.
LeagueData& myLeague() {
    return leagues().getMyLeague();
}

LeagueWarDataManage& war() {
    return *LeagueWarDataManage::sharedManager();
}

// Reads the result the server put at the top level of its reply. A reply without that field gives
// 0, because jsoncpp converts a null value to 0.
int code(const SentRequest& request) {
    return request.reply["ack_code"].asInt();
}

/// The buttons of the league house's page of the camp: the league, its skills or its shop.
void pressLeagueButton(GameDriver& game, int button) {
    // The swipe comes first because the buttons belong to the league's page; the callbacks are
    // then called directly, without a tap.
    swipeToPage(game, CampPage::kLeague);
    CampUI& hud = *CampUI::current();
    switch (button) {
        case 1: return hud.toggleBtn2Callback();
        case 2: return hud.toggleBtn3Callback();
        default: return hud.toggleBtn4Callback();
    }
}

// Returns the server's answer code for a search by keyword. The edit box keeps its text between
// searches, so twelve backspaces go first; that is enough for the keywords used here, the longest
// being the seven letters of "Lantern".
int search(GameDriver& game, const std::string& keyword) {
    game.tap(game.find<engine::EditBox>(game.find<LeagueFindTabItem>()));
    game.type(std::string(12, '\b') + keyword + "\n");
    // Opening the tab has already sent a QueryRandomLeague with an empty keyword, and earlier
    // searches sent more. Forgetting them here makes the wait below catch this search.
    game.network().forgetRequests();
    game.tapKey("search");
    const SentRequest found = game.waitForRequest("QueryRandomLeague");
    EXPECT_EQ(found.body["keyword"], keyword);
    settle(game);
    return code(found);
}

// Searches by part of a name, opens the league found and asks to join, returning the server's code
// so that the caller can judge it. The viewer is not closed here, since what follows depends on
// the answer.
int joinThe(GameDriver& game, const std::string& keyword, const std::string& name) {
    search(game, keyword);
    game.tapText(name);
    waitForBox<LeagueViewerDialog>(game);
    EXPECT_EQ(code(game.waitForRequest("ViewLeagueInfo")), 52);
    settle(game);
    game.network().forgetRequests();
    game.tapKey("join", game.find<LeagueViewerDialog>());
    confirm(game);
    const int answer = code(game.waitForRequest("JoinLeague"));
    settle(game);
    return answer;
}

// Accepts that the viewer may be gone already: the close is skipped, and the wait then has nothing
// to wait for.
void closeViewer(GameDriver& game) {
    if (auto* viewer = game.find<LeagueViewerDialog>()) viewer->closeCallback();
    game.waitUntilGone<LeagueViewerDialog>();
}

// Covers three outcomes of asking to join: 91 files an application, 33 brings up a message box,
// and 32 makes the player a member at once, which moves the dialog to the league's own tab. It
// ends by quitting, because the next step founds a league and needs the player to be free.
void lookForALeague(GameDriver& game, LeagueManageDialog& dialog) {
    EXPECT_EQ(code(game.waitForRequest("ShowLeagueInfo")), 38);
    EXPECT_EQ(game.waitForRequest("QueryRandomLeague").body["keyword"], "");
    game.waitForText("Iron Oath");
    settle(game);
    EXPECT_FALSE(game.showsKey("my_league"));
    EXPECT_TRUE(game.showsKey("search_league"));
    EXPECT_TRUE(game.showsKey("create_league"));
    for (const char* name : {"Lantern Watch", "Iron Oath", "Crowded Hearth"}) {
        EXPECT_TRUE(game.showsText(name)) << name;
    }

    EXPECT_EQ(joinThe(game, "Oath", "Iron Oath"), 91);
    game.waitForKey("applicant_send_success");
    // The viewer must go before the next search, as joinThe looks up a LeagueViewerDialog and
    // would otherwise find this one.
    closeViewer(game);
    EXPECT_EQ(joinThe(game, "Hearth", "Crowded Hearth"), 33);
    game.tap(game.waitFor<MyMessageBox>()->getCloseBtn());
    closeViewer(game);
    EXPECT_EQ(joinThe(game, "Lantern", "Lantern Watch"), 32);
    game.waitUntil([&] { return dialog.getCurrentTab() == Tab::MyLeague; }, "my league");
    settle(game);

    game.network().forgetRequests();
    EXPECT_EQ(quitTheLeague(game), 36);
    game.waitUntil([&] { return dialog.getCurrentTab() == Tab::SearchLeague; }, "the search");
    settle(game);
}

// Founds the league the rest of the journey works on. The banner travels as one number, background
// times 100 plus icon: background 2 and icon 7 give 207.
void foundOakhaven(GameDriver& game, LeagueManageDialog& dialog) {
    game.tapKey("create_league");
    game.tap(game.findAll<engine::EditBox>(game.find<LeagueCreateTabItem>()).front());
    game.type("Oakhaven\n");
    LeagueBannerEditor& editor = *game.find<LeagueBannerEditor>();
    chooseFromPicker(game, editor, editor.getBackgroundButton(), 2);
    chooseFromPicker(game, editor, editor.getIconButton(), 7);

    // Taken before the request, so the check below measures the price of founding alone.
    const int coins = player().getCoin();
    game.network().forgetRequests();
    game.tapKey("create");
    confirm(game);
    const SentRequest created = game.waitForRequest("CreateLeague");
    EXPECT_EQ(created.body["logo"], 207);
    EXPECT_EQ(code(created), 30);
    EXPECT_EQ(player().getCoin(), coins - 20000);
    game.waitUntil([&] { return dialog.getCurrentTab() == Tab::MyLeague; }, "the new league");
    game.waitForRequest("ShowLeagueInfo");
    settle(game);
}

// Accepts one applicant, through the first accept button found in the tab. The settle lets the
// list catch up before a caller presses again.
void admit(GameDriver& game, LeagueDealAskJoinTabItem& applicants) {
    game.network().forgetRequests();
    game.tapKey("accept", &applicants);
    EXPECT_EQ(code(game.waitForRequest("MemberAdmitYes")), 94);
    settle(game);
}

// Tries to enter the war twice, with four members and then with five, to check both sides of the
// limit. The dialog passed in is closed halfway, so the reference must not be used after that; the
// second half works with a newly opened one.
void signUpForWar(GameDriver& game, LeagueManageDialog& dialog) {
    game.tapKey("deal_ask_join");
    EXPECT_EQ(code(game.waitForRequest("ShowMemberAdmits")), 92);
    auto& applicants = *game.find<LeagueDealAskJoinTabItem>();
    // Five are needed: three are accepted, one is refused, and one must remain for the second
    // visit. The founder and three make four members, and the last applicant makes five.
    game.waitUntil([&] { return applicants.getApplicants().size() >= 5; }, "the applicants");
    settle(game);
    for (int accepted = 0; accepted < 3; ++accepted) admit(game, applicants);
    game.tapKey("refuse", &applicants);
    game.waitForRequest("MemberAdmitNo");

    // A league of four is too small for a war; the membership is what the server told last.
    game.tapKey("my_league");
    game.waitUntil([] { return myLeague().memberCount == 4; }, "four members");
    settle(game);
    dialog.closeCallback();
    game.waitUntilGone<LeagueManageDialog>();
    CampUI::current()->gotoAllianceWarMapBtnCallback();
    waitForBox<LeagueWarDialog>(game);
    game.tapKey("apply_for_war");
    game.waitForKey("league_war_min_count");
    game.find<LeagueWarDialog>()->closeCallback();
    game.waitUntilGone<LeagueWarDialog>();

    pressLeagueButton(game, 1);
    LeagueManageDialog& again = waitForBox<LeagueManageDialog>(game);
    settle(game);
    game.tapKey("deal_ask_join");
    game.waitForRequest("ShowMemberAdmits");
    auto& more = *game.find<LeagueDealAskJoinTabItem>();
    // The tab is a new one and fills when the reply arrives; without this wait there might be no
    // accept button to press.
    game.waitUntil([&] { return !more.getApplicants().empty(); }, "the applicants");
    settle(game);
    admit(game, more);
    game.tapKey("my_league");
    game.waitUntil([] { return myLeague().memberCount == 5; }, "five members");
    settle(game);
    again.closeCallback();
    game.waitUntilGone<LeagueManageDialog>();

    CampUI::current()->gotoAllianceWarMapBtnCallback();
    waitForBox<LeagueWarDialog>(game);
    game.tapKey("apply_for_war");
    EXPECT_EQ(code(game.waitForRequest("LBApply")), 0);
    game.waitForKey("is_matching_short");
    settle(game);
    game.find<LeagueWarDialog>()->closeCallback();
    game.waitUntilGone<LeagueWarDialog>();
}

// Promotes a member, then changes the notice and the banner. It needs at least two members, which
// the admissions before it provide.
void runTheLeague(GameDriver& game) {
    pressLeagueButton(game, 1);
    auto& dialog = waitForBox<LeagueManageDialog>(game);
    game.waitForRequest("ShowLeagueInfo");
    settle(game);
    auto& tab = *dialog.getMyLeagueTab();

    // Promote the first member that is not the player.
    const int index = myLeague().members[0].playerId == player().getPlayerId() ? 1 : 0;
    // Copied by value, so the name stays usable even if the member list is replaced by a later
    // reply.
    const std::string name = myLeague().members[index].name;
    game.tapText(name, &tab);
    game.tapKey("upgrade_elder");
    confirm(game);
    const SentRequest promoted = game.waitForRequest("ChangeLeagueTitle");
    // Title 1 is the elder's; the end of the journey counts the members stored with it.
    EXPECT_EQ(promoted.body["title"], 1);
    EXPECT_EQ(code(promoted), 42);
    settle(game);

    game.tap(game.find<engine::EditBox>(&tab));
    game.type("Stand fast, Oakhaven!\n");
    // The model is checked straight after typing, while the request that carries the notice is
    // checked further down, once requests have settled.
    EXPECT_EQ(myLeague().notice, "Stand fast, Oakhaven!");

    game.tap(tab.getBanner());
    auto& box = waitForBox<ChangeBannerMessageBox>(game);
    chooseFromPicker(game, *box.getEditor(), box.getEditor()->getBackgroundButton(), 3);
    game.tap(box.getButtonOk());
    // Only the background was picked anew, so the icon stays: 3 times 100 plus 7 gives 307.
    game.waitUntil([] { return myLeague().banner == 307; }, "the new banner");
    settleRequests(game);
    EXPECT_EQ(game.network().last("SetLeagueNotice").body["notice"], "Stand fast, Oakhaven!");
    EXPECT_EQ(game.network().last("SetLeagueLogo").body["logo"], 307);
    dialog.closeCallback();
    game.waitUntilGone<LeagueManageDialog>();
}

// Donates, then starts and speeds up the upgrade of the first skill. The request log is cleared
// once, before the donation, so the checks at the end take the latest request of each name.
void growTheLeague(GameDriver& game) {
    pressLeagueButton(game, 2);
    auto& skills = waitForBox<LeagueSpellDialog>(game);
    settle(game);
    game.network().forgetRequests();
    game.tapKey("league_donate");
    auto& box = waitForBox<MessageBoxBase>(game);
    game.tap(box.widget("plus"));
    game.tap(box.widget("plus"));
    game.tap(box.getButtonOk());
    const SentRequest donation = game.waitForRequest("ContributeLeague");
    // One point of contribution costs 100 coins here: 3000 coins bring 30 points.
    EXPECT_EQ(donation.body["cost"], 3000);
    EXPECT_EQ(donation.body["add_contribution"], 30);
    EXPECT_EQ(donation.body["use_zeus"], false);
    EXPECT_EQ(code(donation), 82);
    settle(game);
    skills.closeCallback();
    game.waitUntilGone<LeagueSpellDialog>();

    // Other members have given too: the league holds what its first skill costs.
    Json::Value wealth;
    // Replaces the league's balance on the server instead of adding to it. Of these 500 points,
    // 100 are left when the journey ends, so 400 are spent in between.
    wealth[std::to_string(myLeague().leagueId)]["contribution"] = 500;
    game.server().world("leagues", wealth);

    pressLeagueButton(game, 2);
    auto& again = waitForBox<LeagueSpellDialog>(game);
    settle(game);
    LeagueSpellItem* hall = again.getList()->viewAt(0);
    // ASSERT stops this helper before the null pointer is used, and it requires the function to
    // return void.
    ASSERT_TRUE(hall);
    ASSERT_EQ(hall->getDisplay(), LeagueSpellItem::Display::Upgradable);
    game.tap(hall->getUpgradeButton());
    confirm(game);
    game.waitUntil([] { return leagues().isSkillUpgrading(LeagueSpellType::MemberCount); },
                   "the upgrade");
    // The model reports the upgrade first; the list items get two frames to show it.
    game.runFrames(2);
    EXPECT_EQ(hall->getDisplay(), LeagueSpellItem::Display::Upgrading);
    // One skill upgrades at a time, so its neighbour must show that another one is busy.
    EXPECT_EQ(again.getList()->viewAt(1)->getDisplay(), LeagueSpellItem::Display::OtherUpgrading);

    game.tap(hall->getSpeedupButton());
    game.tapKey("ok", &waitForBox<LeagueSpellSpeedupDialog>(game));
    game.waitUntilGone<LeagueSpellSpeedupDialog>();
    // The second press on the same day must be turned down with a message, where the first one
    // opened the dialog.
    game.tap(hall->getSpeedupButton());
    game.waitForKey("speedup_once_every_day");
    settleRequests(game);
    EXPECT_EQ(game.network().last("UpgradeLeagueSkill").body["skill_id"], 0);
    EXPECT_EQ(code(game.network().last("BoostLeagueSkill")), 0);
    again.closeCallback();
    game.waitUntilGone<LeagueSpellDialog>();
}

// Buys the first item with league coins and then restocks the shop. The coins are the player's
// own, counted in the backpack, and are separate from the contribution the league holds.
void shop(GameDriver& game) {
    pressLeagueButton(game, 3);
    auto& shop = waitForBox<LeagueShopDialog>(game);
    const int contribution = player().getBackpackData()->getSpecialUsedCount(item_id::kLeagueCoin);
    ShopNormalItem* potions = shop.getGrid()->ItemAtIndex(0);
    ASSERT_TRUE(potions && potions->getItem());
    // Read before the purchase, so the expected balance does not depend on what the item shows
    // afterwards.
    const int price = potions->getItem()->shopPrice;
    game.tap(potions);
    game.tap(potions);
    game.tapKey("purchase");
    confirm(game);
    // The backpack is charged on the client, so the balance is awaited first and the CommitShopOps
    // request is examined after requests have settled.
    game.waitUntil(
        [&] {
            return player().getBackpackData()->getSpecialUsedCount(item_id::kLeagueCoin) ==
                   contribution - price;
        },
        "the price paid");
    settleRequests(game);
    const Json::Value op = game.network().last("CommitShopOps").body["operations"][0];
    EXPECT_EQ(op["op"], 4);
    // The payment must name the item it consumes, so an empty guid fails.
    EXPECT_EQ(op["consume_item_ops"][0]["item_guid"].asString().empty(), false);

    settle(game);
    game.tap(shop.getRefreshButton());
    const SentRequest restock = game.waitForRequest("RefreshLeagueShop");
    EXPECT_EQ(restock.body["free"], 1);
    EXPECT_EQ(code(restock), 9);
    settle(game);
    shop.closeCallback();
    game.waitUntilGone<LeagueShopDialog>();
}

// Opens the war dialog directly in the given mode, without going through a button of the camp.
LeagueWarInfo& openWarInfo(GameDriver& game, LeagueWarInfo::Mode mode) {
    openDialog<LeagueWarInfo>({.parent = CampUI::current()}, mode);
    return waitForBox<LeagueWarInfo>(game);
}

// Takes the war through two changes of state in two ways: the first happens while the client is
// running, the second while the server's clock jumps and the client logs in again. It needs the
// war application to have been accepted.
void goToWar(GameDriver& game) {
    logInAgain(game);
    enterCamp(game);
    game.network().forgetRequests();
    // One second beyond the time left, so the client's own countdown runs out; it must then ask
    // for the map exactly once.
    game.wait(static_cast<float>(war().getLeftTime()) + 1);
    EXPECT_EQ(game.network().count("LBGetMap"), 1);
    EXPECT_EQ(war().getState(), LeagueWarState::Prepare);

    LeagueWarInfo& preparing = openWarInfo(game, LeagueWarInfo::Mode::Preparation);
    for (const char* tab : {"my_league", "opp_league", "_outline"}) {
        EXPECT_TRUE(game.showsKey(tab)) << tab;
    }
    EXPECT_EQ(code(game.waitForRequest("LBMembers")), 0);
    settle(game);
    // Picks the first member of the roster who is not the player, whatever their title. If there
    // is nobody else the pointer is empty, and the assert below ends the step.
    const WarMemberPtr elder = [] {
        for (const WarMemberPtr& each : war().getRoster(false)) {
            if (each->playerId != player().getPlayerId()) return each;
        }
        return WarMemberPtr();
    }();
    ASSERT_TRUE(elder);
    game.tapText(elder->name, game.find<LeagueWarTabItem>(&preparing));
    game.tapKey("change_war_memeber");
    auto& swap = waitForBox<ChangeMemMessageBox>(game);
    game.tap(swap.getList()->viewAt(0));
    game.tapKey("ok", &swap);
    // This reply carries its result inside "data", so the code helper, which reads the top level,
    // does not fit.
    EXPECT_EQ(game.waitForRequest("LBChangeMember").reply["data"]["code"], 0);
    game.waitForKey("change_war_mem_successful");
    settle(game);
    preparing.closeCallback();
    game.waitUntilGone<LeagueWarInfo>();

    // The cast drops any fraction and the added second makes up for it: 59.7 becomes 59, then 60,
    // which is past the end.
    game.server().advanceClock(static_cast<int>(war().getLeftTime()) + 1);
    logInAgain(game);
    enterCamp(game);
    EXPECT_EQ(war().getState(), LeagueWarState::War);
    LeagueWarInfo& fighting = openWarInfo(game, LeagueWarInfo::Mode::War);
    EXPECT_EQ(fighting.getTabs()->getActivatedIndex(), 0);
    EXPECT_EQ(code(game.waitForRequest("LBStat")), 0);
    settle(game);
    EXPECT_GT(game.find<LeagueWarTabSituation>(&fighting)->getRowCount(), 0);
    fighting.closeCallback();
    game.waitUntilGone<LeagueWarInfo>();
}

// Runs the steps in the one order that works, then logs in again to prove that name, banner,
// notice, title, members and contribution were kept by the server and not just by the running
// client.
TEST(Journey, League) {
    GameDriver game;
    logIn(game, {.account = "new", .patch = kNewcomer});
    enterCamp(game);

    pressLeagueButton(game, 1);
    LeagueManageDialog& dialog = waitForBox<LeagueManageDialog>(game);
    lookForALeague(game, dialog);
    foundOakhaven(game, dialog);
    signUpForWar(game, dialog);
    runTheLeague(game);
    growTheLeague(game);
    shop(game);

    goToWar(game);
    // Saved as a number before the login, since the login reloads the league it is compared with.
    const int contribution = myLeague().contribution;
    // The login tells of no members: the server's document does.
    const Json::Value stored = game.server().world("leagues")[std::to_string(myLeague().leagueId)];
    int elders = 0;
    // The comparison adds 1 for a member with title 1 and 0 otherwise. The total must be 1, the
    // member promoted earlier.
    for (const Json::Value& member : stored["members"]) elders += member["title"].asInt() == 1;

    logInAgain(game);
    const LeagueData& kept = myLeague();
    EXPECT_EQ(kept.name, "Oakhaven");
    EXPECT_EQ(kept.banner, 307);
    EXPECT_EQ(kept.notice, "Stand fast, Oakhaven!");
    EXPECT_EQ(kept.ownTitle, LeagueData::MemberType::Leader);
    EXPECT_EQ(kept.memberCount, 5);
    EXPECT_EQ(kept.contribution, contribution);
    EXPECT_EQ(kept.contribution, 100);
    EXPECT_EQ(elders, 1);
    // The server's clock has been moved forward, so the upgrade may still be running or may have
    // finished; in the second case the skill must stand at level 1.
    EXPECT_TRUE(leagues().isSkillUpgrading(LeagueSpellType::MemberCount) ||
                kept.findSpell(LeagueSpellType::MemberCount)->level == 1);
}

}  // namespace
}  // namespace vh::test
