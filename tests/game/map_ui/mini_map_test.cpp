/*
 * Opens the atlas from a map, from the camp, from a teleporter and after a win, and checks what it
 * shows and where it leads. The same few steps recur: waitUntilOpen waits for the book, tapEntry
 * picks a map in the outline, and the task panel or a request shows the result. The layout tests
 * compare world boxes, so they hold wherever the nodes sit in the tree. The last tests leave the
 * atlas for the dialogs about mission targets, finds and task givers. MapHelper's map table is
 * shared state that some tests read and one changes.
 */
#include "game/map_ui/minimap/mini_map.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../camp/camp_stage.h"
#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/camp/fights/go_to_map_message_box.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/travel/camp_mini_map.h"
#include "game/guide/model/missions/map_task_manager.h"
#include "game/hud/pop_item.h"
#include "game/items/item_base.h"
#include "game/map/buildings/map_teleporter.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_progress.h"
#include "game/map/model/map_units_data.h"
#include "game/map/pickups/map_pick_up_item.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/minimap/mini_map_widgets.h"
#include "game/map_ui/minimap/mini_path.h"
#include "game/map_ui/minimap/mini_telep_layer.h"
#include "game/map_ui/minimap/mini_units_layer.h"
#include "game/map_ui/minimap/new_clear_map.h"
#include "game/map_ui/missions/map_task_panel.h"
#include "game/map_ui/missions/map_task_result.h"
#include "game/map_ui/missions/map_task_target_dialog.h"
#include "game/map_ui/missions/mission_title_reward.h"
#include "game/map_ui/objects/pickup_dialog.h"
#include "game/map_ui/objects/pumpkin_task_dialog.h"
#include "game/map_ui/overview/outline_content.h"
#include "game/map_ui/overview/outline_item.h"
#include "game/map_ui/overview/outline_map.h"
#include "menu_fixture.h"
#include "support/campaign_steps.h"
#include "support/rects.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/scale_button.h"

