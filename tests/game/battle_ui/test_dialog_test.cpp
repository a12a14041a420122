#include <algorithm>
#include "battle/heroes/hero.h"

#include "battle/records/army_info.h"
#include "battle/units/unit_army.h"
#include "config/configs_manager.h"
#include "engine/widgets/edit_box.h"
#include "game/battle_ui/setup/test_dialog.h"
#include "game/battle_ui/skirmish.h"
#include "game/player/model/battle_layout.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh::test {
namespace {

TestDialog& openSetup(GameDriver& game, Skirmish& fight) {
    game.tap(fight.getPrepareUI()->getPreWarTidyButton());
    auto* dialog = game.waitFor<TestDialog>();
    game.waitUntil([dialog] { return dialog->getState() == MyWidgetLayer::State::Normal; });
    return *dialog;
}

SCREEN_TEST(TestDialogs, AStandAloneBattleTakesAnotherFormationAndEditsItsHero) {
    logIn(game);
    Skirmish& fight = Skirmish::open(game);
    player().standaloneMode = true;

    openSetup(game, fight);
    game.screenshot("battle/test_dialog");

    // The box of the right formation is the second of the top row, and its button follows it.
    auto boxes = game.findAll<engine::EditBox>();
    ASSERT_GE(boxes.size(), 2u);
    std::ranges::sort(boxes, [](const engine::Node* a, const engine::Node* b) {
        const engine::Vec2 pa = a->convertToWorldSpace({}), pb = b->convertToWorldSpace({});
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    game.tap(boxes[1]);
    game.type("20\n");
    game.tap(boxes[1]->convertToWorldSpace({boxes[1]->getWidth() + 60, 20}));
    game.waitUntilGone<TestDialog>();
    const auto cells = [](const ArmyInfo::Rows& rows) {
        std::vector<std::array<int, 3>> found;
        for (const auto& row : rows) found.push_back({row[0], row[2], row[3]});
        std::ranges::sort(found);
        return found;
    };
    const auto formation = ConfigsManager::sharedInstance().getBattleLayoutByformationId(20);
    EXPECT_EQ(cells(fight.getEnemyArmy().getArmyInfo()->getDataNowall()),
              cells(formation->getArmyInfo()->getDataNowall()));

    openSetup(game, fight);
    const Hero* hero = fight.getOwnArmy().getHero();
    ASSERT_TRUE(hero);
    game.tapText(std::to_string(hero->getClassType()->id()) + " " +
                 std::to_string(hero->getInfo().left) + " " +
                 std::to_string(hero->getInfo().bottom));
    auto* heroDialog = game.waitFor<TestHeroDialog>();
    game.waitUntil([heroDialog] { return heroDialog->getState() == MyWidgetLayer::State::Normal; });
    game.screenshot("battle/test_hero_dialog");

    game.tap(game.findAll<engine::EditBox>(heroDialog).front());
    game.type("1234\n");
    game.tapText("set", heroDialog);
    EXPECT_EQ(static_cast<int>(hero->getHp_Real()), 1234);
}

}  // namespace
}  // namespace vh::test
