/*
 * Drives the map screen with a GameDriver that taps, waits and reads what is shown, to check which
 * taps the menu keeps from the map, where its parts stand, how the way home works and how the walk
 * panel warns and refills. Every test enters a map first and then works through shared accessors
 * such as menu() and points() and through MapHelper's statics. A tap that reaches the road plans a
 * walk, so getPowerWillUse() tells whether the map got it. SCREEN_TEST gives its body a driver
 * named game, while a plain TEST makes its own.
 */
#include <gtest/gtest.h>

#include "app/native_entries.h"
#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/sprites/sprite.h"
#include "game/hud/buff_list.h"
#include "game/hud/pop_item.h"
#include "game/hud/request_union_solider_dialog.h"
#include "game/hud/resources_ui.h"
#include "game/league/manage/league_manage_dialog.h"
#include "game/league/model/donate_soldier_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/map/buildings/map_camp.h"
#include "game/map/map_walks.h"
#include "game/map/model/map_helper.h"
#include "game/map_ui/boxes/map_info_popup.h"
#include "game/map_ui/menu/league_war_vs_board.h"
#include "game/map_ui/tools/map_bag_mgr.h"
#include "game/map_ui/walk/map_power_boxes.h"
#include "game/map_ui/walk/walk_panel.h"
#include "game/player/settings/new_settings_dialog.h"
#include "game/social/rankings/player_info_dialog.h"
#include "menu_fixture.h"
#include "platform/java/java_bridge.h"
#include "support/rects.h"
#include "support/test_java.h"
#include "ui/dialogs/tips_boxes.h"
#include "ui/layout/ui_helper.h"
#include "ui/widgets/button_info_popup.h"
#include "util/json_util.h"

