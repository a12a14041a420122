/*
 * Works through the developer's set-up dialogs on a running Skirmish: reading the formation tables
 * again, swapping the enemy's formation and editing the hero. Stand-alone mode is switched on
 * after the fight opens and before the set-up is called up. Choosing a formation closes the
 * set-up, so it is opened again for the hero, whose own dialog then stays open through all edits.
 * Some edits replace the hero object, so the tests fetch it from the army again afterwards.
 */
#include <algorithm>

#include "battle/heroes/hero.h"
#include "battle/records/army_info.h"
#include "battle/records/hero_info.h"
#include "battle/units/unit_army.h"
#include "config/configs_manager.h"
#include "config/table_util.h"
#include "engine/widgets/edit_box.h"
#include "game/battle_ui/fighting/fighting_ui.h"
#include "game/battle_ui/setup/test_hero_dialog.h"
#include "game/battle_ui/setup_steps.h"
#include "game/battle_ui/skirmish.h"
#include "game/player/model/battle_layout.h"
#include "ui/widgets/rect_notify_button.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

TEST(TestDialogs, FreshReadsTheFormationsAgainUnderALiveBattle) {
    GameDriver game;
    logIn(game);
    Skirmish& fight = Skirmish::open(game);
    player().standaloneMode = true;
    const auto before = ConfigsManager::sharedInstance().getBattleLayoutByformationId(20);

    openSetup(game, fight);
    game.tapText("fresh");
    // The same id must now give a different result from before, which shows that the formations
    // were made anew.
    EXPECT_NE(ConfigsManager::sharedInstance().getBattleLayoutByformationId(20), before);

    // The fighters' spells and classes still point into the tables that they were made from.
    game.backKey();
    game.waitUntilGone<TestDialog>();
    // Nothing is expected of these last steps beyond getting through them: the troops placed and
    // the fight started now have to run for a while after the tables were read again.
    game.tap(fight.getPrepareUI()->getAiLayoutButton());
    game.tap(fight.getPrepareUI()->getConfirmLayout());
    game.waitFor<FightingUI>();
    game.wait(1.5f);
}

SCREEN_TEST(TestDialogs, AStandAloneBattleTakesAnotherFormationAndEditsItsHero) {
    logIn(game);
    Skirmish& fight = Skirmish::open(game);
    player().standaloneMode = true;

    openSetup(game, fight);
    game.screenshot("battle/test_dialog");

    chooseFormation(game, Side::Right, 20);
    const auto formation = ConfigsManager::sharedInstance().getBattleLayoutByformationId(20);
    // Only class, column and row are compared, in sorted order, so the order in which units were
    // added doesn't matter.
    EXPECT_EQ(cellsOf(fight.getEnemyArmy().getArmyInfo()->getDataNowall()),
              cellsOf(formation->getArmyInfo()->getDataNowall()));

    openSetup(game, fight);
    const Hero* hero = fight.getOwnArmy().getHero();
    ASSERT_TRUE(hero);
    // The hero's button is found by its caption: class 7 at column 6, row 0 would read "7 6 0".
    game.tapText(std::to_string(hero->getClassType()->id()) + " " +
                 std::to_string(hero->getInfo().left) + " " +
                 std::to_string(hero->getInfo().bottom));
    auto* heroDialog = game.waitFor<TestHeroDialog>();
    game.waitUntil([heroDialog] { return heroDialog->getState() == MyWidgetLayer::State::Normal; });
    game.screenshot("battle/test_hero_dialog");

    game.tap(game.findAll<engine::EditBox>(heroDialog).front());
    game.type("1234\n");
    game.tapText("set", heroDialog);
    // This edit changes the existing hero, so the old pointer still shows the new health.
    EXPECT_EQ(static_cast<int>(hero->getHp_Real()), 1234);

    // An edit makes the hero again, with the attribute set anew, and as healthy as he was made.
    const auto& sheet = static_cast<const HeroInfo&>(hero->getInfo());
    // The new value replaces the hero's present share of attribute 31 instead of adding to it: an
    // attack of 250 with 40 from that attribute becomes 250 - 40 + 100 = 310. It has to be worked
    // out before the edit, since the hero it is read from is about to be replaced.
    const float attack = hero->getBaseData().attack - entryOr(sheet.equipAttrs, 31) + 100;
    const int health = static_cast<int>(hero->getHp_Orginal());
    const auto heroBoxes = sortedBoxes(game, heroDialog);
    ASSERT_EQ(heroBoxes.size(), 5u);
    const auto fill = [&game](engine::EditBox* box, const std::string& text) {
        // The box is emptied first, so that the typed text isn't added to what it held.
        box->setText("");
        game.tap(box);
        game.type(text + "\n");
    };
    const auto pressBelow = [&game](engine::EditBox* box) {
        // The button sits under its box, so the tap goes 30 to the right of the box's corner and
        // 30 below it.
        game.tap(box->convertToWorldSpace({30, -30}));
    };
    fill(heroBoxes[1], "31");
    fill(heroBoxes[2], "100");
    pressBelow(heroBoxes[1]);
    const Hero* rebuilt = fight.getOwnArmy().getHero();
    ASSERT_TRUE(rebuilt);
    // From here the old pointer serves only for this comparison. The dialog must have moved on to
    // the new hero as well, or later edits would go to the old one.
    EXPECT_NE(rebuilt, hero);
    EXPECT_EQ(heroDialog->getHero(), rebuilt);
    EXPECT_FLOAT_EQ(rebuilt->getBaseData().attack, attack);
    EXPECT_EQ(static_cast<int>(rebuilt->getHp_Orginal()), health);
    EXPECT_TRUE(game.showsText(HString::format("31-%0.2f-attack_plus", attack)));

    // A new active spell goes first in the list, a new passive one last.
    const auto spellsNow = [&fight] {
        return static_cast<const HeroInfo&>(fight.getOwnArmy().getHero()->getInfo())
            .getHeroSpells();
    };
    for (const auto& [id, first] : {std::pair{1103, true}, std::pair{1105, false}}) {
        fill(heroBoxes[3], std::to_string(id));
        fill(heroBoxes[4], "2");
        pressBelow(heroBoxes[3]);
        const std::vector<int> spells = spellsNow();
        ASSERT_GE(spells.size(), 2u);
        // The list is flat, with each spell's id followed by its level. With 6 entries the last
        // pair starts at 6 - 2 = 4. The size check before it keeps the unsigned subtraction from
        // wrapping round on a short list.
        const std::size_t at = first ? 0 : spells.size() - 2;
        EXPECT_EQ(spells[at], id);
        EXPECT_EQ(spells[at + 1], 2);
        EXPECT_TRUE(game.showsTextContaining(std::to_string(id) + " level 2"));
    }
    game.screenshot("battle/test_hero_dialog_edited");
}

}  // namespace
}  // namespace vh::test
