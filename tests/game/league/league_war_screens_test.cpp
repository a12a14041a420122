#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "app/game_application.h"
#include "assets/skeleton/skeleton.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "engine/text/label.h"
#include "game/camp/camp_stage.h"
#include "game/camp/hud/camp_ui.h"
#include "game/fight/league/league_fight_controller.h"
#include "game/fight/map_fights.h"
#include "game/heroes/equipment/hero_viewer_dialog.h"
#include "game/hud/resources_ui.h"
#include "game/league/league_steps.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/league/war/league_war_dialog.h"
#include "game/league/war/league_war_info.h"
#include "game/league/war/league_war_situation.h"
#include "game/league/war/league_war_tab_item.h"
#include "game/map/board/map_ground.h"
#include "game/map/buildings/map_camp.h"
#include "game/map/entities/map_item_trimmings.h"
#include "game/map/hero/map_hero.h"
#include "game/map/map_walks.h"
#include "game/map/markers/map_instant_item_manager.h"
#include "game/map/markers/walk_markers.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_geo.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/boards/league_war_boards.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/player/model/data_manager.h"
#include "support/local_server.h"
#include "support/map_screen.h"
#include "support/rects.h"
#include "support/screen_test.h"
#include "support/second_player.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_notify_button.h"
#include "util/hstring.h"
#include "util/time_util.h"