namespace vh::test {
namespace {

using engine::Vec2;

MiniMap& waitUntilOpen(GameDriver& game) {
    MiniMap& atlas = *game.waitFor<MiniMap>();
    // The atlas exists before it can be used. The close button showing is the sign that the book
    // has opened.
    game.waitUntil([&] { return atlas.getCloseButton()->isVisible(); }, "the open book");
    return atlas;
}

// The result of the search is dereferenced unchecked, so the map must have an entry in this atlas.
// Where an entry may be absent, call findItem and test its result.
OutlineItem& entry(MiniMap& atlas, int mapId) {
    return *atlas.getOutlineMap()->getContent().findItem(mapId);
}

void tapEntry(GameDriver& game, MiniMap& atlas, int mapId) {
    // Aims 10 above the entry's own position, then gives the page time to react to the choice.
    game.tap(entry(atlas, mapId).getWorldPosition() + Vec2(0, 10));
    game.wait(0.3f);
}

/// The tick of each reward already taken leaves its amount readable.
void expectTicksClearOfTheirAmounts(GameDriver& game, engine::Node& rewards) {
    int ticks = 0;
    for (const ImageNumberPair* reward : game.findAll<ImageNumberPair>(&rewards)) {
        for (const engine::Node* child : reward->getChildren()) {
            // A tick has no accessor, so any child that is neither the icon nor the number is
            // taken for one. A new kind of child would be counted here too.
            if (child == reward->getIcon() || child == reward->getNumber()) continue;
            ++ticks;
            EXPECT_FALSE(child->getWorldBoundingBox().intersects(
                reward->getNumber()->getLabel()->getWorldBoundingBox()))
                << "the tick over " << reward->getNumber()->getString();
        }
    }
    // Without a single tick the loop would have compared nothing and still passed.
    EXPECT_GT(ticks, 0);
}

// A caption is scaled by its size over 50, so the atlas's face has lines 50 high: the caption is
// as tall as it was asked to be.
TEST(MiniMapLabel, IsAsTallAsItsSize) {
    GameDriver game;
    game.showEmptyScene();
    for (const float size : {18.0f, 20.0f, 50.0f}) {
        const MiniMapLabel* caption = MiniMapLabel::create(
            "Hall of Tyrants", size, MiniMapLabel::kNoWrap, TextAlignment::Center);
        // The tolerance is a tenth of the size: a caption of 18 may measure from 16.2 to 19.8.
        EXPECT_NEAR(caption->getContentSize().height, size, size / 10) << size;
    }
}

SCREEN_TEST(MiniMap, ShowsMissionsOrTheDrawingAndLeadsToAnotherMap) {
    enterMap(game);
    game.tap(menu().getMiniMapBtn());
    MiniMap& atlas = waitUntilOpen(game);
    EXPECT_TRUE(game.showsKey("mission_10_1"));
    game.screenshot("map_ui/mini_map_missions");

    // The eye is the first of its buttons.
    game.tap(game.findAll<ScaleButton>(&atlas).front()->getWorldBoundingBox().center());
    const MiniPath& drawing = *game.waitFor<MiniPath>();
    EXPECT_FALSE(game.showsKey("mission_10_1"));

    // Counted while the fog still hides part of the map. Clearing it must add roads to the drawing
    // that is already open.
    const int knownRoads = drawing.getChildrenCount();
    clearFog();
    EXPECT_GT(drawing.getChildrenCount(), knownRoads);
    // Marks every item as explored, so that the boss's head can appear among the units.
    for (MapItemWithType* item : MapBoard::_currentGround->getItems()) {
        MapData::instance().getUnitsData()->addExplored(item->getID());
    }
    game.find<MiniUnitsLayer>()->showTip();
    EXPECT_TRUE(game.find<MiniUnitsLayer>()->getChildByTag(MiniUnitsLayer::kBossHeadTag));

    // The locked map is tried first, while no attack button is showing. After map 9 is chosen the
    // button is there, and its absence could no longer be checked.
    tapEntry(game, atlas, 11);
    EXPECT_FALSE(game.showsKey("_attack")) << "a locked map cannot be chosen";
    tapEntry(game, atlas, 9);
    EXPECT_EQ(atlas.getTaskPanel()->getMapId(), 9);
    game.screenshot("map_ui/mini_map_drawing");

    game.tapKey("_attack");
    // The search for the key is limited to the message box that the attack button opens.
    game.tapKey("new_map", game.waitFor<GoToMapMessageBox>());
    game.waitForRequest("ChangeMap");
    EXPECT_EQ(MapHelper::fightingID, 9);

    game.waitFor<MapTaskTargetDialog>();
    game.wait(1);
    game.screenshot("map_ui/mission_target");
    game.tap(Vec2(480, 320));
    game.waitUntil([] { return MapLayer::_currentInstance->isEntrySequenceOver(); }, "the map");
}

SCREEN_TEST(MiniMap, EveryMissionKeepsItsRewardsOnThePage) {
    enterMap(game);
    game.tap(menu().getMiniMapBtn());
    MiniMap& atlas = waitUntilOpen(game);
    MapTaskPanel& page = *atlas.getTaskPanel();
    // Measured once, because setData below changes what the page shows and not the page itself.
    const engine::Rect pageBox = page.getWorldBoundingBox();

    int widest = 0;
    for (const auto& [mapId, map] : MapHelper::_mapconf) {
        if (MapHelper::isSpecialMap(mapId)) continue;
        page.setData(map);
        // The new rows get a frame before they are measured.
        game.runFrames(1);
        for (MissionTitleReward* mission : game.findAll<MissionTitleReward>(&page)) {
            const engine::Rect row = mission->getWorldBoundingBox();
            for (const engine::Node* reward : game.findAll<MyWidgetLayer>(mission)) {
                const engine::Rect box = reward->getWorldBoundingBox();
                // Sideways a reward is held to its own row, with 1 to spare for rounding.
                // Downwards it is held to the bottom of the whole page.
                EXPECT_GE(box.minX(), row.minX() - 1) << "map " << mapId;
                EXPECT_LE(box.maxX(), row.maxX() + 1) << "map " << mapId;
                EXPECT_GE(box.minY(), pageBox.minY()) << "map " << mapId;
            }
            widest =
                std::max(widest, static_cast<int>(game.findAll<MyWidgetLayer>(mission).size()));
        }
    }
    // Shows that the loop met a row with at least three rewards. Short rows alone would say little
    // about overflow.
    EXPECT_GE(widest, 3) << "some mission has a long row";
}

SCREEN_TEST(MiniMap, ATeleportClosesItAndLeavesTheBackKeyFree) {
    logIn(game);
    MapLayer& layer = showMap(game, 3);

    // The gates come in the order of the ground's items. The test uses the first two, so the map
    // must have that many.
    std::vector<MapTeleporter*> gates;
    for (MapItemWithType* item : layer.getMapGround()->getItems()) {
        if (auto* gate = dynamic_cast<MapTeleporter*>(item)) gates.push_back(gate);
    }
    clearFog();
    for (MapTeleporter* gate : gates) layer.getMapHero()->changeToPosition(gate->getPosition());
    // Stopping at a gate is what opens the atlas for a teleport, so the event is raised directly
    // rather than by walking there.
    gates[1]->onHeroStop();

    waitUntilOpen(game);
    EXPECT_TRUE(game.showsKey("teleport_tips"));
    game.screenshot("map_ui/mini_map_teleport");

    const auto tapGate = [&](const MapTeleporter* gate) {
        const MiniPath& drawing = *game.find<MiniPath>();
        // The gate's place on the board is turned into one on the drawing, and that into a point
        // on the screen. The drawing is found anew for each tap.
        game.tap(drawing.convertToWorldSpace(drawing.posBig2Mini(gate->getPosition(), true)));
    };
    tapGate(gates[1]);
    EXPECT_TRUE(game.find<MiniTelepLayer>()) << "the hero is at this one already";

    tapGate(gates[0]);
    // Compared with the gate's step point, where the hero comes to stand, and not with the gate's
    // own position.
    game.waitUntil(
        [&] { return layer.getMapHero()->getPosition().distanceTo(gates[0]->getStepPoint()) < 10; },
        "the arrival");
    game.waitUntil([&] { return layer.isTouchEnabled(); }, "the end of the teleport");
    waitForMenu(game);

    // If the closed atlas still held the back key, the question about leaving would not come up.
    game.backKey();
    game.waitForKey("are_you_want_to_exit");
}

SCREEN_TEST(MiniMap, AWinPaysItsStarsAndOpensTheNextMap) {
    logIn(game, {.account = "new"});
    MapTaskManager& missions = *MapTaskManager::getInstance();
    MapTaskResult& result = showMapOnesResult(game);
    game.wait(1.5f);
    // Both ways out, the key and the close button, are tried while the rewards are still being
    // paid. Neither may close the result.
    game.backKey();
    game.tap(result.getCloseBtn());
    EXPECT_FALSE(result.isClosing()) << "the rewards come first";

    game.waitUntil([&] { return result.isClosable(); }, "the rewards");
    EXPECT_TRUE(missions.getMapTasks(1)->missions[1]->getRewarded());
    game.wait(2);
    game.screenshot("map_ui/map_result");
    expectTicksClearOfTheirAmounts(game, result);
    // A tap on a reward opens its description, and the result can still be closed afterwards.
    game.tap(game.findAll<ImageNumberPair>(&result).front());
    game.waitFor<PopItemDesc>();
    game.tap(result.getCloseBtn());

    NewClearMap& atlas = *game.waitFor<NewClearMap>();
    game.wait(3.5f);
    game.screenshot("map_ui/map_cleared");
    // During the celebration the next map is still shown as locked, so this must be read before
    // waiting for the end.
    EXPECT_EQ(entry(atlas, 2).getState(), MapState::Locked);
    game.waitUntil([&] { return !atlas.isPlaying(); }, "the end of the celebration");
    EXPECT_TRUE(MapHelper::isWinforID(1));

    // Choosing the map just won does not offer an attack but a hint towards the next one.
    tapEntry(game, atlas, 1);
    game.waitForKey("guide_select_nextmap");
    game.wait(1);
    game.screenshot("map_ui/next_map_hint");
    // The arrow over the map that has opened points at it from above its name.
    const auto* arrow = game.find<Skeleton>(&entry(atlas, 2));
    ASSERT_TRUE(arrow);
    // The arrow's position is relative to its parent, so the parent converts it to the world
    // height that the name's box uses.
    const float tip = arrow->getParent()->convertToWorldSpace(arrow->getPosition()).y;
    EXPECT_GT(tip, game.find<MiniMapLabel>(&entry(atlas, 2))->getWorldBoundingBox().maxY());
    EXPECT_FALSE(game.showsKey("_attack"));
    game.tap(Vec2(200, 100));

    // This atlas shows no attack button, so travelling takes two taps on the entry of the opened
    // map.
    tapEntry(game, atlas, 2);
    tapEntry(game, atlas, 2);
    game.waitForRequest("ChangeMap");
    EXPECT_EQ(MapHelper::fightingID, 2);
}

SCREEN_TEST(MiniMap, TheBackKeyStepsFromAWonMapsAtlasBackOntoTheMap) {
    logIn(game, {.account = "new"});
    NewClearMap& atlas = winMapOne(game);
    // Until the win is recorded the key leaves the atlas as it is.
    game.backKey();
    // Both conditions are needed: the win has to be recorded and the celebration over before the
    // key may close the atlas.
    game.waitUntil([&] { return MapHelper::isWinforID(1) && !atlas.isPlaying(); },
                   "the end of the celebration");
    // Still visible here, so the early key press was dropped and not kept for later.
    EXPECT_TRUE(atlas.isVisible());

    game.backKey();
    game.waitUntil([&] { return !atlas.isVisible(); }, "the atlas to close");
    // One press does one thing. It closes the atlas and must not also reach the map and ask about
    // leaving.
    EXPECT_FALSE(game.showsKey("are_you_want_to_exit"));
    waitForMenu(game);
    game.screenshot("map_ui/won_map_after_back_key");
    EXPECT_TRUE(MapHelper::isWinforID(1));

    // With the atlas gone the key asks, as on any map, whether to leave the game.
    game.backKey();
    game.waitForKey("are_you_want_to_exit");
}

TEST(MapProgress, WinningAMapAgainLeavesItsClearedChildCleared) {
    GameDriver game;
    logIn(game);

    // Map 4 is already won on this account. Winning 3 again must not set it back to merely open.
    recordMapCleared(3);
    EXPECT_TRUE(MapHelper::isWinforID(4));
    // The other side of the rule: map 11 has not been won, so winning 10 does open it.
    recordMapCleared(10);
    EXPECT_EQ(MapHelper::getMapUnit(11).state, MapState::Open);
}

TEST(CampMiniMap, ASpecialMapsBadgeStandsClearOfItsCaption) {
    GameDriver game;
    logIn(game);
    CampLayer& camp = enterCamp(game);
    camp.getCampUI()->miniBtnCallback();
    MiniMap& atlas = waitUntilOpen(game);

    int badges = 0;
    for (const int mapId :
         {MapHelper::kMilitaryCompeTag, MapHelper::kMapWorldBossTag, MapHelper::kMapGroupBossTag}) {
        const OutlineItem* item = atlas.getOutlineMap()->getContent().findItem(mapId);
        const engine::Node* icon = item ? item->getChildByTag(OutlineItem::kIconTag) : nullptr;
        const engine::Node* badge = icon ? icon->getChildByTag(OutlineItem::kBadgeTag) : nullptr;
        const auto captions = game.findAll<MiniMapLabel>(const_cast<engine::Node*>(icon));
        // Entries lacking a badge or a caption are skipped, which is why the count at the end
        // demands at least two real comparisons.
        if (!badge || captions.empty()) continue;

        ++badges;
        const engine::Rect own = badge->getWorldBoundingBox();
        const engine::Rect caption = captions.front()->getWorldBoundingBox();
        // The badge stands to the left of the caption with a gap of more than 2. If it ends at
        // 100, the caption must begin beyond 102.
        EXPECT_LT(own.maxX() + 2, caption.minX()) << "map " << mapId;
    }
    EXPECT_GE(badges, 2);
}

// From the war map the atlas opens on the war's island, scrolled to its top: there the special
// maps' captions and badges stand inside the page and clear of the star counter, also once the
// Arena is picked and grows.
SCREEN_TEST(MiniMap, TheTopIslandsCaptionsStayOnThePageUnderTheStarCounter) {
    logIn(game, {.account = "at_war"});
    showMap(game, 0);
    game.tap(PvEMapMenu::current()->getChildByTag(PvEMapMenu::kMiniMapTag));
    MiniMap& atlas = waitUntilOpen(game);
    tapEntry(game, atlas, MapHelper::kMilitaryCompeTag);
    game.wait(0.5f);
    game.screenshot("map_ui/atlas_arena_from_the_war");

    const OutlineMap& page = *atlas.getOutlineMap();
    const engine::Rect view = page.getWorldBoundingBox();
    const engine::Rect counter = game.find<MiniMapStarsStatis>(&atlas)->getWorldBoundingBox();
    const auto inside = [&view](const engine::Rect& box) {
        // Two opposite corners inside an upright box mean that the whole of the part is inside.
        return view.contains(box.origin) && view.contains({box.maxX(), box.maxY()});
    };
    int seen = 0;
    for (OutlineItem* item : page.getContent().getItems()) {
        const engine::Node* icon = item->getChildByTag(OutlineItem::kIconTag);
        // Entries scrolled out of the page are left out. The icon's centre decides, so a part of a
        // visible entry that sticks out is still caught.
        if (!item->isVisible() || !icon || !view.contains(icon->getWorldBoundingBox().center())) {
            continue;
        }
        for (const auto& part : icon->getChildren()) {
            const bool isCaption = dynamic_cast<const MiniMapLabel*>(part.get()) ||
                                   dynamic_cast<const MiniMapStars*>(part.get());
            // Only captions, star rows and badges are measured. Other children of the icon, such
            // as its picture, may reach past the page.
            if (!part->isVisible() || (!isCaption && part->getTag() != OutlineItem::kBadgeTag)) {
                continue;
            }
            ++seen;
            const engine::Rect box = part->getWorldBoundingBox();
            EXPECT_TRUE(inside(box)) << "map " << item->getMapId() << ": " << describe(box);
            EXPECT_TRUE(apart(box, counter))
                << "map " << item->getMapId() << " and the star counter";
        }
    }
    EXPECT_GE(seen, 4) << "the Arena's and the Hall's captions and badges";
}

SCREEN_TEST(CampMiniMap, SpecialMapsSayWhyNotAndAJumpTravelsByItself) {
    logIn(game);
    // Takes the win on map 9 away from the account by marking it as merely open. The Arena then
    // has a reason to refuse, and its message must name that map.
    MapHelper::_mapconf[9].state = MapState::Open;
    player().setHasLeagueWar(true);
    CampLayer& camp = enterCamp(game);
    CampMiniMap& atlas = *camp.getCampMiniMap();

    // Chosen while the atlas is still closed, so that it opens with this map's page already
    // showing.
    atlas.selectSpecialMap(SpecialMapType::WorldBoss, 0);
    camp.getCampUI()->miniBtnCallback();
    waitUntilOpen(game);
    EXPECT_TRUE(game.showsKey("boss_drop_info"));
    game.screenshot("map_ui/camp_boss_rush");

    tapEntry(game, atlas, MapHelper::kLeagueWarTag);
    // The new page has to replace the old one completely, hence the checks that the words of the
    // other special maps are gone.
    EXPECT_TRUE(game.showsKey("Map6000_des"));
    EXPECT_FALSE(game.showsKey("boss_drop_info"));
    EXPECT_FALSE(game.showsKey("arena_title"));
    game.screenshot("map_ui/camp_league_war");

    tapEntry(game, atlas, MapHelper::kMilitaryCompeTag);
    game.screenshot("map_ui/camp_arena");
    game.tapKey("_attack");
    game.waitFor<MyMessageBox>();
    EXPECT_TRUE(game.showsTextContaining("map 9"));
    game.wait(0.5f);
    game.backKey();
    game.waitUntilGone<MyMessageBox>();
    // The refusal must come before anything is sent, so no change of map may have been requested
    // so far.
    EXPECT_EQ(game.network().count("ChangeMap"), 0);

    // Map 1 is shown first to put missions on the panel. Any row left behind by the next call
    // would then be noticed.
    atlas.getTaskPanel()->setData(MapHelper::getMapUnit(1));
    atlas.getTaskPanel()->setData(MapHelper::getMapUnit(MapHelper::kMapPvpTag));
    EXPECT_FALSE(game.showsKey("mission_1_1")) << "a map without missions shows none";

    game.backKey();
    game.waitUntilGone<CampMiniMap>();
    // The jump is left on the blackboard before the button is pressed, because the atlas picks it
    // up as it opens. No tap on an entry or on attack follows, yet the request must go out.
    blackboard().putValue(MyProtocal::kCampOpenMini,
                          static_cast<int>(CampMiniMap::Jump::WorldBoss));
    camp.getCampUI()->miniBtnCallback();
    game.waitForRequest("ChangeMap");
    EXPECT_EQ(MapHelper::fightingID, MapHelper::kMapWorldBossTag);
}

SCREEN_TEST(MissionTargets, EachKindOfTargetHasItsPictureAndItsWords) {
    MapLayer& layer = enterMap(game);
    const auto kinds = {"destroy_camp", "find_tool", "destroy_army", "destroy_boss",
                        "weekly_fight"};

    int kind = 0;
    for (const std::string name : kinds) {
        // The counter is raised before use, so the first name is kind 1 and "weekly_fight" is kind
        // 5. The names must therefore stay in the order of the enum's values.
        auto* dialog = MapTaskTargetDialog::create(MapTaskTargetDialog::Kind{++kind});
        layer.addChild(dialog, MapLayer::kDialogOrder);
        dialog->toFadeIn();
        game.wait(0.5f);
        EXPECT_TRUE(game.showsKey("ss_" + name, dialog));
        game.screenshot("map_ui/mission_target_" + name);

        game.tap(dialog);
        // The next round waits for a dialog of the same type, so this one must be gone first.
        game.waitUntilGone<MapTaskTargetDialog>();
    }
}

SCREEN_TEST(MapFinds, AMissionItemGlowsAndAFindFliesBackToWhereItLay) {
    constexpr int kSunIdol = 8001;
    constexpr int kGem = 301;
    MapLayer& layer = enterMap(game);

    auto* find = PickupDialog::create(getMapTaskItemImage(kSunIdol), tr("8001_name"), {},
                                      PickupDialog::kMissionItem, kSunIdol);
    // Marked as a mission item before it opens. The title, the description and the light checked
    // below belong to that form.
    find->setPickMapTaskItem();
    openDialog(find, {.parent = &layer});
    game.wait(0.5f);
    EXPECT_TRUE(game.showsKey("getaim_title"));
    EXPECT_TRUE(game.showsKey("8001_dis"));
    EXPECT_FALSE(game.findAll<Skeleton>(find).empty()) << "the light around the find";
    game.screenshot("map_ui/find_mission_item");
    game.tap(find->getCloseBtn());
    game.waitUntilGone<PickupDialog>();

    // The place where the find lay is passed to the dialog, which sends the picture back there
    // when it closes.
    const Vec2 spot = layer.getMapHero()->getPosition();
    find =
        PickupDialog::create(ItemBase::getImageData(kGem), "Ruby", spot, PickupDialog::kTool, kGem);
    // The second value is the amount, which the dialog must show as "3".
    find->setOther(0, 3);
    openDialog(find, {.parent = &layer});
    game.wait(0.5f);
    EXPECT_TRUE(game.showsText("Gems"));
    EXPECT_TRUE(game.showsText("3", find));

    // The board's top decorations share the order of the flight.
    const auto flying = [&] {
        return std::ranges::count_if(layer.getChildren(),
                                     [](const auto& child) { return child->getZOrder() == 10000; });
    };
    // The baseline is taken before closing, since other children may already use that order. Only
    // the difference of one counts as the flight.
    const auto resting = flying();
    game.tap(find->getCloseBtn());
    game.wait(0.3f);
    game.screenshot("map_ui/find_flying");
    EXPECT_EQ(flying(), resting + 1) << "the gem on its way back";
    // The flight is seen after 0.3 seconds and must have ended by 0.8, so a change to its length
    // affects both waits.
    game.wait(0.5f);
    EXPECT_EQ(flying(), resting);
    EXPECT_FALSE(game.find<PickupDialog>());
}

SCREEN_TEST(MapFinds, AFindAndATaskGiverExplainThemselves) {
    MapLayer& layer = enterMap(game);

    auto* find = PickupDialog::create(ItemBase::getImageData(item_id::kWeapon, 10), "Keen Axe",
                                      {900, 60}, item_color::kPurple, item_id::kWeapon);
    openDialog(find, {.parent = &layer});
    game.wait(0.5f);
    EXPECT_TRUE(game.showsKey("need_to_identify"));

    // Changing the kind on an open dialog must replace its words at once.
    find->setOther(PickupDialog::kOtherScroll, 3);
    EXPECT_TRUE(game.showsKey("spell_scroll_desce"));
    game.screenshot("map_ui/find");
    game.tap(find->getCloseBtn());
    game.waitUntilGone<PickupDialog>();

    // An unknown task number gives no dialog at all, so a caller has to check the result before
    // opening it. Number 2 exists and is opened next.
    EXPECT_FALSE(PumpkinTaskDialog::create(TaskCategory::Exercise, 99));
    openDialog(PumpkinTaskDialog::create(TaskCategory::Exercise, 2), {.parent = &layer});
    game.wait(0.5f);
    EXPECT_TRUE(game.showsText("Border Patrol"));
    game.screenshot("map_ui/pumpkin_task");
}

}  // namespace
}  // namespace vh::test
