#include "game/battle_ui/skirmish.h"
#include "game/battle_ui/tidy/change_spell_item.h"
#include "game/battle_ui/tidy/war_pre_tidy_dialog.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_hero.h"
#include "game/heroes/spells/hero_spell_grid.h"
#include "game/heroes/spells/hero_spell_put_on_view.h"
#include "game/heroes/spells/select_spell_item.h"
#include "game/hud/my_pop_view.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh::test {
namespace {

WarPreTidyDialog& openTidy(GameDriver& game, Skirmish& fight) {
    game.tap(fight.getPrepareUI()->getPreWarTidyButton());
    auto* dialog = game.waitFor<WarPreTidyDialog>();
    game.waitUntil([dialog] { return dialog->getState() == MyWidgetLayer::State::Normal; });
    return *dialog;
}

/// A slot that the player may wear a spell in, with the spells that would go there.
int freeActiveSlot() {
    const SpellPackData& pack = *player().getSpellData();
    for (int slot = 0; slot < 3; ++slot) {
        if (!pack.getSpellSlots()[slot]) return slot;
    }
    return 0;
}

SCREEN_TEST(Tidy, ASpellWornBeforeTheFightGoesOutOnceAsTheDialogCloses) {
    logIn(game);
    Skirmish& fight = Skirmish::open(game);
    const RenderHero* heroBefore = fight.getRenderArmy()->getSelfHero();

    WarPreTidyDialog& dialog = openTidy(game, fight);
    EXPECT_TRUE(WarPreTidyDialog::isOpened());
    EXPECT_EQ(dialog.getTabs()->getMyTabBtnsArray().size(), 2u);
    game.screenshot("battle/tidy_spells");

    const int slot = freeActiveSlot();
    game.tap(&dialog.getSpellPage()->getPutOnView().slot(slot));
    auto* chooser = game.waitFor<MyPopView>();
    game.wait(0.5f);
    game.screenshot("battle/tidy_spell_list");
    SelectSpellItem* unworn = nullptr;
    for (int index = 0; index < chooser->getSelectGrid()->getCount() && !unworn; ++index) {
        SelectSpellItem* cell = chooser->getSelectGrid()->viewAt(index);
        const SpellInfo* spell = cell ? cell->getData() : nullptr;
        if (spell && !player().getSpellData()->isActivedSpell(*spell)) unworn = cell;
    }
    ASSERT_TRUE(unworn);
    game.tap(unworn);
    game.waitUntilGone<MyPopView>();

    game.tap(dialog.getTabs()->getMyTabBtnsArray()[1]);
    game.wait(0.5f);
    game.screenshot("battle/tidy_transfer");

    dialog.closeCallback();
    game.waitUntilGone<WarPreTidyDialog>();
    game.waitForRequest("CommitSpellOps");
    game.wait(1);
    EXPECT_EQ(game.network().count("CommitSpellOps"), 1);
    EXPECT_FALSE(WarPreTidyDialog::isOpened());
    EXPECT_NE(fight.getRenderArmy()->getSelfHero(), heroBefore);
}

}  // namespace
}  // namespace vh::test
