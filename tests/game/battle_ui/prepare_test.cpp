/*
 * Plays through the battle preparation screen as a player would, with taps, drags and typed text,
 * and checks the grid, the cards, the purse and the saved formations afterwards. Most tests log
 * in, fix the player's troops, open a Skirmish and then read the result back through classAt,
 * countOnGrid and the cards' counts. The troops have to be set between the login and the opening
 * of the fight. Buttons and figures are also compared by their boxes in the window, over a raid
 * and a long series of enemy formations. Two tests log in a second time to see what outlives the
 * session.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "assets/skeleton/bone.h"
#include "assets/skeleton/skeleton.h"
#include "battle/units/unit_helper.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/battle_ui/formations/layout_item.h"
#include "game/battle_ui/formations/layout_name_board.h"
#include "game/battle_ui/formations/layout_save_dialog.h"
#include "game/battle_ui/inspect/info_lables.h"
#include "game/battle_ui/skirmish.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_unit.h"
#include "game/battle_view/units/render_war_pet.h"
#include "game/fight/map_fights.h"
#include "game/fight/pvp/pvp_fight_controller.h"
#include "game/fight/pvp/search_pvp_or_mine.h"
#include "game/items/equipment/item_unit_attach.h"
#include "game/player/model/local_server.h"
#include "game/player/model/play_info_data.h"
#include "game/player/model/saved_slots.h"
#include "game/shop/dialog/shop_dialog.h"
#include "support/rects.h"
#include "ui/widgets/rect_button.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh::test {
namespace {

// Classes are compared by pointer throughout. Where ids appear instead, the pikeman is 20, as the
// purchase request below shows.
const ClassType* const kPikeman = ClassType::Get("pikeman_none");
const ClassType* const kArcher = ClassType::Get("shooter_none");

// Replaces whatever army the login brought, so the counts that tests expect follow from the two
// arguments alone. The returned fight belongs to the scene on show, so it must not be used after
// another scene is shown.
Skirmish& prepare(GameDriver& game, int pikemen, int archers, const LoginOptions& login = {}) {
    logIn(game, login);

    ArmyData& army = *player().getArmyData();
    army.armyUnits = {{kPikeman, pikemen}, {kArcher, archers}};
    // Troops from other sources are emptied too, or they could add to what the automatic layout or
    // a card has to give.
    army.donatedUnits = army.giftUnits = army.buyedUnits = {};
    return Skirmish::open(game);
}

/// Turns to the card's row first.
engine::Vec2 reach(GameDriver& game, Skirmish& fight, const ClassType* type) {
    // One tap is enough because the cards have at most two rows here. The centre is read only
    // after the wait, when the row has had time to turn.
    if (!fight.card(type)->isVisible()) {
        game.tap(fight.getPrepareUI()->getSwitchButton());
        game.wait(0.5f);
    }
    return centreOf(fight.card(type));
}

// The card's position is worked out in full, including a possible tap on the switch button, before
// the drag begins. The drop point comes from holdOver, so the finger ends one row beneath the cell
// that is to be filled: row 2 is reached with the finger over row 1.
void deploy(GameDriver& game, Skirmish& fight, const ClassType* type, int column, int row) {
    game.drag(reach(game, fight, type), holdOver(column, row));
}

// Gives nullptr for an empty cell, so a test can compare the result with a class or with nullptr
// without looking at the unit itself.
const ClassType* classAt(const Skirmish& fight, int column, int row) {
    const Unit* unit = UnitHelper::getUnitByLeftBottom(fight.getOwnArmy(), column, row);
    return unit ? unit->getClassType() : nullptr;
}

SCREEN_TEST(Prepare, TroopsAreDroppedSwappedMovedAndRemoved) {
    Skirmish& fight = prepare(game, 8, 4);

    deploy(game, fight, kPikeman, 1, 2);
    EXPECT_EQ(classAt(fight, 1, 2), kPikeman);
    EXPECT_EQ(fight.card(kPikeman)->getCount(), 7);

    // Dropping on a taken cell swaps: the pikeman goes back to his card, which rises from 7 to 8.
    deploy(game, fight, kArcher, 1, 2);
    EXPECT_EQ(classAt(fight, 1, 2), kArcher);
    EXPECT_EQ(fight.card(kPikeman)->getCount(), 8);

    // A troop already on the grid is picked up at its own cell's centre, but is let go by the same
    // one-row offset as a card's troop.
    game.drag(centreOf(1, 2), holdOver(3, 4));
    EXPECT_EQ(classAt(fight, 1, 2), nullptr);
    EXPECT_EQ(classAt(fight, 3, 4), kArcher);

    // Letting go over the enemy's half takes the troop off the grid and gives it back to its card,
    // which holds all 4 archers again.
    game.drag(centreOf(3, 4), centreOf(3, 3, false));
    EXPECT_EQ(fight.countOnGrid(kArcher), 0);
    EXPECT_EQ(fight.card(kArcher)->getCount(), 4);

    // The hero cannot be taken off the field.
    game.drag(centreOf(6, 0), centreOf(3, 3, false));
    EXPECT_EQ(classAt(fight, 6, 0), player().getHeroType());

    // A column takes as many as fit, or as the card holds.
    deploy(game, fight, kPikeman, 0, 6);
    // The drag is split into press, move and release so that the screenshot catches the column
    // while the troops still hang from the finger.
    game.press(reach(game, fight, kArcher));
    game.moveTo(holdOver(2, 6));
    game.screenshot("battle_ui/column_fill");
    game.release();
    // Of 8 pikemen 6 fit in the column, while only 4 archers are held. An archer in row 5 shows
    // that the short column isn't filled from row 0 upwards, which would have ended at row 3.
    EXPECT_EQ(fight.countOnGrid(kPikeman), 6);
    EXPECT_EQ(fight.countOnGrid(kArcher), 4);
    EXPECT_EQ(classAt(fight, 2, 5), kArcher);

    game.wait(1);
    game.screenshot("battle_ui/prepare");
}

/// Where a figure can be touched, in the window.
engine::Rect figureBox(const RenderUnit& view) {
    // The skeleton's position is taken as the point between the feet, so the box reaches half the
    // width to either side and the full height upwards. Feet at (200, 100) with a size of 60 by 80
    // give a box from (170, 100) to (230, 180).
    const Skeleton& figure = *view.getSkeleton();
    const engine::Size size = figure.getSize();
    // The position is relative to the parent, so it is the parent that has to convert it.
    const engine::Vec2 feet = figure.getParent()->convertToWorldSpace(figure.getPosition());
    return {feet - engine::Vec2(size.width / 2, 0), size};
}

/// A raid's preparation against whom the local server's search finds, started as the map starts
/// one. The townsfolk's heroes stand in the lowest cell of the last column, as a camp's does.
WarController& openRaid(GameDriver& game) {
    // The order matters: the blackboard entries are in place before the search starts, and the
    // scene runs only after the search's request has been seen, so that there is an opponent to
    // prepare against.
    SharedMapManager& board = blackboard();
    board.putValue(MyProtocal::kFightType, FightingType::Pvp);
    board.putValue(MyProtocal::kFightPVPFirstRound, true);
    SearchPVPorMine::Instance()->c2s_findPVPEnemy();
    game.waitForRequest("GetPVP");
    SceneManager::sharedManager()->runScene(SceneType::Fight, TransitionType::Common);
    return awaitPreparation<PvpFightController>(game);
}

/// Neither army's figures lie under the switch-row, save, toolbox or wand button.
void expectNoButtonOnAFigure(const WarController& fight) {
    const PrepareUI& screen = *fight.getPrepareUI();
    std::vector<const engine::Node*> buttons;
    for (const engine::Node* button : std::initializer_list<const engine::Node*>{
             screen.getSwitchButton(), screen.getSaveButton(), screen.getPreWarTidyButton(),
             screen.getAiLayoutButton()}) {
        if (button && button->isVisibleInTree()) buttons.push_back(button);
    }
    // With a button hidden, the overlap checks would pass without testing it, so all four must be
    // on show. A failure here leaves only this helper; the calling test goes on.
    ASSERT_EQ(buttons.size(), 4u);

    size_t figures = 0;
    for (const auto& view : fight.getRenderArmy()->getRenderUnits()) {
        // Units without a visible figure are skipped here but not forgotten, since the count at
        // the end then falls short of the two armies' units.
        if (!view->getSkeleton() || !view->getSkeleton()->isVisibleInTree()) continue;
        ++figures;
        const engine::Rect figure = figureBox(*view);
        for (const engine::Node* button : buttons) {
            EXPECT_TRUE(apart(button->getWorldBoundingBox(), figure))
                << view->getClassType()->id() << " under a button";
        }
    }
    EXPECT_EQ(figures,
              fight.getOwnArmy().getAllUnits().size() + fight.getEnemyArmy().getAllUnits().size())
        << "a figure for everyone on the grid";
}

/// The two ladders of formations that maps and tasks take their enemies from, one of each for
/// every level of the player: an army with a hero, and 100 higher a pack of monsters.
std::vector<unsigned> ladderFormations() {
    std::vector<unsigned> formations;
    // With a maximum level of 3 this would ask for levels 1, 2, 3 and then 101, 102, 103. The
    // caller's check for twice the maximum level, 6 in that case, catches a level with no
    // formation, though not one that is made up for by another with two.
    for (const int first : {1, 101}) {
        for (int level = first; level < first + DataManager::getMaxLevel(); ++level) {
            for (unsigned formation :
                 ConfigsManager::sharedInstance().getBattleLayoutIDsByformationLevel(level)) {
                formations.push_back(formation);
            }
        }
    }
    return formations;
}

SCREEN_TEST(Prepare, NoButtonLiesOnAFigure) {
    // The veteran's troops fill two rows of cards, so the switch-row button shows too.
    logIn(game);
    {
        SCOPED_TRACE("a raid");
        const WarController& raid = openRaid(game);
        // Makes sure that the raid really puts a hero in the corner cell, because the button check
        // would prove little about that spot without one.
        ASSERT_TRUE(std::ranges::any_of(raid.getEnemyArmy().getAllUnits(), [](const Unit* unit) {
            return unit->isHero() && unit->getInfo().left == BattleGrid::kGridColums - 1 &&
                   unit->getInfo().bottom == 0;
        })) << "the defender's hero in the lowest cell of his last column";
        game.screenshot("battle_ui/prepare_raid");
        expectNoButtonOnAFigure(raid);
    }

    // The toolbox takes its second spot only where the first would hide one of the enemy's
    // figures. On a narrow window the first hides the twelfth's shaman, halfway back in the lowest
    // row, and the second the raid's hero.
    const std::vector<unsigned> formations = ladderFormations();
    ASSERT_EQ(formations.size(), 2u * DataManager::getMaxLevel());
    for (const unsigned formation : formations) {
        SCOPED_TRACE(testing::Message() << "the enemy's formation " << formation);
        // Each round shows a fresh scene, with half the usual settling time because there are so
        // many rounds. The trace above names the formation when a check inside the helper fails.
        const Skirmish& fight = Skirmish::open(game, static_cast<int>(formation), 0.5f);
        if (formation == 12) game.screenshot("battle_ui/prepare_every_button");
        expectNoButtonOnAFigure(fight);
    }
}

SCREEN_TEST(Prepare, ATroopsGemShowsOnItsCardsGemCorner) {
    logIn(game);
    ArmyData& army = *player().getArmyData();
    const auto attach = army.getUnitAttachByClassType(kPikeman);
    ASSERT_TRUE(attach);
    // The gem is set on the player's data before the fight is opened, so the card is built with
    // it.
    attach->gem = 403;
    army.armyUnits = {{kPikeman, 8}};
    army.donatedUnits = army.giftUnits = army.buyedUnits = {};
    Skirmish& fight = Skirmish::open(game);
    game.wait(0.3f);
    game.screenshot("battle_ui/card_gem");

    DragWarriorUI* card = fight.card(kPikeman);
    Skeleton* charm = nullptr;
    // The card may hold several skeletons, such as the troop's own figure; the one with a "rune"
    // bone is taken as the gem's.
    for (Skeleton* figure : game.findAll<Skeleton>(card)) {
        if (figure->findBone("rune")) charm = figure;
    }
    ASSERT_TRUE(charm);
    // Drawn quads are in the window's space.
    const engine::Quad& rune = charm->findBone("rune")->getQuad();
    // The middle of two opposite corners is the quad's centre: (10, 10) and (30, 50) give (20,
    // 30). The gem widget's centre is then subtracted, leaving the distance that may not reach 8.
    const engine::Vec2 off = (rune.bottomLeft.position + rune.topRight.position) * 0.5f -
                             card->widget("gem")->getWorldBoundingBox().center();
    EXPECT_LT(std::hypot(off.x, off.y), 8) << off.x << ", " << off.y;
}

SCREEN_TEST(Prepare, LeadPowerLimitsDropsAndTheAutomaticLayout) {
    Skirmish& fight = prepare(game, 30, 30, {.account = "new"});
    // A function rather than a value, because the figure has to be read again after the drops.
    const auto used = [&] { return fight.getBattleManager()->getLeftArmyPop(); };

    game.tap(fight.getPrepareUI()->getAiLayoutButton());
    const int placed = fight.countOnGrid(kPikeman) + fight.countOnGrid(kArcher);
    EXPECT_GT(placed, 0);
    // The layout is expected to use the lead power up exactly, so the next troop dropped on a free
    // cell must be refused.
    EXPECT_EQ(used(), player().getLeadPower());

    const int left = fight.card(kPikeman)->getCount();
    // The hint is tested before every drop, so once it shows, the remaining columns end at once
    // too. Taken cells are passed over because a drop there would swap troops instead of adding
    // one.
    for (int column : fight.getValidGridCols(kPikeman)) {
        for (int row = 0; row < WarHelper::kGridRows && !game.showsKey("unit_population_max");
             ++row) {
            if (!classAt(fight, column, row)) deploy(game, fight, kPikeman, column, row);
        }
    }
    EXPECT_TRUE(game.showsKey("unit_population_max"));
    EXPECT_EQ(used(), player().getLeadPower());
    // The count was taken before the loop, so an equal one now means that none of the drops used
    // up a pikeman.
    EXPECT_EQ(fight.card(kPikeman)->getCount(), left);
    game.wait(1);
    game.screenshot("battle_ui/prepare_beginner");
}

TEST(Prepare, AnEmptyCardSellsTroopsByDragAndByTapWhileCoinsLast) {
    GameDriver game;
    Skirmish& fight = prepare(game, 1, 1);
    const int price = DragUIManager::unitCost(kPikeman);
    // Exactly two purchases can be paid for: the first pikeman is held, the second is bought by
    // dragging, the third by tapping card and cell, and the fourth finds no coins left.
    player().getPlayInfoData()->setMoney(2 * price);

    deploy(game, fight, kPikeman, 0, 0);
    deploy(game, fight, kPikeman, 0, 1);
    game.tap(reach(game, fight, kPikeman));
    game.tap(centreOf(0, 2));
    EXPECT_EQ(player().getCoin(), 0);
    EXPECT_EQ(player().getArmyData()->buyedUnits[kPikeman], 2);

    deploy(game, fight, kPikeman, 0, 3);
    EXPECT_TRUE(game.showsKey("fight_buyunit_coin"));
    EXPECT_EQ(fight.countOnGrid(kPikeman), 3);
    EXPECT_EQ(fight.card(kPikeman)->getCount(), 0);
    // Buying changes only the local purse and army at first. The request goes out when the layout
    // is confirmed, with both purchases in one body.
    EXPECT_EQ(game.network().count("PurchaseSoldierInBattle"), 0);

    // Short of coins, the shop opens over the battle; the player closes it and fights on.
    game.waitFor<ShopDialog>();
    game.backKey();
    game.waitUntilGone<ShopDialog>();

    game.tap(fight.getPrepareUI()->getConfirmLayout());
    const Json::Value body = game.waitForRequest("PurchaseSoldierInBattle").body;
    EXPECT_EQ(body["soldiers"]["20"], 2);
    EXPECT_EQ(body["cost"], 2 * price);

    // The battle is left before the second login, after which the bought troops must come from
    // what was stored and not from the old session.
    game.showEmptyScene();
    logInAgain(game);
    EXPECT_EQ(player().getArmyData()->buyedUnits[kPikeman], 2);
}

SCREEN_TEST(Prepare, ASavedFormationIsLoadedAndSurvivesALogin) {
    Skirmish& fight = prepare(game, 8, 4);
    deploy(game, fight, kPikeman, 1, 6);

    game.tap(fight.getPrepareUI()->getSaveButton());
    auto* dialog = game.waitFor<LayoutSaveDialog>();
    game.wait(0.5f);
    game.tap(game.findAll<LayoutItem>().front()->widget("saveBtn"));
    game.waitFor<LayoutNameBoard>();
    game.wait(0.5f);
    // Return on an empty box must bring up the hint and leave the name board open, as the next
    // steps type into it again.
    game.type("\n");
    EXPECT_TRUE(game.showsKey("layout_name_empty"));
    game.wait(0.3f);
    game.screenshot("battle_ui/formation_without_a_name");
    game.tap(game.find<engine::EditBox>());
    game.type("Spear wall\n");
    game.waitUntilGone<LayoutNameBoard>();
    game.screenshot("battle_ui/formations");

    // Clears the grid down to the hero at column 6, row 0, so the six pikemen counted after
    // loading can only come from the saved formation.
    fight.crateLayout({{player().getHeroType()->id(), 0, 6, 0}});
    game.tapKey("layout_load", dialog);
    game.waitUntilGone<LayoutSaveDialog>();
    EXPECT_EQ(fight.countOnGrid(kPikeman), 6);
    EXPECT_EQ(MyCampDialog::CURRENTSHOWCOUNT, 0);

    game.showEmptyScene();
    // The upload comes before the new login so that the saved formation has reached the server's
    // side by then.
    LocalServer::Instance()->upload(true);
    logInAgain(game);
    int found = 0;
    for (int slot = 0; slot < LayoutData::getSaveMaxCount(); ++slot) {
        if (LayoutData::SharedManager()->getName(slot) == "Spear wall") {
            found = LayoutData::SharedManager()->getLayout(slot).size();
        }
    }
    // Six pikemen and the hero. The slot is searched for by name, and a lost formation leaves 0.
    EXPECT_EQ(found, 7);
}

TEST(SavedFormations, AreReadFromTheirTenSlotsOnlyAndEmptyOnesAreNotWritten) {
    LayoutData& saved = *LayoutData::SharedManager();
    // Slot numbers run from 0 to 9, so "s10" and "s-1" lie just outside on either side and must be
    // dropped. Writing back then gives "s3" alone, without members for the nine empty slots.
    saved.fromJson(*JsonUtil::parse(R"({
        "s3": {"name": "Wall", "layout": [[20, 0, 0, 0], [30, 0, 1, 1]]},
        "s10": {"name": "Beyond", "layout": [[20, 0, 0, 0]]},
        "s-1": {"name": "Before", "layout": [[20, 0, 0, 0]]}
    })"));

    EXPECT_EQ(saved.getName(3), "Wall");
    EXPECT_EQ(saved.getLayout(3).size(), 2u);
    EXPECT_EQ(saved.toJson().getMemberNames(), std::vector<std::string>{"s3"});

    // Reading a null value empties every slot. It also leaves nothing behind in the shared manager
    // for tests that run later.
    saved.fromJson(Json::Value());
    for (int slot = 0; slot < LayoutData::getSaveMaxCount(); ++slot) {
        EXPECT_TRUE(saved.getLayout(slot).empty()) << slot;
    }
    EXPECT_TRUE(saved.toJson().isNull());
}

SCREEN_TEST(Prepare, ATapExplainsAnEnemyOrAPet) {
    Skirmish& fight = prepare(game, 8, 4);
    // Taps the first enemy of the wanted kind from row 2 upwards. If there is none, nothing is
    // tapped and the checks after the call fail.
    const auto tapEnemy = [&](bool hero) {
        for (const Unit* unit : fight.getEnemyArmy().getAllUnits()) {
            if (unit->isHero() != hero || unit->getInfo().bottom < 2) continue;

            game.tap(centreOf(unit->getInfo().left, unit->getInfo().bottom, false));
            return game.wait(0.5f);
        }
    };

    tapEnemy(false);
    auto* panel = game.find<EnemyInfoLable>();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->getCounters().empty());
    game.screenshot("battle_ui/enemy_troop");

    // A tap on the panel itself keeps it open, while one on the player's own half closes it.
    game.tap(centreOf(panel));
    EXPECT_TRUE(panel->isShowing());
    game.tap(centreOf(6, 5));
    EXPECT_FALSE(panel->isShowing());

    tapEnemy(true);
    EXPECT_EQ(game.findAll<EnemyHeroInfoLable>().size(), 2u);
    game.screenshot("battle_ui/enemy_hero");

    const RenderWarPet* pet = fight.getRenderArmy()->getWarPet(true);
    ASSERT_TRUE(pet);
    // The pet's position is used directly as a place in the window; 20 further up the finger lands
    // on the body instead of at its base.
    game.tap(pet->getSkeleton()->getPosition() + engine::Vec2(0, 20));
    game.wait(0.5f);
    EXPECT_TRUE(game.find<WarPetInfoLable>());
    game.screenshot("battle_ui/pet");
}

TEST(Prepare, AnEnemyTroopIsMeasuredOnlyAgainstOwnClassesOfItsKind) {
    GameDriver game;
    Skirmish& fight = prepare(game, 8, 4);
    auto* panel = engine::create<EnemyInfoLable>();
    fight.addChild(panel);
    const auto tap = [&](int classId) {
        for (const Unit* unit : fight.getEnemyArmy().getAllUnits()) {
            // Both branches return nothing, which lets a FAIL stand in a lambda. It ends only the
            // lambda, not the test.
            if (unit->getClassType()->id() == classId) return panel->showUnit(*unit, {480, 320});
        }
        FAIL() << "no enemy of class " << classId;
    };
    const auto listed = [](const EnemyInfoLable::Classes& classes) {
        std::vector<int> ids;
        for (const ClassType* type : classes) ids.push_back(type->id());
        return ids;
    };
    // The base classes are the first of each of the six lines of troops.
    const auto isBase = [](int id) { return id < 70 && id % 10 == 0; };

    tap(40);
    EXPECT_EQ(listed(panel->getVictims()), std::vector{50});
    EXPECT_EQ(listed(panel->getCounters()), std::vector{30});

    tap(31);
    for (const EnemyInfoLable::Classes* list : {&panel->getVictims(), &panel->getCounters()}) {
        // The check for an empty list is needed because Each holds for a list without elements.
        EXPECT_FALSE(list->empty());
        EXPECT_THAT(listed(*list), testing::Each(testing::Not(testing::Truly(isBase))));
    }
}

TEST(Prepare, TheAutomaticLayoutPlacesOnlyTroopsHeldAndBuysNone) {
    GameDriver game;
    Skirmish& fight = prepare(game, 2, 0);
    player().getPlayInfoData()->setMoney(1000);
    game.tap(fight.getPrepareUI()->getAiLayoutButton());

    // The archers' card sells them at a price, but the layout leaves them to the player.
    EXPECT_GT(DragUIManager::unitCost(kArcher), 0);
    EXPECT_EQ(fight.countOnGrid(kPikeman), 2);
    EXPECT_EQ(fight.countOnGrid(kArcher), 0);
    EXPECT_EQ(player().getCoin(), 1000);
}

}  // namespace
}  // namespace vh::test
