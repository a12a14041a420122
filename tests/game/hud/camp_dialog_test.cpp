/*
 * Checks what the camp's dialogs share: the purse in their frame, the count of open dialogs that
 * decides when the menus return, and the texts that describe items, spells and troops. Sample
 * gives a dialog class a plain layout so that it can be opened by itself. The count is static and
 * shared by all dialogs, and the fixture listens for the event sent when the menus should come
 * back.
 */
#include <gmock/gmock.h>

#include "assets/strings/localized_string.h"
#include "config/battle_configs.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "game/hud/business_dialog.h"
#include "game/hud/my_camp_dialog.h"
#include "game/hud/pop_item.h"
#include "game/hud/reward_panel.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/kinds/item_gem.h"
#include "game/items/kinds/item_legend_fragment.h"
#include "game/items/spell_texts.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

using namespace engine;
using testing::EndsWith;
using testing::HasSubstr;

/// A plain box with room for a purse in its title line.
template <class Base>
class Sample : public Base {
public:
    // The size is stored before Base::init, because createRootWidget reads it while the dialog is
    // being built.
    bool init(Size purse = {320, 44}) {
        purse_ = purse;
        return Base::init();
    }

private:
    std::string getTitleText() const override { return "Spoils"; }

    WidgetLayout* createRootWidget() override {
        // The layout spells its title "titile"; entering the same widget as "titleText" lets it be
        // found by either name. `this->` is needed because the base depends on the template
        // parameter.
        WidgetLayout* root = this->loadLayout("confirmbox_big");
        this->widgets_["titleText"] = this->widgets_["titile"];

        WidgetLayout* panel = WidgetLayout::create();
        // A purse 320 wide sits 62 below the top, level with the title, while one 460 wide would
        // run into it and goes down to 140.
        const bool fitsTitleLine = purse_.width < 400;
        panel->setPosition(root->getWidth() - purse_.width - 82,
                           root->getHeight() - (fitsTitleLine ? 62 : 140));
        root->addChild(panel);
        this->widgets_["resourcePanel"] = panel;
        return root;
    }

    Size purse_;
};
using CampDialog = Sample<MyCampDialog>;

SCREEN_TEST(CampDialog, ShowsThePurseAndRollsItWhenTheDataChanges) {
    logIn(game);
    // Set before the dialog opens, so the purse starts from a known figure.
    player().getPlayInfoData()->setZeus(240);
    auto* dialog = openDialog<CampDialog>();
    RewardPanel* rewards = RewardPanel::addTo(*dialog, "content");
    rewards->setData({std::make_shared<Reward>(Reward::kCoin, 0, 1500),
                      std::make_shared<Reward>(Reward::kMedal, 0, -12)});
    game.wait(0.5f);

    EXPECT_TRUE(game.showsText("240") && game.showsText("+1500") && game.showsText("-12"));
    // Two rewards make two rows' width: the view shrinks to its content, which is what lets it be
    // centred.
    EXPECT_EQ(rewards->getViewSize().width, 2 * rewards->getRowSize().width);
    EXPECT_NEAR(rewards->getWorldBoundingBox().center().x, UIHelper::getVisibleWidth() / 2, 1);
    game.screenshot("hud/camp_dialog");

    // The new figure reaches the purse through the event. It is not there at once, because the
    // number rolls up to it, so the test first checks that 900 is absent and then waits for it.
    player().getPlayInfoData()->setZeus(900);
    EventUtil::postEvent(MyProtocal::kDialogSynData);
    EXPECT_FALSE(game.showsText("900"));
    game.waitForText("900");
}

SCREEN_TEST(BusinessDialog, AlsoShowsThePopulation) {
    logIn(game);
    openDialog<Sample<BusinessDialog>>(Size(460, 44));

    game.waitForText(
        HString::format("%d/%d", player().getPopulation(), player().getPopulationMax()));
    game.wait(0.5f);
    game.screenshot("hud/business_dialog");
}