namespace vh::test {
namespace {

using State = PvEMapMenu::State;

/// A new player on the first map, standing on the road that runs east from the camp along row 7,
/// with the fog gone; gives the window point of the road's next tile.
engine::Vec2 standBesideRoad(GameDriver& game) {
    MapLayer& layer = enterMap(game, {.account = "new"});
    clearFog();
    MapHelper::_powerEx = 6;
    // A tile is 128 units wide and these positions name its centre: column 3 of row 7 is at 3.5 *
    // 128 = 448 and 7.5 * 128 = 960, and the next tile east at 4.5 * 128 = 576.
    layer.getMapHero()->changeToPosition({3.5f * 128, 7.5f * 128});
    // Worked out once and then used for several taps, so it fits the road only while the view
    // stays where it is.
    return layer.mapPos2Win({4.5f * 128, 7.5f * 128});
}

SCREEN_TEST(MapMenu, FoldedButtonsFanOutAndADialogKeepsTheMenuAway) {
    enterMap(game);
    engine::Node* settings = menu().getChildByTag(PvEMapMenu::kSettingsTag);
    EXPECT_FALSE(settings->isVisible());

    game.tap(menu().getSpreadBtn());
    game.wait(0.5f);
    game.screenshot("map_ui/menu");

    game.tap(settings);
    auto* dialog = game.waitFor<NewSettingsDialog>();
    game.wait(1);
    // An open dialog sends the menu away. The menu comes back by itself once the dialog has gone,
    // which waitForMenu allows for.
    EXPECT_EQ(menu().getState(), State::Hidden);

    game.tap(dialog->getCloseBtn());
    game.waitUntilGone<NewSettingsDialog>();
    waitForMenu(game);
    // None of the taps above, on the menu or on the dialog, may have gone through to the map and
    // planned a walk.
    EXPECT_EQ(points().getPowerWillUse(), 0);
}

TEST(MapMenu, AButtonKeepsItsTapFromTheRoadBeneathIt) {
    GameDriver game;
    const engine::Vec2 road = standBesideRoad(game);
    engine::Node* button = menu().getSpreadBtn();
    const engine::Vec2 home = button->getPosition();

    button->setPosition(road);
    game.tap(road);
    EXPECT_EQ(points().getPowerWillUse(), 0);

    button->setPosition(home);
    game.wait(0.5f);
    // The same point is tapped with the button out of the way. This proves that a walk can be
    // planned there; without it, the zero above could also come from a tap on bare ground.
    game.tap(road);
    EXPECT_GT(points().getPowerWillUse(), 0);
}

// The panels take their taps when the finger lifts, and must still have them before the map does.
TEST(MapMenu, ThePanelsKeepTheirTapsFromTheRoadBeneathThem) {
    GameDriver game;
    const engine::Vec2 road = standBesideRoad(game);

    WalkPanel& walk = *menu().getWalkPanel();
    ResourcesUI& bar = *menu().getResourcesUI();
    const engine::Rect top = bar.getWorldBoundingBox();
    // The head is looked for in a square at the bar's left end, as wide as the bar is high: for a
    // bar 80 high that starts at x = 10, the point is 10 + 40 = 50 across, at mid height.
    const engine::Vec2 head(top.minX() + top.size.height / 2, top.center().y);
    // The point comes from geometry and not from a widget, so it is first shown to be one that the
    // bar takes.
    ASSERT_TRUE(bar.hitTest(head));

    const auto centreOf = [](engine::Node* node) { return node->getWorldBoundingBox().center(); };
    // Each row holds the panel to move, the window point of the spot while that panel is at home,
    // and the string key that the tap must bring up. A null answer means that the tap is kept from
    // the map and no text is looked for.
    const struct {
        const char* what;
        engine::Node& panel;
        engine::Vec2 spot;
        const char* answer;
    } cases[] = {
        {"the refill", walk, centreOf(walk.getNodeIcon()), "purchase_power_full1"},
        {"the map's name", walk, centreOf(walk.widget("name")), nullptr},
        {"the hero's head", bar, head, "player_info"},
        // Last, as its note goes at the next touch.
        {"the bar's note", walk, centreOf(walk.widget("progress")), "move_points_desc"},
    };
    // With full power the refill answers with the note expected above; with less, it would open
    // the box that sells points.
    points().setPower(static_cast<float>(points().getMaxPower()));
    for (const auto& [what, panel, spot, answer] : cases) {
        const engine::Vec2 home = panel.getPosition();
        // Shifts the panel so that its spot lands on the road. With the panel at (100, 50), the
        // spot at (130, 60) and the road at (400, 300), the panel goes to (370, 290), and the
        // spot, 30 and 10 further on, to (400, 300).
        panel.setPosition(home + road - spot);
        game.tap(road);
        EXPECT_EQ(points().getPowerWillUse(), 0) << what;
        if (answer) {
            EXPECT_TRUE(game.showsKey(answer)) << what;
        }

        // The spots were measured with the panels at home, so each panel must be back there before
        // the next row uses it.
        panel.setPosition(home);
        // The refill opens a message box and the head a profile. Left open, either could take the
        // next row's tap, so the loop goes on once it has gone.
        if (auto* box = game.find<MessageBoxBase>()) {
            box->bnCancelCallBack();
            game.waitUntilGone<MessageBoxBase>();
        }
        if (auto* profile = game.find<PlayerInfoDialog>()) {
            profile->closeCallback();
            game.waitUntilGone<PlayerInfoDialog>();
        }
        game.wait(0.5f);
    }
}

/// Where a figure of the map is drawn in the window: its box stands on its feet.
engine::Rect figureInWindow(const Skeleton& figure) {
    // The position is the middle of the bottom edge: a figure 100 by 160 with its feet at (500,
    // 300) reaches from 450 to 550 across and from 300 to 460 up.
    const engine::Size size = figure.getSize();
    const engine::Vec2 feet = figure.getPosition();
    const engine::Node& board = *figure.getParent();
    // Two opposite corners go through the parent's transform, so the size follows the board's
    // scale as well as its place.
    const engine::Vec2 low = board.convertToWorldSpace({feet.x - size.width / 2, feet.y});
    const engine::Vec2 high =
        board.convertToWorldSpace({feet.x + size.width / 2, feet.y + size.height});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The first map opens on the start tent, which stands in the window's top-left quarter, under the
// top bar and the row of buttons that hangs from it.
SCREEN_TEST(MapMenu, TheTopButtonsKeepClearOfTheStartTentOnTheFirstMap) {
    enterMap(game, {.account = "new"});
    ASSERT_EQ(MapHelper::fightingID, 1);
    auto* camp = dynamic_cast<MapItemForHeroAction*>(board().getCamp());
    ASSERT_TRUE(camp);
    menu().checkNotify();
    game.runFrames(2);
    game.screenshot("map_ui/first_map_menu");

    std::vector<std::pair<std::string, engine::Rect>> camps = {
        {"the tent", figureInWindow(*camp->getSkeleton())}};
    // The tip counts only while it can be seen, since a hidden node still has a box but covers
    // nothing.
    if (const engine::Node* tip = camp->getChildByTag(MapCamp::kTipTag);
        tip && tip->isVisibleInTree()) {
        camps.emplace_back("its news", tip->getWorldBoundingBox());
    }
    ResourcesUI& bar = *menu().getResourcesUI();
    std::vector<std::pair<std::string, const engine::Node*>> menuParts = {
        {"the bar's board", bar.widget("resourceInfo")},
        {"the bar's hero", bar.widget("heroIcon")}};
    for (const engine::Node* child : menu().getChildren()) {
        // Buttons that are folded away are children of the menu too, so visibility is asked for as
        // well as the type.
        if (dynamic_cast<const RectButton*>(child) && child->isVisibleInTree()) {
            menuParts.emplace_back("the button of tag " + std::to_string(child->getTag()), child);
        }
    }
    // Each part is held against each box: four visible buttons and a camp with news would make (2
    // + 4) * 2 = 12 checks.
    for (const auto& [what, part] : menuParts) {
        for (const auto& [thing, box] : camps) {
            EXPECT_TRUE(apart(part->getWorldBoundingBox(), box)) << what << " and " << thing;
        }
    }
}

// The row of buttons has risen into the bar's band, so the buffs stand at its far end, clear of
// the buttons and of the panel in the other corner, and still answer a tap.
SCREEN_TEST(MapMenu, TheBuffsStandAtTheEndOfTheTopRow) {
    enterMap(game);
    // Each of these running times puts one buff in the bar, which makes the three that are
    // asserted below.
    player().protectRemain = 7300;
    player().expDoubleRemain = 600;
    player().recruitBoostRemain = 900;
    game.runFrames(2);
    game.screenshot("map_ui/buffs");

    ResourcesUI& bar = *menu().getResourcesUI();
    std::vector<BuffItem*> buffs = game.findAll<BuffItem>(&bar);
    ASSERT_EQ(buffs.size(), 3u);
    std::vector<const engine::Node*> others = {menu().getWalkPanel(), bar.widget("resourceInfo")};
    for (const engine::Node* child : menu().getChildren()) {
        if (dynamic_cast<const RectButton*>(child) && child->isVisibleInTree()) {
            others.push_back(child);
        }
    }
    for (const BuffItem* buff : buffs) {
        const engine::Rect box = buff->getWorldBoundingBox();
        const engine::Rect window(0, 0, static_cast<float>(UIHelper::getVisibleWidth()),
                                  static_cast<float>(UIHelper::getVisibleHeight()));
        // A box lies wholly in the window when two opposite corners do.
        EXPECT_TRUE(window.contains(box.origin) && window.contains({box.maxX(), box.maxY()}))
            << describe(box);
        for (const engine::Node* other : others) {
            EXPECT_TRUE(apart(box, other->getWorldBoundingBox())) << "a buff and another part";
        }
    }

    game.tap(buffs.front());
    EXPECT_TRUE(game.waitFor<PopItemDesc>());
}

// The row of buttons hangs under the bar, so their notes hang under them rather than over the
// coins: the new maps' notice of the compass, and what a finger resting on a button tells.
SCREEN_TEST(MapMenu, TheTopRowsNotesHangClearOfTheBar) {
    enterMap(game);
    ASSERT_TRUE(MapHelper::hasNewSpecialMapCanEnter());
    ResourcesUI& bar = *menu().getResourcesUI();
    const auto expectClearOfTheBar = [&bar](const char* note) {
        const engine::Rect bubble = ButtonInfoPopup::getInstance()->getWorldBoundingBox();
        for (const char* part : {"resourceInfo", "heroIcon"}) {
            const engine::Rect box = bar.widget(part)->getWorldBoundingBox();
            EXPECT_TRUE(apart(bubble, box)) << note << " and " << part;
        }
    };

    game.waitForText(MapHelper::getNewSpecialMapCanEnterContent(), 15);
    game.wait(0.5f);
    game.screenshot("map_ui/new_map_notice");
    expectClearOfTheBar("the new maps' notice");
    // The compass's tip uses the same popup instance, so the notice is taken down first. Left up,
    // it could be measured in the tip's place.
    ButtonInfoPopup::forceHide();

    const engine::Node& compass = *menu().getChildByTag(PvEMapMenu::kMiniMapTag);
    // The finger stays down until the tip has been measured, as the tip belongs to a resting
    // finger.
    game.press(compass.getWorldBoundingBox().center());
    game.waitForText(tr("bt_minimap"));
    game.wait(0.5f);
    expectClearOfTheBar("the compass's tip");
    game.release();
}

// The notice stands above the map's layers, and so above the dialogs that the map opens in its own:
// it waits for them to go.
TEST(MapMenu, TheNewMapsNoticeWaitsForTheMapsDialogs) {
    GameDriver game;
    enterMap(game);
    ASSERT_TRUE(MapHelper::hasNewSpecialMapCanEnter());
    // The popup has a parent only while it is up, so the parent tells whether the notice is shown.
    const ButtonInfoPopup& notice = *ButtonInfoPopup::getInstance();

    menu().startLeagueManage();
    game.waitFor<LeagueManageDialog>();
    // Thirty steps of half a second cover 15 seconds, the time within which the notice must appear
    // when no dialog is open. Looking at every step also catches a notice that comes and goes.
    for (int step = 0; step < 30; ++step) {
        game.wait(0.5f);
        ASSERT_FALSE(notice.getParent()) << "after " << step * 0.5f << " s";
    }
    game.backKey();
    game.waitUntilGone<LeagueManageDialog>();
    game.waitForText(MapHelper::getNewSpecialMapCanEnterContent(), 12);
}

TEST(MapMenu, OnlyAPlayerWithACampGoesBackToIt) {
    GameDriver game;
    enterMap(game, {.account = "new"});
    game.tap(menu().getBackTown());
    game.waitForKey("now_have_no_own_camp");

    // With map 3 cleared the player has a camp, so the button that has just given a note now leads
    // home.
    MapHelper::_mapconf.at(3).state = MapState::Cleared;
    game.tap(menu().getBackTown());
    game.waitUntil(
        [] { return SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Camp; });

    // The server must have answered everything before the new login, which could otherwise read an
    // account that has not heard of the move.
    settleRequests(game);
    logInAgain(game);
    EXPECT_FALSE(MapData::instance().isOutOfCamp());
}

TEST(MapMenu, GoingHomeCallsOffTheBlowAtAnEnemyAndTakesNoTouchesUntilTheCamp) {
    GameDriver game;
    const engine::Vec2 road = standBesideRoad(game);
    MapHelper::_mapconf.at(3).state = MapState::Cleared;
    MapHero& hero = *MapLayer::_currentInstance->getMapHero();

    // The pack on the road, three tiles further east, with the hero beside it.
    const engine::Vec2 tile =
        road - MapLayer::_currentInstance->mapPos2Win({3.5f * 128, 7.5f * 128});
    // The road's point is in column 4, so three steps of one tile lead to column 7. The hero is
    // put at 6.5 * 128, in column 6, right beside it.
    const engine::Vec2 pack = road + tile * 3;
    hero.changeToPosition({6.5f * 128, 7.5f * 128});
    game.wait(0.5f);
    game.tap(pack);
    game.wait(0.5f);
    // The first tap may merely choose the enemy, and then a second one strikes. If the blow has
    // already begun, no further tap is made.
    if (!hero.isAttack()) game.tap(pack);
    game.waitUntil([&] { return hero.isAttack(); }, "the hero's blow");

    // As a finger on the button would, while the blow is struck.
    menu().menuBacktownCallback();
    // Read with no wait in between: the callback itself must end the blow, before another frame
    // runs.
    EXPECT_TRUE(hero.isStand());
    // Nor may the fight chooser, a map or a tool cross the way home.
    EXPECT_FALSE(engine::TouchDispatcher::get().isDispatchEvents());
    game.waitUntil(
        [] { return SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Camp; },
        "the camp");
    // A fight that was still on its way gets a second to show itself, so that a count of zero
    // means the blow was really called off.
    game.wait(1);
    EXPECT_EQ(game.network().count("MapBattle"), 0);
    EXPECT_EQ(SceneManager::sharedManager()->getCurrentSceneType(), SceneType::Camp);
    EXPECT_TRUE(engine::TouchDispatcher::get().isDispatchEvents());
}

SCREEN_TEST(MapMenu, TheLeagueWarShowsItsScoreAndHasNoTools) {
    MapLayer& layer = enterMap(game);
    MapHelper::fightingID = MapHelper::kLeagueWarTag;
    LeagueWarDataManage::sharedManager()->setState(LeagueWarState::War);

    menu().setVisible(false);
    // The menu that enterMap made was built for an ordinary map. It is hidden, and a second one is
    // created now that the war's tag and state are set.
    auto* warMenu = engine::create<PvEMapMenu>(&layer);
    layer.addChild(warMenu, MapLayer::kMenuOrder);
    warMenu->update(0.1f);
    game.runFrames(2);

    // In a league war the bag manager is null, so code that asks the menu for it must allow for
    // that.
    EXPECT_EQ(warMenu->getMapBagMgr(), nullptr);
    EXPECT_FALSE(warMenu->getWalkPanel()->isVisible());
    EXPECT_TRUE(game.showsKey("no_join_war", game.find<LeagueWarVsBoard>()));
    game.screenshot("map_ui/league_war_board");
}

TEST(MapMenu, AnEmptyRequestForTroopsSendsTheUsualText) {
    GameDriver game;
    enterMap(game);
    // The answer is laid ready before the dialog sends its request.
    game.network().reply("ApplySoldier", JsonUtil::object({{"ack_code", 45}}));

    menu().startAskReinforce();
    // OK is pressed with nothing typed, so the message sent has to come from the placeholder's
    // text.
    game.waitFor<RequestUnionSoliderDialog>()->bnOkCallBack();

    const Json::Value body = game.waitForRequest("ApplySoldier").body;
    EXPECT_EQ(body["message"], tr("ask_reinforce_placeholder"));
    EXPECT_EQ(body["cost_zeus"], 0);
    // The request has gone out by now, but its answer may still be on the way, so the flag is
    // waited for.
    game.waitUntil([] { return DonateSoldierManager::getInstance()->isSummon(); });
}

// Action points

SCREEN_TEST(WalkPanel, WarnsOnTheWayDownOnly) {
    using Tip = WalkPanel::TipLevel;
    enterMap(game);

    // The order of the steps matters, as each is judged against the level before it. Falling to
    // 0.4 and then 0.15 warns each time; rising from red to 0.3 gives yellow again but stays
    // quiet; falling from 0.9 to 0.1 warns although it skips yellow.
    const struct {
        float share;
        Tip level;
        bool warns;
    } steps[] = {{0.6f, Tip::Green, false},  {0.4f, Tip::Yellow, true}, {0.15f, Tip::Red, true},
                 {0.3f, Tip::Yellow, false}, {0.9f, Tip::Green, false}, {0.1f, Tip::Red, true}};
    for (const auto& [share, level, warns] : steps) {
        // The last warning is removed first, so that a popup found below was raised by this step.
        MapInfoPopup::forceHide();
        // Power is set one point too high and then spent, so the level is reached by using a
        // point: with a maximum of 100, the share 0.4 sets 41 and leaves 40.
        points().setPower(share * static_cast<float>(points().getMaxPower()) + 1);
        points().usePower(1);

        EXPECT_EQ(menu().getWalkPanel()->getTipLevel(), level) << share;
        EXPECT_EQ(MapInfoPopup::getInstance() != nullptr, warns) << share;
    }

    game.wait(1);
    game.screenshot("map_ui/power_tip");
    game.waitUntilGone<MapInfoPopup>(3);
}

SCREEN_TEST(WalkPanel, ARefillCostsItsTruncatedPriceAndSharingIsFreeOnce) {
    enterMap(game);
    engine::Node* icon = menu().getWalkPanel()->getNodeIcon();
    const int full = points().getMaxPower();
    const int zeus = player().getZeus();

    // There is nothing to buy at full power. The balance checked after the next purchase also
    // shows that this OK cost nothing.
    points().setPower(static_cast<float>(full));
    game.tap(icon);
    game.tap(game.waitFor<TipsMessageBox>()->getButtonOk());
    game.waitUntilGone<TipsMessageBox>();

    // At 0.1 for a point.
    points().setPower(static_cast<float>(full - 37));
    game.tap(icon);
    auto* box = game.waitFor<MapPowerShareMsgbox>();
    game.wait(0.3f);
    game.screenshot("map_ui/refill");
    game.tap(box->member("left_btn"));
    game.waitUntilGone<MapPowerShareMsgbox>();
    // The 37 missing points come to 3.7, which is cut to 3.
    EXPECT_EQ(player().getZeus(), zeus - 3);
    EXPECT_EQ(points().getPower(), full);

    // The desktop has no friends to invite, and the box takes touches again at once.
    points().setPower(static_cast<float>(full - 20));
    game.tap(icon);
    game.tapKey("shared_to_add");
    game.wait(0.5f);
    // With no invitation made the refill is not granted, so the box stays open and the power stays
    // short.
    EXPECT_TRUE(game.find<MapPowerShareMsgbox>());
    EXPECT_LT(points().getPower(), full);

    // From here on the Java side has an invitation that reports success through a callback
    // message, and that message earns the free refill.
    game.java().define(kJavaMainClass, "facebookInvite", [] {
        native::pushCallbackMessage(MyProtocal::kPlatFbShare, "success", "");
    });
    game.tapKey("shared_to_add");
    game.waitUntilGone<MapPowerShareMsgbox>();
    EXPECT_EQ(points().getPower(), full);

    // Once the day's share is spent, the usual price box asks.
    game.wait(1);
    points().setPower(static_cast<float>(full - 4));
    game.tap(icon);
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    // Four points come to 0.4, which would be cut to 0, but a refill costs at least 1. With the 3
    // spent before, that makes 4.
    game.waitUntil([&] { return player().getZeus() == zeus - 4; }, "the least price");

    settleRequests(game);
    logInAgain(game);
    // The account read back from the server must show the same 4 spent, with no charge for the
    // shared refill.
    EXPECT_EQ(player().getZeus(), zeus - 4);
}

TEST(WalkPanel, APlayerWhoIsShortGetsNoRefill) {
    GameDriver game;
    enterMap(game, {.patch = R"({"player_info": {"zeus": 2}})"});
    // The 45 missing points come to 4.5, cut to 4, which is more than the 2 that the player has.
    points().setPower(static_cast<float>(points().getMaxPower() - 45));

    game.tap(menu().getWalkPanel()->getNodeIcon());
    game.tap(game.waitFor<MapPowerShareMsgbox>()->member("left_btn"));
    // A purchase sent late would still be counted after this second.
    game.wait(1);

    EXPECT_EQ(player().getZeus(), 2);
    EXPECT_EQ(game.network().count("BuyActionPoint"), 0);
}

}  // namespace
}  // namespace vh::test
