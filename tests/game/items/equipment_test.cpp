/*
 * Tests pieces of equipment built from JSON or from the tables: their names, attributes, icons,
 * assistants and place in the identify pack. Nearly all cases make an item, change its state
 * through its own methods and read back the result. The player's level and the identify pack
 * belong to the TestItemHost of the fixture, so an item's answers depend on it as well as on the
 * JSON.
 */
#include "assets/catalogue/catalogue.h"
#include "config/global_type.h"
#include "game/items/equipment/item_unit_attach.h"
#include "game/items/equipment/item_unknown_equip.h"
#include "game/items/items_fixture.h"

namespace vh::test {
namespace {

using State = ItemEquip::EQUIP_STATE;
using Equipment = ItemsTest;
using testing::ElementsAre;
using testing::Key;

// At level 1 a gold piece scales by 1.6; the gem 801 adds 12 attack.
constexpr const char* kGoldAxe =
    R"({"item_type": 101, "look_id": 2, "level": 1, "color": 3, "gem": 801,
    "attrs": {"base": [{"id": 31, "value": 20}], "common": [{"id": 2, "value": 5}, {"id": 0, "value": 0.001}],
              "special": [{"id": 19, "value": 1}]}})";

TEST_F(Equipment, IdentifyingRevealsTheNameTheSpecialAttributeAndTheGem) {
    const auto axe = equip(kGoldAxe);
    EXPECT_EQ(axe->name, "Iron Axe");
    // Outside the shop an unidentified piece tells nothing; in the shop, as below, it shows its
    // base attributes too.
    EXPECT_EQ(axe->getPropertiesStr("\n"), "Not identified");
    // The base value 20 times 1.6 is 32. The gem's 12 is missing until the piece is identified.
    EXPECT_EQ(axe->equipData.getEffect(31), 32);
    EXPECT_EQ(axe->equipData.getEffect(19), std::nullopt);

    axe->inShop = true;
    EXPECT_EQ(axe->getPropertiesStr(";"), "Attack +32;\nNot identified");

    // The gem's attributes are refreshed once the piece counts as identified, and the description
    // is written last, so it includes them.
    axe->identifyComplete();
    axe->refreshGemProperties();
    axe->freshDesc();
    EXPECT_EQ(axe->name, "Truly Swift Iron Axe");
    EXPECT_EQ(axe->equipData.getEffect(31), 44);
    // The common value of 0.001 is too small to show and leaves no part in the text.
    EXPECT_EQ(axe->getPropertiesStr(";"),
              "Attack +32;Attack speed +8.0%;Nearby troops block 8% of blows;Gem: Attack +12;");
}

TEST_F(Equipment, PlainPiecesComeIdentifiedAndTwoGemsDifferOnOtherPlayers) {
    const auto ring =
        equip(R"({"item_type": 106, "look_id": 3, "level": 2, "color": 1, "gem": 701})");
    EXPECT_EQ(ring->state, State::Plain);
    EXPECT_EQ(ring->adType, EquipADType::None);
    // The player's own ring has gem 701 under key 23, while the static lookup for other players
    // gives 33.
    EXPECT_THAT(ring->equipData.gemAttrs, ElementsAre(Key(23)));
    EXPECT_THAT(ItemEquip::getGemEquipAttr(701), ElementsAre(Key(33)));
    EXPECT_THAT(ItemEquip::getGemEquipAttr(301), ElementsAre(Key(88)));

    // The ring is level 2 and the player level 4; at the player's own level it can go no further.
    EXPECT_TRUE(ring->canLevelUp());
    ring->setLevel(player->level);
    EXPECT_FALSE(ring->canLevelUp());
}

TEST_F(Equipment, TheLookDecidesTypeAndIcon) {
    const auto type = ItemTable::queryEquipADType;
    EXPECT_EQ(type(GlobalType::hero_undead, 101, 71), EquipADType::Explode);
    // A dash in the table falls back to the sword, whereas a missing row means no type at all.
    EXPECT_EQ(type(GlobalType::hero_orc, 102, 71), EquipADType::Sword) << "a dash";
    EXPECT_EQ(type(GlobalType::hero_orc, 103, 3), EquipADType::None) << "no row";

    // The name holds the race, the look in three digits, the type counted from 101, and a suffix.
    // Without a class it is the orc's, and a look without a suffix ends in the underscore.
    EXPECT_EQ(ItemEquip::getIconPath(101, 10, nullptr), "orc_010_0_enetgy");
    EXPECT_EQ(ItemEquip::getIconPath(103, 2, ClassType::hero_undead_none), "undead_002_2_mantel");
    EXPECT_EQ(ItemEquip::getIconPath(103, 5, nullptr), "orc_005_2_");
}