namespace vh::test {
namespace {

LeagueWarDataManage& war() {
    return *LeagueWarDataManage::sharedManager();
}

/// Whether a fighter's row wears the frames of the player's own row, or the plain ones.
bool showsOwnLook(const LeagueWarMemberItem& row, bool own) {
    const auto is = [](engine::SpriteFrame* frame, const char* name) {
        return frame == engine::SpriteFrameCache::instance().find(name);
    };
    return is(row.member<engine::NineSlice>("bg")->getSpriteFrame(),
              own ? "ui_board1012" : "ui_board1010") &&
           is(row.member<engine::NineSlice>("split")->getSpriteFrame(),
              own ? "rank_split1012" : "rank_split") &&
           is(row.member<engine::Sprite>("rank_bg")->getSpriteFrame(),
              own ? "rank_bg_1012" : "rank_bg");
}

LeagueWarInfo& openWarInfo(GameDriver& game, LeagueWarInfo::Mode mode) {
    openDialog<LeagueWarInfo>({.parent = CampUI::current()}, mode);
    return waitForBox<LeagueWarInfo>(game);
}

/// The first enemy camp that may be attacked, with the hero on its road three tiles towards the
/// middle of the map; where it stands.
engine::Vec2 approachEnemyCamp(GameDriver& game, MapGround& ground) {
    const auto isOpen = [](const auto& item) {
        const auto* camp = dynamic_cast<const MapCamp*>(item.get());
        return camp && camp->isEnemyOrCreep() && !camp->getLeagueWarLock() && camp->getIsEnable();
    };
    const auto items = ground.getItems();
    const auto camp = std::ranges::find_if(items, isOpen);
    if (camp == items.end()) throw std::runtime_error("no enemy camp to attack");

    const engine::Vec2 at = (*camp)->getPosition();
    const float tile = MapData::instance().getGeo()->getTileSize().width;
    const float inwards = at.x < ground.getWidth() / 2 ? 1.0f : -1.0f;
    ground.getMapHero()->changeToPosition(at + engine::Vec2(inwards * 3 * tile, 0));
    game.wait(0.5f);
    return at;
}

SCREEN_TEST(LeagueWarScreens, TheLeaderSignsUpSwapsAFighterAndFollowsTheFights) {
    leadTheSampleLeague(game);
    enterCamp(game);

    // A member of a league finds its wars behind the camp's war button.
    game.tap(CampUI::current()->getActionButton());
    waitForBox<LeagueWarDialog>(game);
    game.screenshot("league/war_signup");
    game.tapKey("apply_for_war");
    EXPECT_EQ(game.waitForRequest("LBApply").reply["ack_code"], 0);
    game.waitForKey("is_matching_short");
    EXPECT_EQ(war().getState(), LeagueWarState::Apply);

    // The login tells how long the matching takes; the countdown then asks once.
    logInAgain(game);
    enterCamp(game);
    game.network().forgetRequests();
    game.wait(static_cast<float>(war().getLeftTime()) + 1);
    EXPECT_EQ(game.network().count("LBGetMap"), 1);
    EXPECT_EQ(war().getState(), LeagueWarState::Prepare);
    ASSERT_FALSE(war().getOppLeague().isNull());

    LeagueWarInfo& preparing = openWarInfo(game, LeagueWarInfo::Mode::Preparation);
    EXPECT_TRUE(game.showsKey("my_league"));
    EXPECT_TRUE(game.showsKey("opp_league"));
    EXPECT_TRUE(game.showsKey("_outline"));
    EXPECT_EQ(game.waitForRequest("LBMembers").reply["ack_code"], 0);
    settle(game);
    game.screenshot("league/war_roster");

    // The leader's own fighter is lit; the same row, given another fighter, is plain again.
    auto* page = game.find<LeagueWarTabItem>(&preparing);
    ASSERT_TRUE(page);
    const std::vector<WarMemberPtr>& roster = war().getRoster(false);
    const auto own =
        std::ranges::find(roster, player().getPlayerId(), &LeagueMapItemData::playerId);
    ASSERT_NE(own, roster.end());
    LeagueWarMemberItem* ownRow = page->getList()->viewAt(static_cast<int>(own - roster.begin()));
    ASSERT_TRUE(ownRow);
    EXPECT_TRUE(showsOwnLook(*ownRow, true));
    const auto other = std::ranges::find_if(
        roster, [](const WarMemberPtr& each) { return each->playerId != player().getPlayerId(); });
    ASSERT_NE(other, roster.end());
    ownRow->setData(*other);
    EXPECT_TRUE(showsOwnLook(*ownRow, false));
    page->refresh();

    // Mira is an elder now, whom the leader may send back.
    game.tapText("Mira", page);
    game.tapKey("change_war_memeber");
    auto& swap = waitForBox<ChangeMemMessageBox>(game);
    game.screenshot("league/war_swap");
    game.tap(swap.getList()->viewAt(0));
    game.tapKey("ok", &swap);
    const SentRequest swapped = game.waitForRequest("LBChangeMember");
    EXPECT_EQ(swapped.body["player_id_from"], 1);
    EXPECT_EQ(swapped.reply["data"]["code"], 0);
    game.waitForKey("change_war_mem_successful");
    settle(game);

    game.tapKey("opp_league");
    game.waitForText(war().getOppLeague()["name"].asString());
    settle(game);
    game.screenshot("league/war_opponent");

    // Their first fighter's hero, from the row's pop-up.
    auto* theirs = game.find<LeagueWarTabItem>(&preparing);
    ASSERT_TRUE(theirs);
    game.tap(theirs->getList()->viewAt(0));
    game.tapKey("hero_info");
    const SentRequest viewed = game.waitForRequest("ViewPlayerInfo");
    EXPECT_EQ(viewed.body["obj_id"], war().getRoster(true)[0]->playerId);
    EXPECT_EQ(viewed.reply["ack_code"], 48);
    waitForBox<HeroViewerDialog>(game).closeCallback();
    game.waitUntilGone<HeroViewerDialog>();

    // The rules tell of each phase in turn.
    game.tapKey("_outline", preparing.getTabs());
    auto* rules = game.find<WgLeagueWarRule>(&preparing);
    ASSERT_TRUE(rules);
    EXPECT_TRUE(game.showsKey("outline_descr", rules));
    game.screenshot("league/war_rules");
    game.tapKey("_war", rules);
    EXPECT_TRUE(game.showsKey("war_descr", rules));
    EXPECT_FALSE(game.showsKey("outline_descr", rules));
    preparing.closeCallback();
    game.waitUntilGone<LeagueWarInfo>();

    game.server().advanceClock(static_cast<int>(war().getLeftTime()) + 1);
    logInAgain(game);
    EXPECT_EQ(war().getState(), LeagueWarState::War);
    enterCamp(game);
    LeagueWarInfo& fighting = openWarInfo(game, LeagueWarInfo::Mode::War);
    EXPECT_EQ(fighting.getTabs()->getActivatedIndex(), 0);
    const SentRequest stat = game.waitForRequest("LBStat");
    EXPECT_EQ(stat.reply["ack_code"], 0);
    settle(game);
    auto* situation = game.find<LeagueWarTabSituation>(&fighting);
    ASSERT_TRUE(situation);
    EXPECT_EQ(situation->getRowCount(), 3);
    EXPECT_TRUE(
        game.showsText(std::to_string(stat.reply["data"]["stat"]["self"]["used_count"].asInt())));
    game.screenshot("league/war_situation");

    // A fight's replay is asked for by its record.
    game.network().forgetRequests();
    LeagueWarSituationItem* fight = situation->getList()->viewAt(1);
    ASSERT_TRUE(fight);
    game.tapKey("replay", fight);
    EXPECT_EQ(game.waitForRequest("LBRecord").body["record_id"],
              stat.reply["data"]["records"][1]["record_id"]);
    fighting.closeCallback();
    game.waitUntilGone<LeagueWarInfo>();

    // After the war the sign-up tells how it went; a lost war puts the opponent on top.
    game.server().advanceClock(static_cast<int>(war().getLeftTime()) + 1);
    logInAgain(game);
    Json::Value lost;
    lost["1"]["last_battle_stat"]["stat"]["self"]["is_win"] = 0;
    game.server().world("leagues", lost);
    logInAgain(game);
    ASSERT_EQ(war().getState(), LeagueWarState::Idle);
    enterCamp(game);
    CampUI::current()->gotoAllianceWarMapBtnCallback();
    auto& result = waitForBox<LeagueWarDialog>(game);
    const Json::Value& last = war().getLastBattleStat();
    const auto shown = [&](const char* name) {
        return result.member<engine::Label>(name)->getString();
    };
    EXPECT_EQ(shown("win_name"), last["opp_league"]["name"].asString());
    EXPECT_EQ(shown("lose_name"), leagues().getMyLeague().name);
    const int fighters = last["stat"]["self"]["fighter_count"].asInt();
    EXPECT_EQ(shown("both_side_value"), HString::format("%d VS %d", fighters, fighters));
    game.screenshot("league/war_result");
}

// A reserve who leaves the league while its war prepares, and one whom an elder sends away, leave
// the war with it. The swap box that the leader opened before offers them still: choosing one of
// them is answered as a swap made already, and the rosters that come with it are without them.
TEST(LeagueWarScreens, AReserveWhoLeavesTheLeagueLeavesItsWar) {
    GameDriver game;
    leadTheSampleLeague(game);
    SecondPlayer leaver(game.server(), "leaver");
    SecondPlayer outcast(game.server(), "outcast");
    const auto elder = anElder(game);
    enterCamp(game);
    game.tap(CampUI::current()->getActionButton());
    waitForBox<LeagueWarDialog>(game);
    game.tapKey("apply_for_war");
    EXPECT_EQ(game.waitForRequest("LBApply").reply["ack_code"], 0);
    game.server().advanceClock(61);
    logInAgain(game);
    ASSERT_EQ(war().getState(), LeagueWarState::Prepare);

    // Both are kept in reserve.
    Json::Value stored = game.server().world("leagues")["1"]["war"];
    const auto without = [](const Json::Value& ids, std::initializer_list<int> gone) {
        Json::Value kept = Json::arrayValue;
        for (const Json::Value& each : ids) {
            if (std::ranges::find(gone, each.asInt()) == gone.end()) kept.append(each);
        }
        return kept;
    };
    const std::initializer_list<int> departing = {leaver.playerId(), outcast.playerId()};
    stored["roster"] = without(stored["roster"], departing);
    stored["reserves"] = without(stored["reserves"], departing);
    for (const int each : departing) stored["reserves"].append(each);
    Json::Value leagues;
    leagues["1"]["war"] = stored;
    game.server().world("leagues", leagues);
    const Json::Value reserves = stored["reserves"];

    enterCamp(game);
    LeagueWarInfo& preparing = openWarInfo(game, LeagueWarInfo::Mode::Preparation);
    EXPECT_EQ(game.waitForRequest("LBMembers").reply["data"]["members_not_battled"].size(),
              reserves.size());
    settle(game);
    auto* page = game.find<LeagueWarTabItem>(&preparing);
    ASSERT_TRUE(page);
    game.tapText("Mira", page);
    game.tapKey("change_war_memeber");
    auto& swap = waitForBox<ChangeMemMessageBox>(game);
    const std::vector<WarMemberPtr> offered = war().getReserves();
    const auto at = std::ranges::find(offered, leaver.playerId(), &LeagueMapItemData::playerId);
    ASSERT_NE(at, offered.end());

    EXPECT_EQ(leaver.send("LeaveLeague")["ack_code"], 36);
    putOut(*elder, outcast.playerId());

    game.network().forgetRequests();
    game.tap(swap.getList()->viewAt(static_cast<int>(at - offered.begin())));
    game.tapKey("ok", &swap);
    const SentRequest swapped = game.waitForRequest("LBChangeMember");
    ASSERT_EQ(swapped.reply["ack_code"], 0) << swapped.reply;
    EXPECT_EQ(swapped.reply["data"]["code"], 2) << "a swap made already";
    game.waitForKey("war_mem_already_changed");
    settle(game);
    const auto ids = [](const std::vector<WarMemberPtr>& rows) {
        std::vector<int> found;
        for (const WarMemberPtr& each : rows) found.push_back(each->playerId);
        return found;
    };
    for (const int each : departing) {
        EXPECT_THAT(ids(war().getRoster(false)), testing::Not(testing::Contains(each)));
        EXPECT_THAT(ids(war().getReserves()), testing::Not(testing::Contains(each)));
    }
    EXPECT_EQ(war().getReserves().size(), reserves.size() - 2);
    preparing.closeCallback();
    game.waitUntilGone<LeagueWarInfo>();

    // Opened again, the rosters are without them, and the war's map holds no camp of theirs.
    game.network().forgetRequests();
    openWarInfo(game, LeagueWarInfo::Mode::Preparation);
    const Json::Value rosters = game.waitForRequest("LBMembers").reply["data"];
    for (const char* side : {"members_battled", "members_not_battled"}) {
        for (const Json::Value& row : rosters[side]) {
            EXPECT_THAT(departing, testing::Not(testing::Contains(row["player_id"].asInt())));
        }
    }
    EXPECT_EQ(game.network().count("LBChangeMember"), 0);
}

TEST(LeagueWarScreens, TheWarMapsButtonShowsTheWarUnderWay) {
    GameDriver game;
    logIn(game, {.account = "at_war"});
    ASSERT_EQ(war().getState(), LeagueWarState::War);
    showMap(game, 0);

    game.tap(PvEMapMenu::current()->getChildByTag(PvEMapMenu::kGoToWarTag));
    auto& info = waitForBox<LeagueWarInfo>(game);
    for (const char* tab : {"war_situation", "my_league", "opp_league", "_outline"}) {
        EXPECT_TRUE(game.showsKey(tab, info.getTabs())) << tab;
    }
    EXPECT_EQ(game.waitForRequest("LBStat").reply["ack_code"], 0);
    settle(game);
    EXPECT_GT(game.find<LeagueWarTabSituation>(&info)->getRowCount(), 0);
}

// The arrow's tip rests at its position and bobs up from there.
TEST(LeagueWarScreens, AnEnemyCampsArrowStaysOverItsHoldersName) {
    GameDriver game;
    logIn(game, {.account = "at_war"});
    showMap(game, 0);

    int held = 0;
    for (const auto& item : MapBoard::_currentGround->getItems()) {
        auto* camp = dynamic_cast<MapCamp*>(item.get());
        if (!camp || !camp->getArrow()) continue;

        for (const auto& child : camp->getChildren()) {
            if (!dynamic_cast<LeagueWarBriefBoard*>(child.get())) continue;

            EXPECT_GE(camp->getArrow()->getPosition().y, child->getBoundingBox().maxY())
                << "camp " << camp->getID();
            ++held;
        }
    }
    EXPECT_GT(held, 0) << "the other league holds camps";
}

// An enemy camp at the window's bottom edge, tapped on its tent, whether the tap makes it the
// walk's target or only selects it: its holder's board stands inside the window with its buttons,
// and the flag that starts the attack is drawn over the board.
SCREEN_TEST(LeagueWarScreens, AnEnemyCampsBoardStandsInTheWindowUnderItsFlag) {
    logIn(game, {.account = "at_war"});
    showMap(game, 0);
    MapGround& ground = *MapBoard::_currentGround;
    const engine::Vec2 at = approachEnemyCamp(game, ground);

    for (const char* screen : {"war_camp_board", "war_camp_board_again"}) {
        SCOPED_TRACE(screen);
        ground.setWinCenter(at + engine::Vec2(0, 20 + ground.getWinRect().size.height / 2));
        game.tap(MapLayer::_currentInstance->mapPos2Win(at + engine::Vec2(0, 40)));
        game.waitUntil([&] { return game.find<LeagueWarPlayerBoard>() != nullptr; }, "the board");
        game.wait(1);

        const engine::Node* board = game.find<LeagueWarPlayerBoard>()->getParent();
        const engine::Rect window = ground.getWinRect();
        const engine::Rect box = board->getBoundingBox();
        EXPECT_TRUE(window.contains(box.origin) && window.contains({box.maxX(), box.maxY()}))
            << "board from " << box.minX() << "," << box.minY() << " to " << box.maxX() << ","
            << box.maxY() << "; window from " << window.minX() << "," << window.minY() << " to "
            << window.maxX() << "," << window.maxY();

        const auto* flag = game.find<InteractiveFlag>();
        ASSERT_TRUE(flag);
        const auto& children = ground.getChildren();
        const auto indexOf = [&children](const engine::Node* node) {
            return std::ranges::find_if(children,
                                        [node](const auto& child) { return child.get() == node; }) -
                   children.begin();
        };
        EXPECT_EQ(flag->getZOrder(), board->getZOrder());
        EXPECT_GT(indexOf(flag), indexOf(board)) << "the flag is drawn over the board";
        game.screenshot(std::string("league/") + screen);

        ground.getInstantItemManager()->clearFootPath();
        game.wait(0.5f);
    }
}

// A camp near the window's edges: its board stands clear of the flag, whose middle then starts the
// attack rather than pressing the board's buttons.
SCREEN_TEST(LeagueWarScreens, ATapOnTheFlagOfACampNearTheBottomEdgeAttacks) {
    logIn(game, {.account = "at_war"});
    showMap(game, 0);
    MapGround& ground = *MapBoard::_currentGround;
    const engine::Vec2 at = approachEnemyCamp(game, ground);

    // Where the camp stands from the window's bottom left corner: just below the bottom edge; near
    // the top, where the board hangs below it; a little above the bottom and near the left edge,
    // which push the board aside.
    const engine::Size window = ground.getWinRect().size;
    for (const engine::Vec2 inWindow :
         {engine::Vec2(window.width / 2, -20), engine::Vec2(window.width / 2, window.height - 40),
          engine::Vec2(100, 60)}) {
        SCOPED_TRACE(inWindow.y);
        ground.setWinCenter(
            at + engine::Vec2(window.width / 2 - inWindow.x, window.height / 2 - inWindow.y));
        game.tap(MapLayer::_currentInstance->mapPos2Win(at + engine::Vec2(0, 40)));
        game.waitUntil([&] { return game.find<LeagueWarPlayerBoard>() != nullptr; }, "the board");
        game.wait(1);

        const engine::Rect box = game.find<LeagueWarPlayerBoard>()->getParent()->getBoundingBox();
        const auto* flag = game.find<InteractiveFlag>();
        ASSERT_TRUE(flag);
        const engine::Rect figure = flag->getFigureRect();
        EXPECT_TRUE(apart(box, figure)) << "the board and the flag";
        if (inWindow.x != 100) {
            ground.getInstantItemManager()->clearFootPath();
            game.wait(0.5f);
            continue;
        }

        game.screenshot("league/war_camp_board_at_the_edge");
        game.tap(MapLayer::_currentInstance->mapPos2Win(
            figure.origin + engine::Vec2(figure.size.width, figure.size.height) / 2));
        awaitPreparation<LeagueFightController>(game);
        EXPECT_FALSE(game.find<HeroViewerDialog>());
        EXPECT_EQ(game.network().count("ViewPlayerInfo"), 0);
    }
}

// While rewards fly to it, the top bar stays on the war map when a camp's board comes: a camp high
// in the window has its board below the bar, not under it.
SCREEN_TEST(LeagueWarScreens, ACampsBoardHighInTheWindowKeepsClearOfTheTopBar) {
    logIn(game, {.account = "at_war"});
    showMap(game, 0);
    MapGround& ground = *MapBoard::_currentGround;
    const engine::Vec2 at = approachEnemyCamp(game, ground);
    PvEMapMenu::current()->fadeInResourceUI();

    const engine::Size window = ground.getWinRect().size;
    ground.setWinCenter(at + engine::Vec2(0, window.height / 2 - 340));
    game.tap(MapLayer::_currentInstance->mapPos2Win(at + engine::Vec2(0, 40)));
    game.waitUntil([&] { return game.find<LeagueWarPlayerBoard>() != nullptr; }, "the board");
    game.wait(1);
    game.screenshot("league/war_camp_board_under_the_bar");

    const engine::Rect box = game.find<LeagueWarPlayerBoard>()->getParent()->getWorldBoundingBox();
    const ResourcesUI& bar = *PvEMapMenu::current()->getResourcesUI();
    for (const char* part : {"resourceInfo", "heroIcon"}) {
        EXPECT_TRUE(apart(box, bar.widget(part)->getWorldBoundingBox()))
            << "the board and " << part;
    }
}

/// The holder's plate over a camp of the war map, or null.
const engine::Node* plateOf(const MapItemWithType& camp) {
    for (const auto& child : camp.getChildren()) {
        if (dynamic_cast<const LeagueWarBriefBoard*>(child.get())) return child.get();
    }
    return nullptr;
}

/// What of the map the window shows, in the world's space.
engine::Rect windowOf(const MapGround& ground) {
    const engine::Rect seen = ground.getWinRect();
    return {ground.convertToWorldSpace(seen.origin), seen.size};
}

bool onRoof(const MapItemWithType& camp, const engine::Node& plate) {
    const engine::Rect box = plate.getBoundingBox();
    return box.center().x == camp.getWidth() / 2 && box.minY() == camp.getHeight();
}

/// The camp's tent, as its figure declares it, in its parent's space: it rises above the camp's box
/// and leaves the lower part of the box empty.
engine::Rect tentOf(const MapItemWithType& camp) {
    const Skeleton& figure = *dynamic_cast<const MapCamp&>(camp).getSkeleton();
    const engine::Size size = figure.getSize();
    const engine::Vec2 low = figure.getPosition() - engine::Vec2(size.width / 2, 0);
    const engine::Vec2 high = low + engine::Vec2(size.width, size.height);
    const engine::Vec2 from = camp.getParent()->convertToNodeSpace(camp.convertToWorldSpace(low));
    const engine::Vec2 to = camp.getParent()->convertToNodeSpace(camp.convertToWorldSpace(high));
    return {from, engine::Size(to.x - from.x, to.y - from.y)};
}

/// Whether some of the camp's tent shows in the window outside every part of the map's menu,
/// looked at point by point.
bool isSeen(const MapItemWithType& camp) {
    const engine::Rect tent = tentOf(camp);
    const engine::Vec2 low = camp.getParent()->convertToWorldSpace(tent.origin);
    const engine::Rect window = windowOf(board());
    const std::vector<engine::Rect> parts = PvEMapMenu::current()->getPartsInSight();
    for (float x = low.x + 0.5f; x < low.x + tent.size.width; ++x) {
        for (float y = low.y + 0.5f; y < low.y + tent.size.height; ++y) {
            const engine::Vec2 point(x, y);
            if (window.contains(point) &&
                std::ranges::none_of(
                    parts, [&](const engine::Rect& part) { return part.contains(point); })) {
                return true;
            }
        }
    }
    return false;
}

// The plates over the camps keep clear of the map's buttons and the war's board, as the camps'
// boards do: with the window moved as far as it goes to bring the plate of the camp beside the
// hero under the events button, it lies under the war's board, and a camp at the window's left
// edge has its plate under the compass.
SCREEN_TEST(LeagueWarScreens, ACampsPlateKeepsClearOfTheMapsButtons) {
    logIn(game, {.account = "at_war"});
    showMap(game, 0);
    game.wait(1);
    MapGround& ground = *MapBoard::_currentGround;
    const engine::Vec2 hero = ground.getMapHero()->getPosition();
    const LeagueWarBriefBoard* plate = nullptr;
    float nearest = 0;
    for (const auto& item : ground.getItems()) {
        for (const auto& child : item->getChildren()) {
            auto* brief = dynamic_cast<LeagueWarBriefBoard*>(child.get());
            const float away = (item->getPosition() - hero).length();
            if (brief && (!plate || away < nearest))
                std::tie(plate, nearest) = std::tuple(brief, away);
        }
    }
    ASSERT_TRUE(plate);

    PvEMapMenu& menu = *PvEMapMenu::current();
    const engine::Rect button = menu.getAddedValueBtn()->getWorldBoundingBox();
    const engine::Vec2 shift = button.center() - plate->getWorldBoundingBox().center();
    ground.setWinCenter(ground.getWinCenter() - shift);
    game.wait(0.5f);
    game.screenshot("league/war_camp_plate_under_the_buttons");

    const engine::Rect seen = ground.getWinRect();
    const engine::Vec2 low = ground.convertToWorldSpace(seen.origin);
    const engine::Rect window(low, seen.size);
    int inSight = 0;
    for (const auto& item : ground.getItems()) {
        for (const auto& child : item->getChildren()) {
            if (!dynamic_cast<LeagueWarBriefBoard*>(child.get()) || !child->isVisible()) continue;

            // The plate of a camp out of sight stays on its roof, under the button if it is there.
            const engine::Rect box = child->getWorldBoundingBox();
            if (!window.intersects(box) || !isSeen(*item)) continue;
            ++inSight;
            for (const engine::Rect& part : menu.getPartsInSight()) {
                EXPECT_TRUE(apart(box, part)) << "camp " << item->getID() << "'s plate and a menu";
            }
        }
    }
    EXPECT_GT(inSight, 0);
}

// A plate pushed clear of the map's buttons while its camp was in sight goes back to its roof when
// the window leaves the camp behind, past its bottom edge by the camp's button in the right corner
// or by the league's tools in the left, at a few distances: a plate in sight names a camp whose
// tent is in sight, never empty ground or a camp hidden under the menu.
SCREEN_TEST(LeagueWarScreens, ACampsPlateLeavesTheWindowWithItsCamp) {
    logIn(game, {.account = "at_war"});
    showMap(game, 0);
    game.wait(1);
    MapGround& ground = *MapBoard::_currentGround;
    const engine::Size window = ground.getWinRect().size;

    // Where the window's middle goes for the top of the camp's tent to stand that far below the
    // window's bottom edge, by the camp's button in the right corner or by the league's tools in
    // the left. A camp 30 points inside has its plate pushed clear of the button.
    const auto centreFor = [&window](const engine::Rect& home, bool right, float away) {
        const float fromEdge = right ? window.width - 70 : 50;
        return engine::Vec2(home.center().x - fromEdge + window.width / 2,
                            home.maxY() + away + window.height / 2);
    };
    constexpr float kInside = -30;
    constexpr float kPast[] = {4, 20, 36};

    for (const bool right : {true, false}) {
        const std::string edge = right ? "right" : "left";
        // A camp that the window can leave behind so, away from the map's edges.
        const MapItemWithType* camp = nullptr;
        for (const auto& item : ground.getItems()) {
            if (camp || !plateOf(*item)) continue;
            const engine::Rect home = tentOf(*item);
            if (std::ranges::all_of(
                    std::array{kInside, kPast[0], kPast[1], kPast[2]}, [&](float away) {
                        ground.setWinCenter(centreFor(home, right, away));
                        return ground.getWinCenter() == centreFor(home, right, away);
                    })) {
                camp = item.get();
            }
        }
        ASSERT_TRUE(camp) << "a camp to leave in the " << edge << " corner";
        const engine::Rect home = tentOf(*camp);

        ground.setWinCenter(centreFor(home, right, kInside));
        game.wait(0.5f);
        ASSERT_FALSE(onRoof(*camp, *plateOf(*camp)))
            << "with the camp in the " << edge << " corner, its plate makes way for a button";

        for (const float away : kPast) {
            SCOPED_TRACE(HString::format("%s corner, %.0f away", edge.c_str(), away));
            ground.setWinCenter(centreFor(home, right, away));
            game.wait(0.5f);
            if (away == kPast[1])
                game.screenshot("league/war_camp_plate_past_the_" + edge + "_corner");
            ASSERT_FALSE(isSeen(*camp));

            for (const auto& item : ground.getItems()) {
                const engine::Node* plate = plateOf(*item);
                if (!plate || !plate->isVisible()) continue;
                const engine::Rect box = plate->getWorldBoundingBox();
                EXPECT_TRUE(isSeen(*item) || !windowOf(ground).intersects(box))
                    << "camp " << item->getID() << ": its plate stands in the window from "
                    << box.minX() << "," << box.minY() << " to " << box.maxX() << "," << box.maxY()
                    << ", its camp out of sight";
            }
        }
    }
}

// A camp scrolled up under the war's board, its tent hidden though the foot of its box shows below
// the board, hides its plate: pushed below the board, the plate would name a camp that cannot be
// seen, and on its roof its edge would show above the board. Lower, with some of its tent below the
// board, the plate shows below the board.
SCREEN_TEST(LeagueWarScreens, ACampsPlateStaysUnderTheWarsBoardWithItsTent) {
    logIn(game, {.account = "at_war"});
    showMap(game, 0);
    game.wait(1);
    MapGround& ground = *MapBoard::_currentGround;
    const std::vector<engine::Rect> parts = PvEMapMenu::current()->getPartsInSight();
    const engine::Rect warBoard = *std::ranges::max_element(
        parts, {}, [](const engine::Rect& part) { return part.maxX() + part.maxY(); });

    // The camp nearest the board's middle, moved by the window so that its tent stands under the
    // board with the foot of its box that far below the board's lower edge.
    const auto placeUnder = [&](const MapItemWithType& camp, float below) {
        const engine::Rect box = camp.getWorldBoundingBox();
        const engine::Vec2 want(warBoard.center().x, warBoard.minY() - below + box.size.height / 2);
        const engine::Vec2 centre = ground.getWinCenter() + (box.center() - want);
        ground.setWinCenter(centre);
        return ground.getWinCenter() == centre;
    };
    MapCamp* camp = nullptr;
    for (const auto& item : ground.getItems()) {
        auto* each = dynamic_cast<MapCamp*>(item.get());
        if (!camp && each && plateOf(*each) && placeUnder(*each, 15) && placeUnder(*each, 120))
            camp = each;
    }
    ASSERT_TRUE(camp) << "a camp that the window can bring under the war's board";

    for (const float below : {5.0f, 15.0f, 30.0f, 120.0f}) {
        SCOPED_TRACE(HString::format("the box's foot %.0f below the board", below));
        ASSERT_TRUE(placeUnder(*camp, below));
        game.wait(0.5f);
        if (below == 15) game.screenshot("league/war_camp_plate_under_the_wars_board");
        const engine::Node& plate = *plateOf(*camp);
        const engine::Rect box = plate.getWorldBoundingBox();
        if (plate.isVisible() && windowOf(ground).intersects(box)) {
            EXPECT_TRUE(isSeen(*camp))
                << "the plate shows " << describe(box) << " over a camp "
                << describe(camp->getWorldBoundingBox()) << " whose tent the board hides";
        }
        if (below == 120) {
            EXPECT_TRUE(plate.isVisible() && !onRoof(*camp, plate))
                << "with some of the tent below the board, its plate shows below the board";
            EXPECT_TRUE(apart(box, warBoard)) << "the plate and the war's board";
        }
    }
}

// The holder's hero, looked at from a camp's board: once he is closed, the board is still open
// and the map's buttons stay away from it.
SCREEN_TEST(LeagueWarScreens, TheMapsButtonsStayAwayAfterTheHolderOfAnOpenBoardIsLookedAt) {
    logIn(game, {.account = "at_war"});
    showMap(game, 0);
    MapGround& ground = *MapBoard::_currentGround;
    const engine::Vec2 at = approachEnemyCamp(game, ground);
    ground.setWinCenter(at + engine::Vec2(0, 200));
    game.tap(MapLayer::_currentInstance->mapPos2Win(at + engine::Vec2(0, 40)));
    auto* board = game.waitFor<LeagueWarPlayerBoard>();
    game.wait(1);
    EXPECT_EQ(PvEMapMenu::current()->getState(), PvEMapMenu::State::Hidden);

    game.tapKey("league_camp_profile", board);
    waitForBox<HeroViewerDialog>(game).closeCallback();
    game.waitUntilGone<HeroViewerDialog>();
    game.wait(1);
    ASSERT_TRUE(game.find<LeagueWarPlayerBoard>());
    EXPECT_EQ(PvEMapMenu::current()->getState(), PvEMapMenu::State::Hidden);
    game.screenshot("league/war_camp_board_after_the_hero");

    // Closing the board brings them back.
    ground.getInstantItemManager()->clearFootPath();
    game.wait(1);
    EXPECT_EQ(PvEMapMenu::current()->getState(), PvEMapMenu::State::Shown);
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

// Back on the war map after his attack, the hero stands at the camp that he attacked: its plate
// and its stars stand clear of him and of the arrow over his head.
SCREEN_TEST(LeagueWarScreens, ThePlateOfTheCampThatTheHeroAttackedStandsOverHim) {
    logIn(game, {.account = "at_war"});
    travelTo(game, MapHelper::kLeagueWarTag);
    awaitMap(game);
    int campId = 0;
    for (const auto& item : board().getItems()) {
        if (item->getItemType() == MapItemType::enemycamp && openCampDefender(item->getID()) > 0) {
            campId = item->getID();
            approach(game, *item);
            break;
        }
    }
    ASSERT_GT(campId, 0);
    auto& fight = awaitPreparation<LeagueFightController>(game);
    startBattle(game, fight);
    breakWall(game, fight.getEnemyArmy());
    game.tap(awaitResult(game).getConfirmBtn());
    awaitMap(game);
    game.wait(1);
    game.screenshot("league/war_camp_plate_over_the_hero");

    MapGround& ground = board();
    const engine::Rect marked = ground.getMapHero()->getMarkedRect();
    const engine::Vec2 low = ground.convertToWorldSpace(marked.origin);
    const engine::Vec2 high = ground.convertToWorldSpace({marked.maxX(), marked.maxY()});
    const engine::Rect hero(low, engine::Size(high.x - low.x, high.y - low.y));
    const auto items = ground.getItems();
    const auto camp =
        std::ranges::find_if(items, [campId](const auto& item) { return item->getID() == campId; });
    ASSERT_NE(camp, items.end());
    ASSERT_TRUE(hero.intersects((*camp)->getWorldBoundingBox())) << "he stands at the camp";
    int plates = 0;
    for (const auto& child : (*camp)->getChildren()) {
        if (!dynamic_cast<LeagueWarBriefBoard*>(child.get())) continue;
        ++plates;
        const engine::Rect plate = child->getWorldBoundingBox();
        EXPECT_TRUE(apart(plate, hero)) << "the plate and the hero";
    }
    EXPECT_EQ(plates, 1);
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

/// An enemy camp of the war map that nobody has attacked yet, or null.
const MapItemWithType* untouchedEnemyCamp() {
    for (const auto& item : board().getItems()) {
        const auto member = war().getLeagueMapItemData(item->getID());
        if (item->getItemType() == MapItemType::enemycamp && member &&
            openCampDefender(item->getID()) > 0 && member->defenceCount == 0) {
            return item.get();
        }
    }
    return nullptr;
}

/// Walks up to the camp and starts the battle, for which the server has locked it.
LeagueFightController& attack(GameDriver& game, const MapItemWithType& camp) {
    approach(game, camp);
    auto& fight = awaitPreparation<LeagueFightController>(game);
    startBattle(game, fight);
    EXPECT_EQ(game.waitForRequest("LBLockPlayerToBattle").reply["data"]["code"], 0);
    return fight;
}

/// Two members of a league attack one camp: the game's fight outlasts its lock, paused in the
/// background, and the other member locks the camp meanwhile.
struct TwoAttacksOnACamp {
    const char* what;
    /// The lost defences that the camp has stood before.
    int defencesBefore;
    /// The other member's result comes before the game's.
    bool otherFirst;
    int otherStars;
    /// The answers to the game's result and to the other's: counted, or noted for nothing.
    int gameAnswer;
    int otherAnswer;
};

void PrintTo(const TwoAttacksOnACamp& row, std::ostream* out) {
    *out << row.what;
}

constexpr int kCounted = 7;
constexpr int kNoted = 13;

class OutlastedLock : public testing::TestWithParam<TwoAttacksOnACamp> {};

// However long the game's fight lasted, its result is answered as the game reads it, never with
// the login: it counts as the camp stands when it comes, and the camp gives no more than its two
// attacks and three stars, whichever of the two results comes first.
TEST_P(OutlastedLock, BothResultsAreAnsweredAndTheCampGivesNoMoreThanItsRulesAllow) {
    const TwoAttacksOnACamp& row = GetParam();
    GameDriver game;
    logIn(game, {.account = "at_war"});
    SecondPlayer other(game.server(), "other");
    const std::string league = std::to_string(leagues().getMyLeagueId());
    const auto stored = [&game, &league] { return game.server().world("leagues")[league]["war"]; };
    ASSERT_TRUE(std::ranges::count(stored()["roster"], Json::Value(other.playerId())) == 1);
    travelTo(game, MapHelper::kLeagueWarTag);
    awaitMap(game);

    const MapItemWithType* camp = untouchedEnemyCamp();
    ASSERT_TRUE(camp) << "a camp of theirs that nobody has attacked";
    const int defender = openCampDefender(camp->getID());
    const auto onTheCamp = [&] {
        std::vector<int> attackers;
        const Json::Value kept = stored();
        for (const Json::Value& fight : kept["fights"]) {
            if (fight["defender_id"] == defender) attackers.push_back(fight["attacker_id"].asInt());
        }
        return attackers;
    };
    if (row.defencesBefore > 0) {
        Json::Value fights = stored()["fights"];
        Json::Value lost = fights[0];
        lost["record_id"] = 9100 + fights.size();
        lost["own_id"] = lost["attacker_id"] = other.playerId();
        lost["defender_id"] = defender;
        lost["is_win"] = lost["is_attack"] = 1;
        lost["star"] = 0;
        lost.removeMember("record");
        fights.append(lost);
        Json::Value patch;
        patch[league]["war"]["fights"] = fights;
        game.server().world("leagues", patch);
    }
    const std::vector<int> before = onTheCamp();

    LeagueFightController& fight = attack(game, *camp);
    // Half a minute into the battle the game waits in the background, a while short of the pause
    // that ends its login but past the lock, and the other member takes the camp meanwhile.
    game.wait(30);
    game.leaveFor(GameApplication::kLongestPauseSeconds - 10);
    EXPECT_EQ(other.send("LBLockPlayerToBattle",
                         JsonUtil::object({{"opp_id", defender}}))["data"]["code"],
              0);
    const auto otherResult = [&] {
        return other.send("MapBattleResult", JsonUtil::object({{"enemy_id", defender},
                                                               {"result", 0},
                                                               {"star", row.otherStars},
                                                               {"round", 1},
                                                               {"action_point", 10}}));
    };
    Json::Value otherAnswer;
    if (row.otherFirst) otherAnswer = otherResult();

    const int attacksBefore = war().getPlayerFightCount();
    breakWall(game, fight.getEnemyArmy());
    game.tap(awaitResult(game).getConfirmBtn());
    const SentRequest result = game.network().last("MapBattleResult");
    EXPECT_EQ(result.reply["ack_code"], row.gameAnswer) << result.reply;
    awaitMap(game);
    if (!row.otherFirst) otherAnswer = otherResult();
    EXPECT_EQ(otherAnswer["ack_code"], row.otherAnswer) << otherAnswer;

    // Each counted result is one attack on the camp, and neither side's lock is left behind.
    std::vector<int> counted = before;
    const auto countIf = [&counted](bool answered, int attacker) {
        if (answered) counted.push_back(attacker);
    };
    const int me = player().getPlayerId();
    if (row.otherFirst) countIf(row.otherAnswer == kCounted, other.playerId());
    countIf(row.gameAnswer == kCounted, me);
    if (!row.otherFirst) countIf(row.otherAnswer == kCounted, other.playerId());
    EXPECT_EQ(onTheCamp(), counted);
    EXPECT_LE(counted.size(), 2u);
    EXPECT_EQ(war().getPlayerFightCount(), attacksBefore + (row.gameAnswer == kCounted ? 1 : 0));
    const Json::Value after = stored();
    EXPECT_FALSE(after["locks"].isMember(std::to_string(defender))) << after["locks"];
    for (const int each : {me, other.playerId()}) {
        EXPECT_FALSE(game.server().account(each).isMember("war_attack")) << each;
    }

    const Json::Value map = other.send("LBGetMap")["data"]["map_enemy"];
    for (const std::string& id : map.getMemberNames()) {
        const Json::Value& holder = map[id]["league_member"];
        if (holder["player_id"] != defender) continue;
        EXPECT_LE(holder["defend"]["star"].asInt(), 3);
        EXPECT_EQ(holder["defend"]["defend_count"].asInt(), static_cast<int>(counted.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(LeagueWarScreens, OutlastedLock,
                         testing::Values(TwoAttacksOnACamp{"the other takes the camp first", 0,
                                                           true, 3, kNoted, kCounted},
                                         TwoAttacksOnACamp{"the other takes a star first", 0, true,
                                                           1, kCounted, kCounted},
                                         TwoAttacksOnACamp{
                                             "the game's result comes first and fells the camp", 1,
                                             false, 3, kCounted, kNoted}),
                         [](const testing::TestParamInfo<TwoAttacksOnACamp>& info) {
                             return std::to_string(info.index);
                         });

// A fight locked in the last minute of a war, its battle paused by the box that asks whether to
// leave it, while the war ends and the league's next one begins: its result counts for nothing in
// the new war, and the game reads it as such.
TEST(LeagueWarScreens, AnAttackLockedInAWarThatHasEndedCountsForNothingInTheNext) {
    GameDriver game;
    logIn(game, {.account = "at_war"});
    const std::string league = std::to_string(leagues().getMyLeagueId());
    const auto stored = [&game, &league] { return game.server().world("leagues")[league]["war"]; };
    const auto startWar = [&game, &league](int appliedAt) {
        Json::Value patch;
        patch[league]["war"] = Json::nullValue;
        game.server().world("leagues", patch);
        patch[league]["war"] = JsonUtil::object({{"applied_at", appliedAt}});
        game.server().world("leagues", patch);
    };
    constexpr int kBeforeTheWar = 180;
    constexpr int kWar = 1800;
    constexpr int kLeft = 60;
    Json::Value ending;
    ending[league]["war"]["applied_at"] = getCurrentTimeInSec() - kBeforeTheWar - (kWar - kLeft);
    game.server().world("leagues", ending);
    travelTo(game, MapHelper::kLeagueWarTag);
    awaitMap(game);
    const MapItemWithType* camp = untouchedEnemyCamp();
    ASSERT_TRUE(camp);
    LeagueFightController& fight = attack(game, *camp);

    game.tap(fight.getCloseButton());
    game.waitForKey("war_quite");
    game.wait(kLeft + 10);
    // The league has signed up again at once, and its next war is under way.
    startWar(getCurrentTimeInSec() - kBeforeTheWar);
    game.backKey();
    game.waitUntilGone<MyMessageBox>();

    breakWall(game, fight.getEnemyArmy());
    game.tap(awaitResult(game).getConfirmBtn());
    EXPECT_EQ(game.network().last("MapBattleResult").reply["ack_code"], kNoted);
    awaitMap(game);
    const Json::Value next = stored();
    ASSERT_TRUE(next.isMember("fights")) << next;
    for (const Json::Value& each : next["fights"]) {
        EXPECT_NE(each["attacker_id"], player().getPlayerId()) << each;
    }
    EXPECT_FALSE(game.server().account(player().getPlayerId()).isMember("war_attack"));
}

}  // namespace
}  // namespace vh::test
