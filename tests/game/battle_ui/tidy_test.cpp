/*
 * Drives the preparation dialog of a skirmish by tapping it as a player would, while the test
 * driver counts the requests that go out. The four tests log in, open a skirmish and reach the
 * dialog through openTidy, then work on its spell tab, its transfer tab or both. Results are read
 * from the global player model, from the widgets on the screen or from the number of
 * CommitSpellOps requests. What the player owns is looked up at run time, so a test searches for a
 * fitting slot, spell or troop before it taps.
 */
#include "assets/strings/localized_string.h"
#include "core/net_params.h"
#include "game/battle_ui/skirmish.h"
#include "game/battle_ui/tidy/change_spell_item.h"
#include "game/battle_ui/tidy/war_pre_tidy_dialog.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_hero.h"
#include "game/camp/transfer/transfer_info_dialog.h"
#include "game/heroes/model/hero_spell_quests.h"
#include "game/heroes/spells/hero_spell_grid.h"
#include "game/heroes/spells/hero_spell_put_on_view.h"
#include "game/heroes/spells/select_spell_item.h"
#include "game/hud/my_pop_view.h"
#include "game/hud/pop_item.h"
#include "game/hud/resources_bar.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "support/scene_stand_ins.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_cost_button.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh::test {
namespace {

// Waits twice: first until the dialog exists, then until its state is Normal, so that a caller's
// next tap does not meet a dialog that is still opening. The reference is good only while the
// dialog is open.
WarPreTidyDialog& openTidy(GameDriver& game, Skirmish& fight) {
    game.tap(fight.getPrepareUI()->getPreWarTidyButton());
    auto* dialog = game.waitFor<WarPreTidyDialog>();
    game.waitUntil([dialog] { return dialog->getState() == MyWidgetLayer::State::Normal; });
    return *dialog;
}

/// A slot that the player may wear a spell in, with the spells that would go there.
int freeActiveSlot() {
    // With slot 0 taken and slot 1 empty this gives 1.
    const SpellPackData& pack = *player().getSpellData();
    for (int slot = 0; slot < 3; ++slot) {
        if (!pack.getSpellSlots()[slot]) return slot;
    }
    // With all three slots taken the answer is 0, so the new spell is put where another one is
    // already worn.
    return 0;
}

SCREEN_TEST(Tidy, ASpellWornBeforeTheFightGoesOutOnceAsTheDialogCloses) {
    logIn(game);
    Skirmish& fight = Skirmish::open(game);
    // Kept for comparing addresses at the end of the test, not for use: closing the dialog is
    // expected to leave another object as the hero's view.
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
    // Takes the first spell that is not worn. A cell may be null or may hold no spell, so both are
    // checked before the spell is looked up.
    for (int index = 0; index < chooser->getSelectGrid()->getCount() && !unworn; ++index) {
        SelectSpellItem* cell = chooser->getSelectGrid()->viewAt(index);
        const SpellInfo* spell = cell ? cell->getData() : nullptr;
        if (spell && !player().getSpellData()->isActivedSpell(*spell)) unworn = cell;
    }
    ASSERT_TRUE(unworn);
    game.tap(unworn);
    // The chooser closes by itself once a spell is picked. The tab below is tapped after it has
    // gone, so that the tap reaches the dialog.
    game.waitUntilGone<MyPopView>();

    game.tap(dialog.getTabs()->getMyTabBtnsArray()[1]);
    game.wait(0.5f);
    game.screenshot("battle/tidy_transfer");

    dialog.closeCallback();
    game.waitUntilGone<WarPreTidyDialog>();
    game.waitForRequest("CommitSpellOps");
    // The first request has gone out by now. The extra second gives a second one time to appear;
    // without it the count of 1 would hold even if a duplicate followed.
    game.wait(1);
    EXPECT_EQ(game.network().count("CommitSpellOps"), 1);
    EXPECT_FALSE(WarPreTidyDialog::isOpened());
    EXPECT_NE(fight.getRenderArmy()->getSelfHero(), heroBefore);
}

SCREEN_TEST(Tidy, TheSpellTabOpensWhileTheTransferPanelIsUp) {
    logIn(game);
    Skirmish& fight = Skirmish::open(game);
    WarPreTidyDialog& dialog = openTidy(game, fight);
    MyToggleTab& tabs = *dialog.getTabs();
    game.tap(tabs.getMyTabBtnsArray()[1]);
    game.wait(0.5f);

    TransferUnitItem& page = *dialog.getTransferPage();
    TransferCost* family = nullptr;
    // Stops at the first cell that has a config and is not locked, as the test needs a troop whose
    // tap brings up the transfer panel.
    for (int index = 0; index < page.getCostGrid()->getCount() && !family; ++index) {
        TransferCost* cell = page.getCostGrid()->ItemAtIndex(index);
        if (cell && cell->getConfig() && !cell->getIsLocked()) family = cell;
    }
    ASSERT_TRUE(family);
    game.tap(family);
    TransferInfoDialog& panel = *page.getTransferInfoDialog();
    game.waitUntil(
        [&] { return panel.isVisible() && panel.getState() == MyWidgetLayer::State::Normal; },
        "the transfer panel");

    // The panel is still up when this tap comes. The tab has to answer anyway, and the transfer
    // page must go out of sight as the spell page comes in.
    game.tap(tabs.getMyTabBtnsArray()[0]);
    game.wait(0.5f);
    EXPECT_EQ(tabs.getActivatedIndex(), 0);
    EXPECT_TRUE(dialog.getSpellPage()->isVisibleInTree());
    EXPECT_FALSE(page.isVisibleInTree());
}

/// Whether the dialog's own purse shows the player's totals.
bool showsThePurse(GameDriver& game, WarPreTidyDialog& dialog) {
    // The search starts at the dialog's bar, so the same number shown elsewhere on the screen does
    // not count. With 500 gems and 1200 coins the bar must show both "500" and "1200".
    engine::Node* bar = dialog.getResourceBar();
    return game.showsText(std::to_string(player().getZeus()), bar) &&
           game.showsText(std::to_string(player().getCoin()), bar);
}

SCREEN_TEST(Tidy, TheDialogsPurseFollowsASpellSlotAndATransferBoughtInIt) {
    // Armoured pikemen, to which the pikemen may go.
    logIn(game, {.patch = R"({"soldier_levels": {"21": {"level": 10}, "24": {"level": 1}}})"});
    Skirmish& fight = Skirmish::open(game);
    WarPreTidyDialog& dialog = openTidy(game, fight);
    // The slot must start out locked, or there would be nothing to buy in it.
    ASSERT_FALSE(player().getSpellData()->isUnlockedSpellGridByIndex(6));
    const int zeus = player().getZeus();

    game.tap(&dialog.getSpellPage()->getPutOnView().slot(6));
    game.tapText(tr("unlock"), game.waitFor<PopItemBtns>());
    auto* price = game.waitFor<MessageBoxBase>();
    game.wait(0.5f);
    game.tap(price->getButtonOk());
    game.waitUntil([] { return player().getSpellData()->isUnlockedSpellGridByIndex(6); });
    // The total must really have dropped. Otherwise the purse could pass the next check by showing
    // the old number.
    ASSERT_LT(player().getZeus(), zeus);
    game.waitUntil([&] { return showsThePurse(game, dialog); }, "the gems after the slot", 8);
    game.screenshot("battle/tidy_slot_bought");

    game.tap(dialog.getTabs()->getMyTabBtnsArray()[1]);
    game.wait(0.5f);
    TransferUnitItem& page = *dialog.getTransferPage();
    game.tap(page.getCostGrid()->ItemAtIndex(0));
    TransferInfoDialog& panel = *page.getTransferInfoDialog();
    game.waitUntil(
        [&] { return panel.isVisible() && panel.getState() == MyWidgetLayer::State::Normal; },
        "the transfer panel");
    game.tap(panel.getTransferSelectGrid()->ItemAtIndex(0));
    // Read after the slot was bought and just before the transfer, so the drop checked below
    // belongs to the transfer.
    const int coins = player().getCoin();
    game.tap(panel.getTransferButton());
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    game.waitForKey("transfer_complete");
    ASSERT_LT(player().getCoin(), coins);
    game.waitUntil([&] { return showsThePurse(game, dialog); }, "the coins after the transfer", 8);
}

SCREEN_TEST(Tidy, ClosingSendsWhatTheCampLeftInTheQueue) {
    logIn(game);
    // A spell worn in the camp waits there with the camp's other changes.
    const RefPtr<MyScene> camp(new StandInScene(SceneType::Camp));
    game.show(camp.get());
    const SpellInfo* spell = nullptr;
    // The loop has no break; the test on spell keeps the first match while the rest go by.
    for (const SpellInfo* each : player().getSpellData()->getSpellNoLock(true, false)) {
        if (!player().getSpellData()->isActivedSpell(*each) && !spell) spell = each;
    }
    ASSERT_TRUE(spell);
    ASSERT_TRUE(postSpellQuest(SpellQuest::Wear, spell, freeActiveSlot()));

    Skirmish& fight = Skirmish::open(game);
    WarPreTidyDialog& dialog = openTidy(game, fight);
    // Wearing the spell and opening the dialog have sent nothing yet, so a request counted after
    // the close was set off by the close. Nothing is changed inside the dialog here, which leaves
    // the camp's change as the thing to send.
    EXPECT_EQ(game.network().count(NetParams::kCommitSpellOps), 0);
    dialog.closeCallback();
    game.wait(1);
    EXPECT_EQ(game.network().count(NetParams::kCommitSpellOps), 1)
        << "the tidy dialog does not wait for the camp's batch";
}

}  // namespace
}  // namespace vh::test