// Counts the requests to bring the menus back. googletest builds a new fixture for each test, so
// every test starts with a fresh login and a count of 0.
class CampDialogs : public testing::Test, public Trackable {
protected:
    CampDialogs() {
        logIn(game);
        EventUtil::addListener(
            this, [this] { ++menuReturns; }, MyProtocal::Msg_CampFadeInUI);
    }

    // The first wait lets the dialog finish opening before the key is sent, the second lets it
    // finish closing, so callers can check the count right away.
    void closeTop() {
        game.wait(0.5f);
        game.backKey();
        game.wait(0.5f);
    }

    GameDriver game;
    int menuReturns = 0;
};

TEST_F(CampDialogs, OnlyTheLastToCloseBringsTheMenusBack) {
    openDialog<CampDialog>();
    openDialog<CampDialog>();
    closeTop();
    EXPECT_EQ(menuReturns, 0);
    closeTop();
    EXPECT_EQ(menuReturns, 1);

    // A dialog told not to fade the menus in closes silently, so the count stays at 1.
    openDialog<CampDialog>()->setFadeInMenu(false);
    closeTop();
    EXPECT_EQ(menuReturns, 1);

    // A dialog that is created but never opened must not leave the shared count above 0, or the
    // menus would wait for it.
    create<CampDialog>();
    game.runFrames();
    EXPECT_EQ(MyCampDialog::CURRENTSHOWCOUNT, 0);
}

TEST_F(CampDialogs, ThoseOfAnOldSceneLeaveTheNewCountAlone) {
    CampDialog* old = openDialog<CampDialog>();
    // Starts the count again while `old` is still open. Its later closing must not be taken off
    // the new dialog's 1.
    MyCampDialog::reset();
    openDialog<CampDialog>();

    old->toFadeOut();
    game.wait(1);
    EXPECT_EQ(MyCampDialog::CURRENTSHOWCOUNT, 1);
}

TEST_F(CampDialogs, ClosingPutsTheItemButtonsAway) {
    PopItemBtns::showBtnsPop(openDialog<CampDialog>(), {{"Sell", {}}});
    closeTop();
    EXPECT_FALSE(game.find<PopItemBtns>());
}

TEST_F(CampDialogs, DescribeItemsSpellsAndTroops) {
    const ItemTexts gem = ItemTexts::ofItem(ItemGem::createItemGemByTypeID(303).get());
    EXPECT_EQ(gem.level, "Level 3");
    EXPECT_THAT(gem.description, EndsWith("\n" + tr("charm_before_dis2")));
    // Gems end in one of two closing notes: type 303 in the second, type 2101 in the first.
    EXPECT_THAT(ItemTexts::ofItem(ItemGem::createItemGemByTypeID(2101).get()).description,
                EndsWith(tr("charm_before_dis1")));

    const auto piece = player().getLengendpackData()->getLengendItem(1, 1);
    EXPECT_EQ(ItemTexts::ofItem(piece.get()).level, "");
    // The fragment is made with the same pair (1, 1) as the piece above, so its description has to
    // name that piece.
    EXPECT_THAT(ItemTexts::ofItem(ItemLegendFragment::create(1, 1).get()).description,
                HasSubstr(piece->name));

    // A spell at level 0 has no effect of its own to tell, so it is described as it would be at
    // level 1.
    const SpellInfo unlearnt(player().getSpellData()->getRaceSpells().front()->id, 0, -1);
    EXPECT_EQ(ItemTexts::ofSpell(&unlearnt).description,
              SpellTexts(unlearnt.id).getDetailDescribe(1, false));

    // Fixed figures are written into the shared configuration so that the text is known: 120 is
    // shown without decimals, 7.5 keeps its one.
    auto* ogre = const_cast<ClassConfig*>(
        BattleConfigs::sharedConfigs().getClassConfig(ClassType::orge_none, 1));
    ogre->hp = 120;
    ogre->ap = 7.5f;
    EXPECT_THAT(ItemTexts::ofUnit(ClassType::orge_none, 1).level,
                testing::MatchesRegex("Health:120 [A-Za-z]+:7\\.5 Fur:[0-9.]+"));
    EXPECT_EQ(ItemTexts::ofItem(nullptr).name, "");
}

}  // namespace
}  // namespace vh::test