TEST_F(Equipment, ABorrowedLookCanBeGivenBack) {
    const auto axe = equip(R"({"item_type": 101, "look_id": 2, "level": 1,
        "transmogrification": {"t": 7, "template": {"suit_id": 5, "sub_id": 1}}})");
    EXPECT_EQ(axe->lookId, 77);
    EXPECT_EQ(axe->adType, EquipADType::Explode);
    EXPECT_EQ(axe->lookName, "Dawnbringer Hammer");

    axe->migrationRestore();
    // Giving the look back twice must change nothing more; it must not swap the borrowed look in
    // again.
    axe->migrationRestore();
    EXPECT_EQ(axe->lookId, 2);
    EXPECT_EQ(axe->adType, EquipADType::Sword);
    EXPECT_EQ(axe->iconImage->name, "orc_002_0_blade");
}

TEST_F(Equipment, FivePlayersCanAssistUntilTheWorkEnds) {
    const auto axe = equip(R"({"item_type": 101, "look_id": 2, "operate_assist": [1, 2, 3]})");
    // Three assistants add 0.05 each to 1.
    EXPECT_FLOAT_EQ(axe->getTimeScale(), 1.15f);
    // Player 2 is already helping and cannot do so twice.
    EXPECT_FALSE(axe->canAssist(2));

    axe->addAssistor(4);
    EXPECT_TRUE(axe->canAssist(5));
    axe->addAssistor(5);
    axe->setState(State::Decorating);
    // The fifth assistant has filled the list, so the sixth is refused.
    EXPECT_FALSE(axe->canAssist(6));

    axe->setState(State::DecorateDone);
    EXPECT_TRUE(axe->assistors.empty());
}

TEST_F(Equipment, ALegendPieceIsLockedUntilThePlayersDataArrive) {
    const auto ring = ItemLengendEquip::create(2, 7);
    EXPECT_EQ(ring->typeId, 106);
    EXPECT_TRUE(ring->isLock());
    EXPECT_FALSE(ring->canLevelUp());
    EXPECT_EQ(ring->equipData.getEffect(31), 43) << "unscaled, at the default level 10";

    ring->fromJson(json(R"({"equipped": 1, "info": {"level": 1, "gem": 801, "equip_grid": 6,
        "operate": {"state": 7, "grid": 2, "assist": [9]}}})"),
                   2, 7);
    // At level 1 the attribute is 19, and the gem adds 12. Before the data came it was 43, without
    // a gem.
    EXPECT_EQ(ring->equipData.getEffect(31), 19 + 12);
    EXPECT_TRUE(ring->canLevelUp());
    EXPECT_TRUE(ring->isInIdentifyPack());
    // The slot in the pack is the grid of the operation, not the equip_grid of 6.
    EXPECT_EQ(ring->posIndex, 2);
    EXPECT_EQ(player->identifyPack[2], ring);

    // An unknown part or suit still gives an item, only one without a name, so the result can be
    // used without a null check.
    EXPECT_EQ(ItemLengendEquip::create(2, 0)->name, "");
    EXPECT_EQ(ItemLengendEquip::create(99, 1)->name, "");
}

TEST_F(Equipment, ATroopEntersTheIdentifyPackOnlyWithASlot) {
    const auto troop = ItemUnitAttach::createItemUnitAttachByType(ClassType::pikeman_sting);
    EXPECT_EQ(troop->name, "Spearman");
    // TestItemHost answers classId % 10 + 1 for a troop's level.
    EXPECT_EQ(troop->level, 3);

    // Without an operation there is no slot, so the troop stays out of the pack.
    troop->parseJson(json(R"({"info": {"gem": 2101}})"), 22);
    EXPECT_TRUE(player->identifyPack.empty());

    troop->parseJson(json(R"({"info": {"operate": {"state": 6, "grid": 1}}})"), 19);
    EXPECT_EQ(player->identifyPack[1], troop);
    EXPECT_EQ(troop->name, "") << "there is no class 19";
}

TEST_F(Equipment, ComposeTemplatesShowOutlinesOrTabs) {
    const auto icon = [](int index) {
        return ItemUnknownEquip::createTemplateUnknownEquip(index)->iconImage;
    };
    EXPECT_EQ(icon(0), &image_et_weapon);
    EXPECT_EQ(icon(7), &image_ui_tab_heroarmor);
    EXPECT_EQ(icon(15), &image_orc_pants);
    EXPECT_EQ(icon(27), &image_ui_tab_heroring);
    // An index beyond the templates has no image, but the item itself is still made.
    EXPECT_EQ(icon(40), nullptr);

    const auto forging = ItemUnknownEquip::createUnknownEquipFromJson(json(R"({"info": {
        "produce": {"item_type": 102, "color": 3}, "consume": {"money": 5}, "operate": {"state": 12}}})"));
    // The name comes from what is produced, the cost from what is consumed, and the state from the
    // operation.
    EXPECT_EQ(forging->name, "Epic Helmet");
    EXPECT_EQ(forging->costCoin, 5);
    EXPECT_EQ(forging->state, State::Composing);
}

}  // namespace
}  // namespace vh::test
