/*
 * Edits formations in the two places that use the layout editor: the defence page of the camp and
 * the separate scene for a mine. In the camp, swiping to the page opens the editor and swiping
 * away commits what was changed, so the tests count requests after leaveDefence. Raids leave
 * graves on the same page, and tapping them pays coins and Zeus. For a mine, closing the editor
 * sends UpdateMine, and the reply's code decides what the player sees next. Several tests log in
 * again to compare the game with what the server kept.
 */
#include <gmock/gmock.h>

#include <functional>

#include "battle/battle_manager.h"
#include "battle/units/unit.h"
#include "battle/units/unit_army.h"
#include "battle/units/unit_helper.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/battle_ui/formations/layout_save_dialog.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_unit.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/units/unit_grave.h"
#include "game/battle_view/war_helper.h"
#include "game/camp/camp_stage.h"
#include "game/camp/defence/camp_formation.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/mine/pet_treasure_message_box.h"
#include "game/camp/model/mine_data.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/fight/formation/set_layout_controller.h"
#include "game/fight/model/defence.h"
#include "game/fight/raid.h"
#include "game/hud/unit_info_popup.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "support/local_server.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/rect_button.h"

namespace vh::test {
namespace {

using engine::Vec2;

constexpr int kDefencePage = 6;

SetLayoutController& openDefence(GameDriver& game) {
    // The camp opens one page short of the defence, on page 5, and the swipe below goes on to page
    // 6.
    blackboard().putValue(MyProtocal::kCampPage, kDefencePage - 1);
    enterCamp(game);
    game.wait(1);
    swipeToPage(game, kDefencePage);
    game.wait(1);
    return *campLayer().getCampFormation()->getEditor();
}

void leaveDefence(GameDriver& game) {
    game.drag(Vec2(700, 300), Vec2(900, 300), 0.2f);
    waitForGround(game);
    // A failed ASSERT in a helper returns from the helper only, so the calling test would still go
    // on.
    ASSERT_EQ(campGround().getCurPage(), kDefencePage - 1);
    // Lets a commit set off by leaving the page go out before the caller counts requests.
    settleRequests(game);
}

Vec2 centreOf(GridCell cell) {
    return {WarHelper::leftGridToScreenCenterX(cell.column, 1, true),
            WarHelper::bottomGridToScreenCenterY(cell.row, 1)};
}

void move(GameDriver& game, GridCell from, GridCell to) {
    // The drag ends one grid size below the target in y: to put a unit on {4, 5}, it is released
    // at the height of the row beneath.
    game.drag(centreOf(from), centreOf(to) - Vec2(0, WarHelper::kGridSize));
    game.wait(0.5f);
}

// The lookup goes by a unit's left bottom cell, and the pointer it returns turns into false when
// no unit is found.
bool standsAt(const WarController& editor, GridCell cell) {
    return UnitHelper::getUnitByLeftBottom(editor.getOwnArmy(), cell.column, cell.row);
}

SCREEN_TEST(Defence, IsCommittedOnceWhenEditedAndComesBackAfterALogin) {
    logIn(game);
    const SetLayoutController& editor = openDefence(game);
    game.screenshot("fight/defence");

    // The camp's interface is away while the defence is edited, and stays away after the saved
    // formations have been open.
    ASSERT_FALSE(CampUI::current()->isShown());
    game.tap(editor.getPrepareUI()->getSaveButton());
    auto* saved = game.waitFor<LayoutSaveDialog>();
    EXPECT_FALSE(CampUI::current()->isShown());
    game.wait(0.5f);
    game.screenshot("fight/defence_saved_formations");
    game.tap(saved->getCloseBtn());
    game.waitUntilGone<LayoutSaveDialog>();
    game.wait(0.5f);
    EXPECT_FALSE(CampUI::current()->isShown());

    leaveDefence(game);
    // A visit without an edit sends nothing, so the single commit counted further down belongs to
    // the move.
    EXPECT_EQ(game.network().count("CommitFormation"), 0);

    swipeToPage(game, kDefencePage);
    game.wait(1);
    move(game, {3, 4}, {4, 5});
    // This is still the editor of the first visit, so the test relies on the camp keeping it while
    // the pages change.
    ASSERT_TRUE(standsAt(editor, {4, 5}));
    leaveDefence(game);
    EXPECT_EQ(game.network().count("CommitFormation"), 1);

    // The camp's scene goes away here and takes its editor with it, so from now on only the
    // reopened one may be used.
    game.showEmptyScene();
    logInAgain(game);
    const SetLayoutController& reopened = openDefence(game);
    EXPECT_TRUE(standsAt(reopened, {4, 5}));
    EXPECT_FALSE(standsAt(reopened, {3, 4}));
    EXPECT_EQ(reopened.getOwnArmy().getAllUnits().size(), 11u);
}

SCREEN_TEST(Defence, OfASummonedBossIsHisOwnAndHeSpeaks) {
    logIn(game);
    // Both values are set before the camp is entered, so they are in place when the editor loads
    // its formation.
    player().summonBossFid = 10002;
    player().summonBossRemain = 3600;
    const SetLayoutController& editor = openDefence(game);

    const auto& guards = editor.getOwnArmy().getAllUnits();
    const auto boss = std::ranges::find_if(
        guards, [](const Unit* unit) { return unit->getClassType()->isBoss(); });
    // Has to stop the test here, as the iterator is dereferenced below.
    ASSERT_NE(boss, guards.end());
    EXPECT_FALSE(editor.getPrepareUI());

    // No race statue stands in for him.
    const RenderUnit* view = RenderUnitHelper::getRenderUnitFromUnit(**boss);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->getSkeleton()->isVisible());

