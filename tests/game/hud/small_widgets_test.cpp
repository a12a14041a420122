/*
 * Checks small HUD widgets on an otherwise empty scene: rank icons, the list of losses, the
 * effects on an equipment icon and the text input dialog. They are fed data directly, without a
 * login, and judged by their size, their children and the text on the screen. The widget tests put
 * their nodes on the board from showBoard, while the dialog test hides it.
 */
#include <gmock/gmock.h>

#include "assets/loading/resource_loader.h"
#include "assets/skeleton/skeleton.h"
#include "game/hud/equip_effect.h"
#include "game/hud/force_loss_list.h"
#include "game/hud/rank_icon.h"
#include "game/hud/request_union_solider_dialog.h"
#include "game/items/equipment/item_equip.h"
#include "support/screen_test.h"

namespace vh::test {
namespace {

using namespace engine;

// The common resources are loaded before a widget is made, because the callers create theirs right
// after this returns.
MyWidgetLayer* showBoard(GameDriver& game) {
    game.showEmptyScene();
    ResourceLoader::sharedLoader()->loadGroup("common");

    auto* board = game.show(create<MyWidgetLayer>());
    UIHelper::setUIBoardBackground50(board);
    return board;
}

SCREEN_TEST(HudWidgets, AShortLossListIsCentredAndALongOneScrolls) {
    MyWidgetLayer* board = showBoard(game);
    float x = 0;
    for (int rank : {1, 10, 11}) {
        RankIcon* icon = RankIcon::create();
        icon->setPosition(x += 160, 400);
        icon->setData(rank, rank == 1 ? ClassType::hero_elf_none : ClassType::hero_undead_none, 30);
        board->addChild(icon);
    }

    // Only the grid joins the board, so this reference is what keeps the list alive for the second
    // setData.
    const RefPtr<ForceLossList> list = ForceLossList::create(400, 88);
    GridView* grid = list->getContainer();
    grid->setUpdateSizeByContentEnabled(true);
    grid->setPositionY(100);
    board->addChild(grid);

    std::vector<ClassType_CountData> losses{{ClassType::knight_none->id(), 3},
                                            {ClassType::pikeman_none->id(), 12},
                                            {ClassType::shooter_none->id(), 7}};
    list->setData(losses);
    // Three cells of 88, the height given to create, make 264. That is less than the 400 allowed,
    // so the grid shrinks, is centred and does not scroll.
    EXPECT_EQ(grid->getViewSize().width, 264);
    EXPECT_EQ(grid->getPositionX(), (board->getWidth() - 264) / 2);
    EXPECT_FALSE(grid->getScrollEnabled());
    game.screenshot("hud/losses_and_ranks");

    // Six more cells make 9 * 88 = 792, wider than 400. The drag of 360 then moves the first cell,
    // with its 3, out of view.
    losses.resize(9, {ClassType::goblin_none->id(), 44});
    list->setData(losses);
    game.drag(grid->convertToWorldSpace({380, 40}), grid->convertToWorldSpace({20, 40}));
    EXPECT_FALSE(game.showsText("3"));
    EXPECT_TRUE(game.showsText("44"));
}

TEST(HudWidgets, EquipmentEffectsTakeTurns) {
    GameDriver game;
    EquipEffect* effect = EquipEffect::create(showBoard(game));

    const auto equip = std::make_shared<ItemEquip>();
    equip->color = item_color::kPurple;
    equip->gem = 303;
    effect->setData(equip);
    // One child comes from the colour and one from the gem. The rest of the test needs both, hence
    // the assertion.
    ASSERT_EQ(effect->getChildrenCount(), 2);

    const Skeleton* glow = game.find<Skeleton>();
    game.waitUntil([&] { return game.find<Skeleton>() != glow; });
    EXPECT_EQ(game.findAll<Skeleton>().size(), 1u);

    // Setting the same piece again in the middle of a turn must not start over with the glow.
    effect->setData(equip);
    EXPECT_FALSE(glow->isVisible());
    game.waitUntil([&] { return glow->isVisible(); });

    // A piece with neither a colour effect nor a gem drops both children.
    effect->setData(std::make_shared<ItemEquip>());
    EXPECT_EQ(effect->getChildrenCount(), 0);
}

SCREEN_TEST(TextInputDialog, BothButtonsStoreTheTextButOnlyOkCallsBack) {
    showBoard(game)->setVisible(false);
    const auto text = std::make_shared<std::string>();
    int calls = 0;
    const auto ask = [&](const std::string& typed) {
        // The dialog starts with the text stored so far, so the second call opens with the result
        // of the first.
        auto* dialog = openDialog<RequestUnionSoliderDialog>(text, *text);
        dialog->setTargetCallBack(BoxCallback::unbound([&] { ++calls; }));
        game.tap(dialog->widget("text"));
        game.type(typed);
    };

    // The line break at the end must not reach the stored text.
    ask("Archers, please\n");
    game.waitForText("Archers, please");
    game.screenshot("hud/text_input");
    game.tapKey("cancel");
    game.waitUntilGone<RequestUnionSoliderDialog>();
    EXPECT_EQ(*text, "Archers, please");
    EXPECT_EQ(calls, 0);

    ask(std::string(200, '!'));
    game.tapKey("ok");
    game.waitUntilGone<RequestUnionSoliderDialog>();
    // 200 typed characters are cut to the limit of 128.
    EXPECT_EQ(text->size(), 128u);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace vh::test
