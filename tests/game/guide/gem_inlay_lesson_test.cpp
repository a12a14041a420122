#include "game/guide/lessons/gem_inlay_lesson.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/fight/map_fights.h"
#include "game/guide/model/lessons/guide_arms_in_map56.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/guide/widgets/new_bie_guide_soldier_gem.h"
#include "game/heroes/blacksmith/choose_gem_message_box.h"
#include "game/heroes/blacksmith/complete_boxes.h"
#include "game/heroes/equipment/equipment_info.h"
#include "game/heroes/equipment/hero_detailed_info_item.h"
#include "game/hud/my_item_ui.h"
#include "game/hud/pop_item.h"
#include "game/hud/resources_ui.h"
#include "game/map/map_walks.h"
#include "game/map/model/map_helper.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/missions/map_task_result.h"
#include "game/map_ui/objects/pickup_dialog.h"
#include "game/player/model/army_data.h"
#include "game/social/rankings/player_info_dialog.h"
#include "ui/dialogs/esc_helper.h"
#include "ui/widgets/rect_text_button.h"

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

GuidLayer& awaitStep(GameDriver& game, int stage) {
    game.waitUntil([&] { return lesson().getStep() == stage; }, "the lesson's next step", 30);
    game.wait(0.5f);
    return *game.find<GuidLayer>();
}

/// A new player's first line is still locked: the lesson's is the first that he has.
int firstUnlockedTroop() {
    const AmyInfo::Rows rows = AmyInfo::ownRows();
    for (int index = 0; index < std::ssize(rows); ++index) {
        if (UnitLevelManager::getInstance()->isUnitUnlocked(rows[index]->classType->id())) {
            return index;
        }
    }
    throw std::runtime_error("the army has no troop");
}

MyItemUI& troopCell(GameDriver& game) {
    auto* dialog = game.waitFor<PlayerInfoDialog>();
    return *dialog->getHeroDetailedInfoItem()->getSoldiersInfo()->ItemAtIndex(firstUnlockedTroop());
}

SCREEN_TEST(GemInlayLesson, MapSixsVictoryHandsOverAGemAndShowsHowToSetIt) {
    visitMap(game, 6, {.account = "new", .patch = kBeforeMapSix});
    ASSERT_TRUE(GuideArmsInMap56::SharedManager()->isMatchMap6Condition());
    const ClassType* troop = AmyInfo::ownRows().at(firstUnlockedTroop())->classType;
    ASSERT_EQ(player().getArmyData()->getUnitAttachGemTypeByClassType(troop), 0);
    winMapSix(game);

    PickupDialog& gem = awaitVictory<PickupDialog>(game);
    game.wait(1);
    game.screenshot("guide/gem_given");
    EXPECT_TRUE(game.showsKey("get_gem_in_guide"));
    game.tap(gem.getCloseBtn());

    awaitStep(game, 1);
    game.screenshot("guide/gem_banner");
    EXPECT_TRUE(EscHelper::shareHelper()->isGuide()) << "the back key is the lesson's";
    const ResourcesUI& bar = *PvEMapMenu::current()->getResourcesUI();
    game.tap(bar.convertToWorldSpace({bar.getHeight() / 2, bar.getHeight() / 2}));

    awaitStep(game, 2);
    game.screenshot("guide/gem_troop");
    game.tap(&troopCell(game));

    awaitStep(game, 3);
    game.screenshot("guide/gem_decorate");
    game.tap(PopItemBtns::current()->getButtons().front().get());

    awaitStep(game, 4);
    game.screenshot("guide/gem_choose");
    game.tap(ChooseGemMessageBox::s_current->getButtonOk());

    awaitStep(game, 5);
    game.screenshot("guide/gem_done");
    game.tap(CompleteIdentifyMessageBox::s_instance->getCloseBtn());

    // The victory goes on where the gem took it over.
    game.waitFor<MapTaskResult>(20);
    EXPECT_FALSE(lesson().isGuiding());
    EXPECT_FALSE(game.find<GuidLayer>()) << "no mask is left";
    game.waitUntilGone<PlayerInfoDialog>();
    EXPECT_NE(player().getArmyData()->getUnitAttachGemTypeByClassType(troop), 0);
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

}  // namespace
}  // namespace vh::test
