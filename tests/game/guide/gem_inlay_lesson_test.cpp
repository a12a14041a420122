#include "game/guide/lessons/gem_inlay_lesson.h"
#include "game/fight/map_fights.h"
#include "game/guide/gem_inlay_steps.h"
#include "game/guide/model/lessons/guide_arms_in_map56.h"
#include "game/guide/widgets/new_bie_guide_soldier_gem.h"
#include "game/map/map_walks.h"
#include "game/map/model/map_helper.h"
#include "game/map_ui/minimap/new_clear_map.h"
#include "game/map_ui/missions/map_task_result.h"
#include "game/map_ui/objects/pickup_dialog.h"
#include "game/player/model/packs/back_pack_data.h"

namespace vh::test {
namespace {

constexpr const char* kBeforeMapSix =
    R"({"world": {"finished": [1, 2, 3, 4, 5, 14]}, "hero": {"level": 9}})";

GemInlayLesson& lesson() {
    return *GemInlayLesson::SharedManager();
}

/// Takes map 6's only camp, round after round, with the troops that it lends.
void winMapSix(GameDriver& game) {
    MapHelper::switch2FightAt(entity(MapItemType::enemycamp).getID(), {});
    while (true) {
        game.waitUntil(
            [&] {
                const WarController* fight = WarController::getCurrentWarController();
                return game.find<WarResultDialog>() || (fight && fight->getPrepareUI());
            },
            "a round or the result", 60);
        if (game.find<WarResultDialog>()) break;

        FightController& fight = awaitPreparation(game);
        // The gem's tutorial comes first.
        if (auto* tutorial = game.find<NewBieGuideSoldierGem>()) game.tap(tutorial->getCloseBtn());
        game.waitUntilGone<NewBieGuideSoldierGem>();
        startBattle(game, fight);
        breakWall(game, fight.getEnemyArmy());
    }
    game.tap(awaitResult(game).getConfirmBtn());
    waitForScene(game, SceneType::Map);
}

/// Through the map's own steps after the fight that wins it, up to what is awaited.
template <class Dialog>
Dialog& awaitVictory(GameDriver& game) {
    game.waitUntil(
        [&] {
            skipStory(game);
            skipCards(game);
            return game.find<Dialog>() != nullptr;
        },
        "the victory", 60);
    return *game.find<Dialog>();
}

SCREEN_TEST(GemInlayLesson, MapSixsVictoryHandsOverAGemAndShowsHowToSetIt) {
    visitMap(game, 6, {.account = "new", .patch = kBeforeMapSix});
    ASSERT_TRUE(GuideArmsInMap56::SharedManager()->isMatchMap6Condition());
    winMapSix(game);

    ASSERT_NO_FATAL_FAILURE(setTheVictorysGem(game, awaitVictory<PickupDialog>(game), "guide/gem"));
    settleRequests(game);
}

/// Each fight asks for its gem and its page only after it has taken its troops: all three are
/// those of one set, heart first.
TEST(GemInlayLesson, EachFightsGemAndPageAreThoseOfTheTroopsItWasLent) {
    using Kind = GuideArmsInMap56::GemKind;
    struct Fight {
        int troops;
        int gem;
        Kind page;
    };
    GuideArmsInMap56 lesson;
    EXPECT_EQ(lesson.getArmsGemKind(), Kind::Heart) << "before the first fight";
    for (const Fight& fight : {Fight{10, 2407, Kind::Heart}, Fight{80, 2107, Kind::Bomb},
                               Fight{50, 2207, Kind::Shield}, Fight{10, 2407, Kind::Heart}}) {
        EXPECT_EQ(lesson.addMap6GuideArms().classId, fight.troops);
        EXPECT_EQ(lesson.getArmsGemIDInMap6(), fight.gem) << fight.troops;
        EXPECT_EQ(lesson.getArmsGemKind(), fight.page) << fight.troops;
    }
}

TEST(GemInlayLesson, AFullBagLeavesTheGemWaitingAndTheVictoryGoesOn) {
    GameDriver game;
    visitMap(game, 6, {.account = "new", .patch = kBeforeMapSix});
    BackPackData& bag = *player().getBackpackData();
    bag.setOpenCount(bag.getUsedBagCount());
    winMapSix(game);

    awaitVictory<MapTaskResult>(game);
    EXPECT_FALSE(game.find<PickupDialog>());
    EXPECT_FALSE(lesson().isGuiding());
    EXPECT_TRUE(bag.hasRemainItems()) << "the gem waits for room";
}

/// The lesson belongs to the map: it lets the camp be, and the map takes it up again from the top
/// bar, as its widgets went with the map that was left.
TEST(GemInlayLesson, LeavingTheMapPausesTheLessonAndTheMapTakesItUpAgain) {
    GameDriver game;
    // Past level 10, so that the victory brings no level's lesson with it.
    visitMap(game, 6,
             {.account = "new",
              .patch = R"({"world": {"finished": [1, 2, 3, 4, 5, 14]}, "hero": {"level": 12}})"});
    winMapSix(game);
    game.tap(awaitVictory<PickupDialog>(game).getCloseBtn());
    ASSERT_NO_FATAL_FAILURE(awaitGemStep(game, 1));
    const ResourcesUI& bar = *PvEMapMenu::current()->getResourcesUI();
    game.tap(bar.convertToWorldSpace({bar.getHeight() / 2, bar.getHeight() / 2}));
    ASSERT_NO_FATAL_FAILURE(awaitGemStep(game, 2));

    SceneManager::sharedManager()->runScene(SceneType::Camp);
    waitForScene(game, SceneType::Camp);
    game.wait(1);
    EXPECT_FALSE(lesson().isGuiding()) << "the camp's back key is its own";
    EXPECT_FALSE(EscHelper::shareHelper()->isGuide());
    EXPECT_FALSE(game.find<GuidLayer>());

    // The map entered anew shows its victory first; the lesson waits for it.
    openMap(game);
    MapTaskResult& result = *game.waitFor<MapTaskResult>(20);
    EXPECT_FALSE(game.find<GuidLayer>()) << "the victory's rewards come first";
    game.waitUntil([&] { return result.isClosable(); }, "the rewards");
    game.tap(result.getCloseBtn());
    // The player steps back from the atlas onto the map he has won.
    const NewClearMap& atlas = *game.waitFor<NewClearMap>();
    game.waitUntil([&] { return !atlas.isCelebrating(); }, "the recorded win");
    EXPECT_FALSE(EscHelper::shareHelper()->isGuide()) << "the atlas's back key is its own";
    game.backKey();
    ASSERT_NO_FATAL_FAILURE(setTheGemFromTheBar(game, ""));
    game.wait(1);
    EXPECT_FALSE(lesson().isGuiding());
    EXPECT_FALSE(game.find<GuidLayer>()) << "no mask is left";
    const ClassType* troop = AmyInfo::ownRows().at(firstUnlockedTroop())->classType;
    EXPECT_NE(player().getArmyData()->getUnitAttachGemTypeByClassType(troop), 0);
}

}  // namespace
}  // namespace vh::test
