/*
 * Tests how legendary suits are presented, in the box that previews a whole suit and in the single
 * cell with its lock, price and worn mark. The box tests open it through showSuit(), which
 * collects the box's results in a vector, and close it in different ways. A preview shows the
 * parts at their best, so the first test also proves that the player's own parts keep their level,
 * gem and numbers. The items and the suit's configuration depend on the logged-in player, so
 * logIn() comes first.
 */
#include <gmock/gmock.h>

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "engine/text/label.h"
#include "game/camp/sources/buttons_in_legend_info.h"
#include "game/heroes/backpack/lengend_item_grid.h"
#include "game/heroes/blacksmith/legend_equip_info_msg_box.h"
#include "game/heroes/stats/hero_detail_panel.h"
#include "game/heroes/stats/hero_info_item.h"
#include "game/heroes/stats/hero_info_panel.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/tables/item_lengend_config.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/scale_button.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

using namespace engine;

// The configuration is looked up by the player's hero type as well as by suit, so the same suitId
// can mean other parts for another hero.
const LengendOutfitConfig& suitConfig(int suitId) {
    return ItemLengendConfig::Instance().getLengendOutfigConfig(player().getHeroType(), suitId);
}

// The callback keeps a reference to answers, so the vector must outlive the box. The box is opened
// first and filled by setData() afterwards, with the same suit.
LegendEquipInfoMsgBox* showSuit(int suitId, std::vector<BoxResult>& answers) {
    auto* box = LegendEquipInfoMsgBox::showMessage(
        "", "", Callback<void(BoxResult)>::unbound([&answers](BoxResult result) {
            answers.push_back(result);
        }),
        suitId);
    box->setData(suitConfig(suitId), suitId);
    return box;
}

SCREEN_TEST(LegendEquipInfoBox, ShowsSuitOneAtItsBestAndLeavesItsPartsAsTheyWere) {
    // The veteran has the first suit's weapon and both rings, at level 5, and none worn.
    logIn(game);
    game.showEmptyScene();
    LengendPackData& legends = *player().getLengendpackData();
    // Suits and parts count from 1 here, while getPartCell() below counts from 0: part 1 is cell
    // 0.
    const auto weapon = legends.getLengendItem(1, 1);
    weapon->gem = 301;
    weapon->refreshGemProperties();
    // Copied by value, after the gem is set and refreshed. A reference would be compared with
    // itself later and could never show a change.
    const AttrMap weaponAttrs = weapon->equipData.effects;
    const auto helmet = legends.getLengendItem(1, 2);
    const AttrMap helmetAttrs = helmet->equipData.effects;
    std::vector<BoxResult> answers;

    LegendEquipInfoMsgBox* box = showSuit(1, answers);
    game.wait(0.5f);
    game.screenshot("heroes/legend_info_suit1");

    // The cells show level 50 and no lock, although the weapon is at 5 and the helmet is not yet
    // the player's. The preview therefore cannot be a plain view of the pack's items.
    for (int index = 0; index < LegendEquipInfoMsgBox::kPartCount; ++index) {
        LengendItemGrid* cell = box->getPartCell(index);
        EXPECT_FALSE(cell->isPlaceholder()) << index;
        EXPECT_FALSE(cell->isLockShown()) << index << ": at the top every part is the player's";
        EXPECT_TRUE(game.showsText("50", cell)) << index;
    }
    // The same objects as before the box opened: a preview that raised them in place would fail
    // here.
    EXPECT_EQ(weapon->level, 5);
    EXPECT_EQ(weapon->gem, 301);
    EXPECT_EQ(weapon->equipData.effects, weaponAttrs);
    EXPECT_TRUE(helmet->isLock());
    EXPECT_EQ(helmet->equipData.effects, helmetAttrs);

    // Three parts are his: the bonus of three is reached, that of seven is not.
    const auto& bonuses = box->getDescription()->getBonuses();
    // Ends the test unless there are two bonuses, since both are read by index. The header counts
    // parts owned, not worn: the three he has give 3/3 and 3/7.
    ASSERT_EQ(bonuses.size(), 2u);
    EXPECT_EQ(bonuses[0]->getColor(), ccClorWhiteGray);
    EXPECT_THAT(bonuses[0]->getHeader(), testing::EndsWith("3/3"));
    EXPECT_EQ(bonuses[1]->getColor(), LegendEquipInfoItem::kUnreachedColor);
    EXPECT_THAT(bonuses[1]->getHeader(), testing::EndsWith("3/7"));
    EXPECT_FALSE(box->getDescription()->getButtons()->isVisible());

    // The stat panel compares what he wears with the whole suit.
    EXPECT_NE(box->getInfoPanel()->getRow(HeroInfoPanel::Row::Hp)->getPreviewLabel()->getString(),
              "");

    // The info button turns to the finer numbers, and theirs back.
    game.tap(box->getInfoButton());
    EXPECT_TRUE(box->getShowsDetails());
    EXPECT_TRUE(game.showsKey("hero_infomation", box));
    game.wait(0.5f);
    game.screenshot("heroes/legend_info_details");
    // This is the detail panel's own button, not the box's, which opened the panel.
    game.tap(box->getDetailPanel()->getInfoButton());
    EXPECT_FALSE(box->getShowsDetails());
    EXPECT_FALSE(game.showsKey("hero_infomation", box));

    // Leaving for the shop closes it as cancelled.
    EventUtil::postEvent(MyProtocal::kCloseLegendInfoDialog);
    game.waitUntilGone<LegendEquipInfoMsgBox>();
    // Comparing the whole vector also shows that the callback ran just once.
    EXPECT_EQ(answers, std::vector{BoxResult::Cancel});
}

