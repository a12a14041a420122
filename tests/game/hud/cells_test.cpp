/*
 * Checks the small cells that show equipment, troops, pets, items, spells and hero stats. Widgets
 * are laid out on a Shelf for a screenshot, and their texts, states and positions are then read
 * back. Several tests push one case after another through a single reused cell, because a cell
 * must not keep anything of what it showed before. Some tests write to the player's pieces or to
 * the shared spell configuration first, so that the outcome depends on the test's own figures.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/bone.h"
#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "config/battle_configs.h"
#include "engine/sprites/nine_slice.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/heroes/spells/base_spell_item.h"
#include "game/heroes/stats/hero_info_item.h"
#include "game/hud/item_frames.h"
#include "game/hud/my_item_ui.h"
#include "game/items/equipment/item_unit_attach.h"
#include "game/items/kinds/counted_items.h"
#include "game/items/kinds/item_gem.h"
#include "game/items/kinds/shown_rewards.h"
#include "game/items/kinds/usable_items.h"
#include "game/league/banner/league_banner.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/widgets/image_label_ttf_pair.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"

namespace vh::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using ActionState = BaseSpellItem::ActionState;

/// Puts widgets on a board, row by row.
class Shelf {
public:
    // The board hangs in the scene from the start, so a widget added to it is shown at once.
    explicit Shelf(GameDriver& game) : board_(create<Node>()) {
        board_->setContentSize({950, 630});
        UIHelper::setUIBoardBackground50(board_);
        UIHelper::addNodeAt(game.scene(), board_, Anchor::kCenter);
    }

    template <class T>
    T* add(T* widget) {
        // Starts a new row when the widget would pass 930. Widgets 100 wide stand at 30, 140 and
        // so on to 800, eight in a row; the ninth would end at 1010 and goes to x 30, 126 lower.
        if (next_.x + widget->getWidth() > 930) next_ = {kLeft, next_.y - 126};

        UIHelper::addNodeAt(board_, widget, Anchor::kLeft);
        // Comes after addNodeAt, which puts the widget at a place of its own that this replaces.
        widget->setPosition(next_);
        next_.x += widget->getWidth() + 10;
        return widget;
    }

private:
    static constexpr float kLeft = 30;

    Node* board_;
    Vec2 next_{kLeft, 480};
};

// The fixed 0 is the place of the gem, so these troops have none; the next test passes 403 there.
std::shared_ptr<ArmyUnitInfo> troops(const ClassType* unitClass, int count, int level, int type) {
    return std::make_shared<ArmyUnitInfo>(unitClass, count, level, 0, type);
}

SCREEN_TEST(ItemIcon, ShowsEquipmentTroopsAndPetsAndForgetsWhatItShowedBefore) {
    logIn(game);
    Shelf shelf(game);
    const EquipPackData& worn = *player().getEquippackData();

    // Each slot is shown twice, with what the player wears and empty.
    for (int slot = 0; slot < EquipPackData::kSlotCount; ++slot) {
        MyItemUI* icon = shelf.add(MyItemUI::create());
        icon->canNotify = true;
        icon->setDataWithEquipData(worn.getEquip(slot), slot);
        shelf.add(MyItemUI::create())->setDataWithEquipData(nullptr, slot);
    }
    for (int type = 1; type <= 3; ++type) {
        shelf.add(MyItemUI::create())
            ->setDataWithArmyData(troops(ClassType::knight_none, 120, 4, type));
        // A troop without a unit class has to be accepted as well, for each of the three types.
        shelf.add(MyItemUI::create())->setDataWithArmyData(troops(nullptr, 1, 12, type));
    }
    MyItemUI* icon = shelf.add(MyItemUI::create());
    icon->setDataWithArmyData(troops(ClassType::orge_none, 25, 0, 0));
    icon->setInfoVisible(true);
    icon->toFocusState();
    game.wait(0.3f);
    game.screenshot("hud/item_icons");
    // The troop was made with a count of 25 and level 0, and the level is written as 1.
    EXPECT_THAT(game.texts(icon), UnorderedElementsAre("25", "1"));

    // The refresh after the null matters: it must not bring back the troop from data that the cell
    // still holds.
    icon->setDataWithArmyData(nullptr);
    icon->refreshWithEquipOrArmy();
    EXPECT_FALSE(icon->getArmyData());
    EXPECT_THAT(game.texts(icon), IsEmpty());

    icon->setDataWithEquipData(worn.getEquip(0), 0);
    // Null over a piece, and in another slot, has to drop the piece just as null dropped the troop
    // above.
    icon->setDataWithEquipData(nullptr, 9);
    icon->refreshWithEquipOrArmy();
    EXPECT_FALSE(icon->getEquipData());
    // The addresses are compared, since the point is that slot 9 has no outline of its own and
    // uses the common empty image.
    EXPECT_EQ(&slotSilhouette(9), &image_ui_item_empty);
}

SCREEN_TEST(ItemIcon, ATroopsGemLeavesItsLevelInSight) {
    logIn(game);
    Shelf shelf(game);
    MyItemUI* icon = shelf.add(MyItemUI::create());
    icon->setDataWithArmyData(
        std::make_shared<ArmyUnitInfo>(ClassType::knight_none, 10, 3, 403, 0));
    game.wait(0.5f);
    game.screenshot("hud/troop_with_gem");

    Node* level = game.findText("3", icon);
    auto* charm = game.find<Skeleton>(icon);
    ASSERT_TRUE(level && charm);
    const Bone* rune = charm->findBone("rune");
    ASSERT_TRUE(rune);
    // The bone's position is given in the charm's own space only if the charm draws itself;
    // otherwise it is in the parent's, and converting from the wrong node would shift the point.
    const Node& space = charm->isOwnDraw() ? *charm : *charm->getParent();
    const Vec2 gem = space.convertToWorldSpace(rune->getWorldPosition());
    const Rect badge = level->getParent()->getWorldBoundingBox();
    // The level's badge lies on the left, so the gem has to be more than 10 beyond its right edge
    // and, by the next check, still inside the icon.
    EXPECT_GT(gem.x, badge.maxX() + 10) << "the gem lies on the troop's level";
    EXPECT_TRUE(icon->getWorldBoundingBox().contains(gem));
}

/// Where a cell's gem charm draws its rune, in the window.
Vec2 runeOf(GameDriver& game, Node* cell) {
    Skeleton* charm = nullptr;
    // A cell may hold other skeletons besides the charm, so the one wanted is known by its "rune"
    // bone.
    for (Skeleton* figure : game.findAll<Skeleton>(cell)) {
        if (figure->findBone("rune")) charm = figure;
    }
    // Throwing ends the test with a clear reason, where a helper that returns a value cannot use
    // ASSERT.
    if (!charm) throw std::runtime_error("the cell shows no gem charm");
    // Drawn quads are in the window's space.
    const Quad& quad = charm->findBone("rune")->getQuad();
    // The middle between two opposite corners is the centre of the quad, even when the bone is
    // turned.
    return (quad.bottomLeft.position + quad.topRight.position) * 0.5f;
}

SCREEN_TEST(ItemCell, AGemCharmLiesOnTheCellsOwnGemMarkAndAPieceKeepsItsFreeCorner) {
    logIn(game);
    Shelf shelf(game);
    const auto weapon = player().getEquippackData()->getEquip(0);
    weapon->gem = 403;
    weapon->color = 2;  // no glow: the charm is the only effect, so it shows

    UnidentifyedItem* piece = shelf.add(UnidentifyedItem::create());
    piece->setData(weapon);
    UnidentifyedItem* troop = shelf.add(UnidentifyedItem::create());
    const auto attach = ItemUnitAttach::createItemUnitAttachByType(ClassType::orge_none);
    attach->gem = 403;
    troop->setData(attach);
    // The troop's cell is told of its gem separately, besides the gem set in the item itself.
    troop->setGemType(attach->gem);
    MyItemUI* worn = shelf.add(MyItemUI::create());
    worn->setDataWithEquipData(weapon, 0);
    game.wait(0.1f);
    game.screenshot("hud/gem_charms");

    // One gem, not two: the charm plays over the mark that the cell shows of its own.
    for (UnidentifyedItem* cell : {piece, troop}) {
        const Rect mark = cell->widget("gem")->getWorldBoundingBox();
        const Vec2 offMark = runeOf(game, cell) - mark.center();
        // The distance between the two centres, in any direction, has to stay below 8.
        EXPECT_LT(std::hypot(offMark.x, offMark.y), 8) << offMark.x << ", " << offMark.y;
    }
    // A worn piece has no mark of its own; its top right is for the shaking upgrade mark.
    const Rect icon = worn->getWorldBoundingBox();
    // Together the two checks ask for the upper left quarter, as y grows upwards here.
    EXPECT_LT(runeOf(game, worn).x, icon.center().x);
    EXPECT_GT(runeOf(game, worn).y, icon.center().y);
}

SCREEN_TEST(ItemCell, ShowsTheNumberThatMattersToEachKindOfItem) {
    logIn(game);
    Shelf shelf(game);
    const auto weapon = player().getEquippackData()->getEquip(0);
    // A copy, taken before the gem is set, so that changing its state leaves the player's own
    // weapon identified.
    const auto unidentified = std::make_shared<ItemEquip>(*weapon);
    unidentified->state = ItemEquip::EQUIP_STATE::Unidentified;
    weapon->gem = 403;

    // The texts are compared in order: gem 305 shows its count, 1, and then its level, 5.
    const std::pair<ItemPtr, std::vector<std::string>> cases[] = {
        {weapon, {std::to_string(weapon->level)}},
        {unidentified, {std::to_string(weapon->level)}},
        {std::make_shared<ItemCoin>(12500, true), {"12500"}},
        {ItemZeus::create(), {}},
        {ItemHealerPoint::create(30), {"30"}},
        {ItemUsed::createItemUsedByTypeID(item_id::kHpPotion), {"1"}},
        {ItemGem::createItemGemByTypeID(305), {"1", "5"}},
        {ItemSoldier::create(ClassType::shooter_none->id()), {"0"}},
        {ItemUnitAttach::createItemUnitAttachByType(ClassType::viking_none), {}},
        {nullptr, {}},
    };
    // The new cells are for the screenshot. The reused one takes every case in turn and ends with
    // null, so a number left over from an earlier item would fail the comparison.
    UnidentifyedItem* reused = shelf.add(UnidentifyedItem::create());
    for (const auto& [item, numbers] : cases) {
        shelf.add(UnidentifyedItem::create())->setData(item);
        reused->setData(item);

        // Skipped after both cells were filled, so the item is still drawn and still has to be
        // cleared by the next one.
        if (std::dynamic_pointer_cast<ItemUnitAttach>(item)) continue;
        EXPECT_EQ(game.texts(reused), numbers) << (item ? item->name : "empty");
    }
    reused->setFocusState();

    for (int n = 0; n < LeagueBanner::kIconCount; ++n) {
        shelf.add(LeagueBanner::create(LeagueBanner::makBannerId(n % 8, n)));
    }
    shelf.add(LeagueBanner::create(9999));
    shelf.add(ImageLabelTTFPair::create(&image_ui_item_coin, "Salary", ccFontName, 22, 1, 6));
    game.wait(0.3f);
    game.screenshot("hud/item_cells");
}

SCREEN_TEST(SpellCell, KnowsWhatCanBeDoneAndWobblesOnlyIfItIsAffordable) {
    logIn(game);
    Shelf shelf(game);
    const int id = player().getSpellData()->getRaceSpells().front()->id;
    // The shared configuration is rewritten for every case, so the states follow from the table
    // and not from the game's balance.
    auto* config = const_cast<SpellConfig*>(BattleConfigs::sharedConfigs().getSpellConfig(id));
    const int top = config->getLevelCount();

    // The state depends on the levels alone and the wobble on the price too: with 999999 souls
    // asked, the spell can still be learnt but the cell keeps still. An unlock level of 99 is
    // beyond this hero.
    const struct {
        int level;
        int unlockLevel;
        int souls;
        ActionState state;
        bool wobbles;
    } cases[] = {
        {0, 1, 0, ActionState::CanLearn, true},
        {0, 1, 999999, ActionState::CanLearn, false},
        {0, 99, 0, ActionState::TooEarlyToLearn, false},
        {1, 1, 0, ActionState::CanUpgrade, true},
        {1, 99, 0, ActionState::TooEarlyToUpgrade, false},
        {top, 1, 0, ActionState::TopLevel, false},
    };
    BaseSpellItem* reused = shelf.add(BaseSpellItem::create());
    // The cell wobbles only if allowed to, so this comes before the first data.
    reused->setCanWobble(true);
    for (const auto& each : cases) {
        // Every level gets the same terms, so it does not matter which one the cell reads for the
        // spell's present level.
        for (basicLevelConfig& step : config->levels)
            step = {each.unlockLevel, 0, 0, each.souls, 25};
        const SpellInfo spell(id, each.level, SpellInfo::kNoSlot);

        BaseSpellItem* cell = shelf.add(BaseSpellItem::create());
        cell->setCanNotify(true);
        cell->setData(&spell);
        reused->setData(&spell);
        EXPECT_EQ(reused->getActionState(), each.state);
        EXPECT_EQ(reused->isWobbling(), each.wobbles);
    }
    reused->setFocusState();

    // Changed in a copy, so the player's scrolls stay as they are. A scroll shows its count and no
    // other text.
    SpellInfo scroll = player().getSpellData()->getScrollList().front();
    scroll.setIsScrollSpell(true);
    scroll.count = 3;
    BaseSpellItem* cell = shelf.add(BaseSpellItem::create());
    cell->setData(&scroll);
    EXPECT_THAT(game.texts(cell), ElementsAre("3"));
    shelf.add(BaseSpellItem::create());

    shelf.add(HeroInfoItem::create(image_ui_symble_hp, ""))->setItemData("12050", "", 340);
    shelf.add(HeroInfoItem::create(image_at_sword, ""))->setItemData("210", "", -12);
    shelf.add(HeroInfoItem::create(image_ui_smallicon_speed, ""))
        ->setItemDataForSpeedItem(1, "", 1);
    game.screenshot("hud/spell_cells");
}

TEST(StatRow, WritesChangesWithTheirSignAndSpeedsInWords) {
    GameDriver game;
    logIn(game);
    // The row is never put in the scene; its labels can be read without being drawn.
    HeroInfoItem* row = HeroInfoItem::create(image_ui_symble_hp, "");

    // A gain gets a written plus, while a loss has the minus of the number itself. With decimals
    // allowed, 0.05 keeps both its places.
    const std::tuple<float, bool, const char*> changes[] = {
        {0, true, ""}, {3, false, "+3"}, {0.05f, true, "+0.05"}, {-0.5f, true, "-0.5"}};
    for (const auto& [delta, decimals, text] : changes) {
        row->setItemData("1", "", delta, decimals);
        EXPECT_EQ(row->getPreviewLabel()->getString(), text);
    }

    // The three speeds stand well inside their ranges, so the test does not fix where one word
    // gives way to the next.
    EXPECT_EQ(HeroInfoItem::getSpeedString(0.8f), tr("slow_speed"));
    EXPECT_EQ(HeroInfoItem::getSpeedString(1.2f), tr("mid_speed"));
    EXPECT_EQ(HeroInfoItem::getSpeedString(1.6f), tr("fast_speed"));

    // Not every gain is coloured: 0.3 at a speed of 1.1 turns the value to the colour of an
    // increase, while 0.1 at a speed of 1 leaves it white. The second call also shows that the
    // colour is put back.
    row->setItemDataForSpeedItem(1.1f, "", 0.3f);
    EXPECT_EQ(row->getValueLabel()->getColor(), HeroInfoItem::kIncreaseColor);
    row->setItemDataForSpeedItem(1, "", 0.1f);
    EXPECT_EQ(row->getValueLabel()->getColor(), ccClorWhite);
}

}  // namespace
}  // namespace vh::test