    game.tap(centreOf({(*boss)->getInfo().left, (*boss)->getInfo().bottom}));
    game.waitForKey("bossdefence_bossTalk");
    game.wait(0.5f);
    game.screenshot("fight/defence_boss");

    // His line stays on screen, though he stands at its left edge.
    const UnitInfoPopup& bubble = *UnitInfoPopup::getInstance();
    // The box is in the coordinates of the bubble's parent, so its left and right edges go through
    // the parent before they are compared with the screen.
    const engine::Rect box = bubble.getBoundingBox();
    EXPECT_GE(bubble.getParent()->convertToWorldSpace(box.origin).x, 0);
    EXPECT_LE(bubble.getParent()->convertToWorldSpace({box.maxX(), 0}).x,
              UIHelper::getVisibleWidth());
}

TEST(Defence, IsTrimmedToTheLeadPower) {
    GameDriver game;
    logIn(game);

    ArmyInfo::Rows crowd = {{510, 0, 6, 2}};
    // Fills five columns of six cells: cell 0 goes to (0, 0), cell 13 to (2, 1) and cell 29 to (4,
    // 5). The first row's unit at (6, 2) stays clear of them.
    for (int cell = 0; cell < 30; ++cell) crowd.push_back({40, 0, cell / 6, cell % 6});
    player().getHeroData()->setFormationRows(crowd);

    const SetLayoutController& editor = openDefence(game);
    // The crowd must exceed the limit to begin with, or the check after leaving would pass without
    // any trimming.
    ASSERT_GT(editor.getBattleManager()->getLeftArmyPop(), player().getLeadPower());
    leaveDefence(game);

    EXPECT_LE(editor.getBattleManager()->getLeftArmyPop(), player().getLeadPower());
    // The server has to be sent the trimmed formation, not the one that was loaded.
    EXPECT_EQ(game.network().last("CommitFormation").body["formation"].size(),
              editor.getOwnArmy().getAllUnits().size());
}

SCREEN_TEST(Defence, LeavesGravesThatPayOnce) {
    logIn(game, {.patch = R"({"player_info": {"money": 100}})"});
    sufferRaid(7);
    const int zeus = player().getZeus();

    ASSERT_TRUE(openDefence(game).showsGraves());
    game.screenshot("fight/graves");
    game.tap(centreOf({0, 2}));
    game.tap(centreOf({0, 3}));
    settleRequests(game);

    // Two graves were tapped, but one request collects for the whole raid.
    EXPECT_EQ(game.network().count("PVPDefendBonus"), 1);
    const int coins = player().getCoin();
    EXPECT_GT(coins, 100);
    EXPECT_GT(player().getZeus(), zeus);

    game.showEmptyScene();
    logInAgain(game);
    // The same raid number comes back after the login. It has been paid for, so the coins stay as
    // they were and no defence is left to collect.
    sufferRaid(7);
    EXPECT_EQ(player().getCoin(), coins);
    EXPECT_FALSE(findUncollectedDefence());
}

// The coins of the graves fill the purse to its cap, and only what it takes rises over them; the
// hero's diamonds are not coins and rise whatever the purse holds.
TEST(Defence, GravesRaiseOnlyTheCoinsThatThePurseTakes) {
    GameDriver game;
    logIn(game);
    // Room in the purse: for all the graves' coins, for a few, for none.
    for (const std::optional<int> room :
         {std::optional<int>(), std::optional(7), std::optional(0)}) {
        // Gives each round a raid number of its own, 99, 107 and 100, because a raid that has been
        // collected leaves nothing for a second time.
        sufferRaid(room.value_or(-1) + 100);
        SetLayoutController& editor = openDefence(game);
        ASSERT_TRUE(editor.showsGraves());

        int coins = 0;
        for (const auto& view : editor.getRenderArmy()->getRenderUnits()) {
            const UnitGrave* grave = view->getGrave();
            if (grave && !view->getLogicUnit().isHero()) coins += grave->getValue();
        }
        // With 7 coins or fewer in the graves, a room of 7 would take them all and the partial
        // case would not be tested.
        ASSERT_GT(coins, 7);
        std::vector<std::string> rising;
        int left = room.value_or(coins);
        for (const auto& view : editor.getRenderArmy()->getRenderUnits()) {
            const UnitGrave* grave = view->getGrave();
            if (!grave) continue;
            const bool hero = view->getLogicUnit().isHero();
            // The room is used up in the order of the render units. With room for 7 and graves of
            // 5, 4 and 3, the amounts are 5 and 2, and the third shows nothing because a zero
            // doesn't rise.
            const int shown = hero ? grave->getValue() : std::min(grave->getValue(), left);
            if (!hero) left -= shown;
            if (shown > 0) rising.push_back(std::to_string(shown));
        }
        const int full = player().getMaxCoin();
        // Without a given room the purse lacks exactly the graves' coins, so all of them fit. With
        // a room of 0 it starts at its cap.
        const int before = full - room.value_or(coins);
        player().getPlayInfoData()->setMoney(before);

        game.tap(centreOf({0, 2}));
        game.tap(centreOf({0, 3}));
        // Two frames are enough for the amounts to appear, and they are read while still in
        // flight.
        game.runFrames(2);
        EXPECT_THAT(game.flyingAmounts(), testing::UnorderedElementsAreArray(rising))
            << room.value_or(-1);
        EXPECT_EQ(player().getCoin(), std::min(before + coins, full)) << room.value_or(-1);
        settleRequests(game);
        game.showEmptyScene();
        logInAgain(game);
    }
}

// Takes the place of the mine scene, so that the tests can see the game arrive there without
// building the real one.
struct MineStandIn : StandInScene {
    MineStandIn() : StandInScene(SceneType::Mine) {}
    bool init() { return true; }
};

/// The editor of the first mine, which the player holds; `arrange` may change what the game knows
/// of that mine first.
const SetLayoutController& openMineDefence(
    GameDriver& game, const std::function<void(MineData& mine)>& arrange = nullptr) {
    logIn(game);
    Json::Value mines = game.server().account(player().getPlayerId())["mine_data"];
    // The mine changes hands on the server first, and the second login then brings it to the game
    // as the player's own.
    mines["mines"][0]["player"]["player_id"] = player().getPlayerId();
    game.server().patchAccount(player().getPlayerId(), JsonUtil::object({{"mine_data", mines}}));
    logInAgain(game);
    // Runs after the login, which would overwrite the change, and before the editor reads the
    // mine.
    if (arrange) arrange(*MineDataManage::sharedManager()->getMineDataByPage(0));

    SceneHooks& hooks = SceneManager::sharedManager()->hooks();
    // The old maker is copied into the lambda before the hook is replaced. A lambda that called
    // the hook itself would end up calling itself for the other scenes.
    hooks.makeScene = [make = hooks.makeScene](SceneType type) {
        return type == SceneType::Mine ? engine::create<MineStandIn>() : make(type);
    };
    // Must be set before the scene runs, since it tells the editor that the layout is for a mine.
    blackboard().putValue(MyProtocal::kFightMineSetLayout, true);
    SceneManager::sharedManager()->runScene(SceneType::SetLayout);
    const SetLayoutController& editor = *game.waitFor<SetLayoutController>();
    game.wait(2);
    return editor;
}

SCREEN_TEST(Defence, OfAMineStartsFromItsBaseFormationAndIsSavedOnClosing) {
    const SetLayoutController& editor = openMineDefence(game);
    game.screenshot("fight/mine_defence");
    // Counted before the close button is tapped, because the editor goes away with its scene.
    const std::size_t guards = editor.getOwnArmy().getAllUnits().size();
    EXPECT_GT(guards, 1u);

    game.tap(editor.getCloseButton());
    EXPECT_EQ(game.waitForRequest("UpdateMine").reply["mine"]["formation"].size(), guards);
    waitForScene(game, SceneType::Mine);
}

TEST(Defence, OfAMineOfAnUnknownTypeHasItsMonstersAtTheLevelThatIsFought) {
    GameDriver game;
    const SetLayoutController& editor = openMineDefence(game, [](MineData& mine) {
        mine.mineType = 999;
        mine.robbedTimes = 3;
        // Held by no one yet: guarded by the monsters that its creeps' formation has.
        mine.layout.reset();
        mine.defenderFormationBaseId = mine.creepFormationId;
    });
    const MineData& mine = *MineDataManage::sharedManager()->getMineDataByPage(0);
    // Asks the manager for the level instead of fixing a number, so the test holds when the level
    // tables change.
    const int fought = MineDataManage::sharedManager()->getCreepLevel(mine);

    int monsters = 0;
    for (const Unit* unit : editor.getOwnArmy().getAllUnits()) {
        if (!unit->getClassType()->isMonster()) continue;
        ++monsters;
        EXPECT_EQ(unit->getInfo().level, fought) << unit->getClassType()->name();
    }
    // Without a single monster the loop above would pass with nothing compared.
    EXPECT_GT(monsters, 0);
}

/// Closes the editor after `meanwhile` has changed the mines on the server; the reply's code.
int closeMineDefenceAfter(const std::function<void(Json::Value& mines)>& meanwhile) {
    GameDriver game;
    const SetLayoutController& editor = openMineDefence(game);
    Json::Value data = game.server().account(player().getPlayerId())["mine_data"];
    const int mineId = data["mines"][0]["id"].asInt();
    meanwhile(data["mines"]);
    // Only the server's account changes. The game still takes the mine for the player's own and
    // learns otherwise from the reply to UpdateMine.
    game.server().patchAccount(player().getPlayerId(), JsonUtil::object({{"mine_data", data}}));

    game.tap(editor.getCloseButton());
    const int code = game.waitForRequest("UpdateMine").reply["code"].asInt();
    // What the pet had gathered is shown before it goes home.
    if (code == 3) {
        auto& box = *game.waitFor<PetTreasureMessageBox>();
        // The box can be found while the wait overlay is still showing, so the tap is held back
        // until that has gone.
        game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); },
                       "the wait overlay to go");
        game.tap(box.getButtonOk());
    }
    waitForScene(game, SceneType::Mine);
    EXPECT_EQ(game.network().count("ReceivePetProducts"), 0);

    const auto mine = MineDataManage::sharedManager()->getMineDataByMineId(mineId);
    // After code -1 the mine must be missing from the renewed list. After another code it must
    // still be listed, but no longer as the player's.
    EXPECT_TRUE(code == -1 ? !mine : mine && !mine->isMySelfOwnMine());
    return code;
}

TEST(Defence, OfAMineTakenMeanwhileGoesBackToTheNewOwner) {
    const int code = closeMineDefenceAfter(
        [](Json::Value& mines) { mines[0]["player"]["player_id"] = "someone else"; });
    EXPECT_EQ(code, 3);
}

TEST(Defence, OfAMineGoneMeanwhileRenewsTheList) {
    const int code = closeMineDefenceAfter([](Json::Value& mines) {
        // Starts as an array and not as null, so that the list keeps its type even if the first
        // mine was the only one. The loop begins at 1 and so drops that mine.
        Json::Value kept(Json::arrayValue);
        for (Json::ArrayIndex i = 1; i < mines.size(); ++i) kept.append(mines[i]);
        mines = kept;
    });
    EXPECT_EQ(code, -1);
}

}  // namespace
}  // namespace vh::test