SCREEN_TEST(LegendEquipInfoBox, AnotherSuitHasNoRingsAndNoneOfItsBonusesYet) {
    logIn(game);
    game.showEmptyScene();
    std::vector<BoxResult> answers;

    LegendEquipInfoMsgBox* box = showSuit(2, answers);
    game.wait(0.5f);
    game.screenshot("heroes/legend_info_suit2");
    for (int index = 0; index < LegendEquipInfoMsgBox::kPartCount; ++index) {
        // Cells 0 to 4 hold real parts, and from 5 on, where the rings would be, there are
        // placeholders.
        EXPECT_EQ(box->getPartCell(index)->isPlaceholder(), index >= 5) << index;
    }
    for (const auto& bonus : box->getDescription()->getBonuses()) {
        EXPECT_EQ(bonus->getColor(), LegendEquipInfoItem::kUnreachedColor);
        EXPECT_THAT(bonus->getHeader(), testing::HasSubstr("0/"));
    }
    // The buttons are offered for this suit, while the first suit's box hides them.
    EXPECT_TRUE(box->getDescription()->getButtons()->isVisible());

    game.tap(box->getCloseBtn());
    game.waitUntilGone<LegendEquipInfoMsgBox>();
    EXPECT_EQ(answers, std::vector{BoxResult::Cancel});
}

SCREEN_TEST(LengendItemGrid, ShowsWhatEachPartStillNeedsAndWhatIsWorn) {
    logIn(game);
    Node* stage = game.showEmptyScene();
    LengendPackData& legends = *player().getLengendpackData();
    const auto worn = legends.getLengendItem(1, 1);
    // Slots count from 0, so part 1 goes into slot 0. It is put on before any cell gets its data,
    // so the cells find it worn.
    player().getEquippackData()->setEquipLengend(0, worn);

    // The stage takes the cell in as a child, and the plain pointer is good for as long as the
    // cell stays there.
    const auto cellAt = [stage](float x) {
        LengendItemGrid* cell = LengendItemGrid::create();
        cell->setPosition({x, 300});
        stage->addChild(cell);
        return cell;
    };
    LengendItemGrid* wornCell = cellAt(60);
    wornCell->setData(worn);
    LengendItemGrid* lockedCell = cellAt(200);
    const auto helmet = legends.getLengendItem(1, 2);
    lockedCell->setData(helmet);
    LengendItemGrid* ring = cellAt(340);
    // The suit has five parts, so a sixth has nothing to show and gives a placeholder.
    ring->setData(legends.getLengendItem(2, 6));
    LengendItemGrid* viewed = cellAt(480);
    // Set before setData(), so that the cell is filled in viewing mode. It gets the same worn item
    // as the first cell and must still show no mark.
    viewed->setIsViewLegend(true);
    viewed->setData(worn);
    game.wait(0.5f);
    game.screenshot("heroes/legend_cells");

    EXPECT_TRUE(wornCell->isWornMarkShown());
    EXPECT_FALSE(viewed->isWornMarkShown());
    EXPECT_FALSE(wornCell->isLockShown());
    EXPECT_EQ(wornCell->getPriceText(), "");

    EXPECT_TRUE(lockedCell->isLockShown());
    // Fragments held, then fragments needed, as in "26/20". The expected text is built from the
    // pack, so other numbers in the account do not break it.
    EXPECT_EQ(
        lockedCell->getPriceText(),
        HString::format("%d/%d", legends.getLengendItemFragment(1, 2), helmet->getFragment()));
    EXPECT_TRUE(game.showsText(std::to_string(helmet->getDefaultLevel()), lockedCell));

    EXPECT_TRUE(ring->isPlaceholder());
    // A placeholder stands for no part at all, so it must not look like one that can still be
    // unlocked.
    EXPECT_FALSE(ring->isLockShown());
}

}  // namespace
}  // namespace vh::test
