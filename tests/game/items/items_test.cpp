/*
 * Tests how items come into being and what they show: bag items from the factory, gems, rewards,
 * shop goods, chests and the texts of spells. The first cases feed small JSON objects and check
 * the fields of the result, including input that must be refused. The last ones walk through the
 * real tables, so that an entry without a name, a description or an icon comes to light. Gem
 * values are held in a singleton, and a test that loads its own replaces the whole table.
 */
#include <regex>

#include "assets/loading/resource_loader.h"
#include "assets/sprites/resource_data_helper.h"
#include "config/battle_configs.h"
#include "engine/sprites/sprite.h"
#include "game/items/equipment/item_unit_attach.h"
#include "game/items/equipment/item_unknown_equip.h"
#include "game/items/items_fixture.h"
#include "game/items/kinds/item_gem.h"
#include "game/items/kinds/item_treasure.h"
#include "game/items/spell_texts.h"
#include "game/items/tables/item_gem_config.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

using Items = ItemsTest;

// The type is written over whatever the object holds, so one object can serve for many types. A
// null value turns into an object at that assignment.
ItemPtr bagItem(int typeId, Json::Value item = {}) {
    item["item_type"] = typeId;
    return ItemBase::createItemFromJson("g", item);
}

TEST_F(Items, TheFactoryLeavesOutTheEndsOfTheRanges) {
    // These ids lie just outside the valid ranges or at their excluded ends: 100 and 107, for
    // example, enclose 101 to 106.
    for (const int id :
         {0, 100, 107, 200, 227, 1500, 1700, 1799, 1800, 1899, 1900, 1908, 1949, 1951}) {
        EXPECT_EQ(bagItem(id), nullptr) << id;
    }

    // Here the fields have the wrong JSON type. An item must still be made, with defaults in their
    // place: the count "many" becomes 1.
    const auto wrong =
        json(R"({"count": "many", "level": [], "attrs": 3, "content": {}, "operate_assist": 1})");
    for (const int id : {101, 201, 301, 1501, 1701, 1801, 1901, 9997, 9998}) {
        const ItemPtr item = bagItem(id, wrong);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->typeId, id);
        EXPECT_EQ(item->guid, "g");
        EXPECT_EQ(item->count, 1);
    }
    // An array at the top level is refused with null and must not throw.
    EXPECT_EQ(ItemBase::createItemFromJson("g", json("[101]")), nullptr);
}

TEST_F(Items, CountsAndTextsComeFromTheObjectAndTheTables) {
    // Type 1901 takes num as its count, but count wins when both are given. Type 1902 ignores num
    // and stays at 1.
    EXPECT_EQ(bagItem(1901, json(R"({"num": 5})"))->count, 5);
    EXPECT_EQ(bagItem(1901, json(R"({"num": 5, "count": 7})"))->count, 7);
    EXPECT_EQ(bagItem(1902, json(R"({"num": 5})"))->count, 1);
    // Made from the type alone, an item has a count of 0, not the 1 of a bag item.
    EXPECT_EQ(ItemBase::createGemLikeItemByTypeID(1902)->count, 0);

    EXPECT_EQ(bagItem(201)->desc, "Restores 40% of the hero's health in battle.");
    EXPECT_EQ(bagItem(1705)->name, "Level 25 Gift");
    // Several treasures share an icon, so the number in its name need not be the item's own.
    EXPECT_EQ(bagItem(1575)->iconName, "treasure_item_1520");
    // The last group starts with 0 or 1, which keeps that number below 0x20000000.
    EXPECT_TRUE(std::regex_match(ItemBase::createGemLikeItemByTypeID(201)->guid,
                                 std::regex("FFFFFFFF--[0-9A-F]{8}-[01][0-9A-F]{7}")));
}

TEST_F(Items, AGemRoundsItsValueByFamily) {
    ItemGemConfig::Instance().loadConfig(json(R"({"gem_type": {"301": {"property_id": 1.5},
        "401": {"property_id": 2.001}, "701": {"property_id": 2.001},
        "2309": {"property_id": 8.9, "property_id_ex": 3.9}}})"));
    // The same fraction goes different ways: 1.5 becomes 1 for gem 301 and 2.001 becomes 2 for
    // 401, but 2.001 is rounded up to 3 for 701.
    for (const auto& [id, shown] : {std::pair{301, 1}, {401, 2}, {701, 3}}) {
        EXPECT_EQ(ItemGem::createItemGemByTypeID(id)->getCanChangedValue().at(0).intValue, shown)
            << id;
    }

    const auto badge = ItemGem::createItemGemFromJson(
        json(R"({"item_type": 2309, "operate_state": 4, "operate_stuff": 2306})"));
    // The second value comes from property_id_ex, and 3.9 is cut to 3.
    EXPECT_EQ(badge->getCanChangedValue().at(1).intValue, 3);
    EXPECT_EQ(badge->color, item_color::kPurple);
    EXPECT_EQ(badge->iconName, "gem_item_2305");
    EXPECT_EQ(badge->stuffCount, 8);
}

TEST_F(Items, AGemThatAnUpdateLeavesOutIsNoLongerKnown) {
    ItemGemConfig& gems = ItemGemConfig::Instance();
    gems.loadConfig(
        json(R"({"gem_type": {"301": {"property_id": 1.5}, "401": {"property_id": 2}}})"));
    // A second load replaces the table and does not merge with it, so gem 301 is gone and reads as
    // 0.
    gems.loadConfig(json(R"({"gem_type": {"401": {"property_id": 3}}})"));
    EXPECT_EQ(gems.getGemTypes().size(), 1);
    EXPECT_EQ(gems.getTypeProperty(301), 0.0f);
    EXPECT_EQ(gems.getTypeProperty(401), 3.0f);
}

TEST_F(Items, RewardObjectsAndTriplesKnowDifferentCurrencies) {
    constexpr int kNothing = 0;
    // One reward in its two forms, with the type id expected from each; kNothing means that the
    // form is refused. The count applies to whichever form gives an item.
    struct Case {
        const char* object;
        AccumItemData triple;
        int fromObject;
        int fromTriple;
        int count;
    };
    // The two forms differ on purpose in some rows: currency 2 is known only as a triple and 21
    // only as an object. Type 205 is held to 20 out of 50, and a triple of type 8 gives one item
    // although its last number is 0.
    for (const Case& c : std::vector<Case>{
             {R"({"type": 0, "item_type": 205, "num": 50})", {0, 205, 50}, 205, 205, 20},
             {R"({"type": 1, "spell_id": 1401, "num": 3})", {1, 1401, 3}, 1401, 1401, 3},
             {R"({"type": 3, "money_type": 1, "num": 5})", {3, 1, 5}, 9997, 9997, 5},
             {R"({"type": 3, "money_type": 2, "num": 5})", {3, 2, 5}, kNothing, 1902, 5},
             {R"({"type": 3, "money_type": 21, "num": 8})", {3, 21, 8}, 9995, kNothing, 8},
             {R"({"type": 3, "money_type": 12, "num": 8})", {3, 12, 8}, 9994, 9994, 8},
             {R"({"type": 6, "id": 19, "num": 4})", {6, 19, 4}, 9992, 9992, 4},
             {R"({"type": 7, "suit_id": 1, "sub_id": 3})", {7, 1, 3}, 103, 103, 1},
             {R"({"type": 7, "suit_id": 1})", {7, 1, 8}, kNothing, kNothing, 0},
             {R"({"type": 8})", {8, 77, 0}, kNothing, 9999, 1},
             {R"({"type": 10, "item_type": 1940})", {10, 1940, 1}, kNothing, kNothing, 0},
             {R"({"type": 11, "suit_id": 9, "sub_id": 4})", {11, 3, 4}, 1951, 1951, 1},
             {R"({"item_type": 201})", {12, 201, 1}, kNothing, kNothing, 0},
         }) {
        SCOPED_TRACE(c.object);
        const ItemPtr item = ItemTreasure::getTreasureItemFromJson(json(c.object));
        EXPECT_EQ(item ? item->typeId : kNothing, c.fromObject);
        // With no item the expected count is compared with itself, so only the type check above
        // speaks for a refused reward.
        EXPECT_EQ(item ? item->count : c.count, c.count);

        const ItemList items = ItemTreasure::getItemBaseVecFromT0T1T2({c.triple});
        EXPECT_EQ(items.empty() ? kNothing : items[0]->typeId, c.fromTriple);
        EXPECT_EQ(items.empty() ? c.count : items[0]->count, c.count);
    }
}

TEST_F(Items, AShopListCarriesPricesAndChestsNest) {
    // The entry of the unknown type 99 is left out, so three entries give two goods. The true at
    // the end marks them as shop goods.
    const ItemList goods = ItemTreasure::getTreasureItemsFromJson(json(R"([{"type": 99},
        {"type": 4, "item_type": 401, "num": 3, "index": 2, "price": {"v": 9, "use_zeus": 1, "level": 6}},
        {"type": 5, "item_type": 1502, "content": [{"type": 7, "suit_id": 2, "sub_id": 1}]}])"),
                                                                  true);
    ASSERT_EQ(goods.size(), 2u);

    const ItemBase& gem = *goods[0];
    // In the shop, num becomes the stock, while the price object gives the price, the currency and
    // the level.
    EXPECT_EQ(std::tuple(gem.shopIndex, gem.shopPrice, gem.shopStock, gem.shopLevel),
              std::tuple(2, 9, 3, 6));
    EXPECT_TRUE(gem.inShop && gem.shopUseZeus && gem.shopPriceByLevel);

    // The cast to a reference throws if the goods are not a chest, and at(0) does so if the chest
    // is empty, so the test fails there and does not read on.
    const ItemPtr piece = dynamic_cast<ItemTreasure&>(*goods[1]).contents.at(0);
    // Being in the shop applies to the chest, not to what lies in it.
    EXPECT_FALSE(piece->inShop);
    EXPECT_EQ(piece->level, 10);
    EXPECT_EQ(ItemTreasure::getTreasueItemTypeByItem(piece.get()), RewardKind::LegendPiece);
}

TEST_F(Items, ASpellsDescriptionAnnouncesTheNextLevel) {
    // This spell takes 20% less damage at level 1 and 3% less for each further level, so level 10
    // gives 20 + 9 * 3 = 47. That is the last level, so its text announces no next one.
    const SpellTexts stand(1107);
    EXPECT_EQ(stand.getDetailDescribe(1, false),
              "Below 30%(next: 30%) health, takes 20%(next: 23%) less damage.");
    EXPECT_EQ(stand.getDetailDescribe(10, false), "Below 30% health, takes 47% less damage.");
    // The first value is the 23 that grows with the level; the 30% that stays the same is not
    // counted as changing.
    EXPECT_EQ(stand.getCanChangedValue(2, false).at(0).floatValue, 23);
    // As a scroll, which the true stands for, a spell has no level to raise and so no changing
    // values. Below, the same flag puts Scroll in place of the mana.
    EXPECT_TRUE(stand.getCanChangedValue(2, true).empty());

    EXPECT_EQ(SpellTexts(1000).getCommonDescribe(1, false), "Active Cooldown 8s Mana 20");
    EXPECT_EQ(SpellTexts(1000).getCommonDescribe(1, true), "Active Cooldown 8s Scroll");
    EXPECT_EQ(
        SpellTexts(1597).getDetailDescribe(1, true),
        "Raises stone guards for 10 seconds. Each has 90 attack, 30 defence and 1000 health.");
    EXPECT_EQ(SpellTexts(1009).getDetailDescribe(1, false), "");

    // A missing text or a pattern that does not suit its values logs an error.
    for (const auto& [id, spell] : BattleConfigs::sharedConfigs().getAllSpellConfigs()) {
        const SpellTexts texts(&spell);
        EXPECT_NE(texts.getName(), "");
        // A percent sign followed by d or 0 would be a placeholder that was never filled in.
        EXPECT_THAT(texts.getDetailDescribe(1, false),
                    testing::Not(testing::ContainsRegex("%[d0]")));
        // Called just for the error it may log, so the result is dropped.
        texts.getCanChangedValue(1, false);
    }
}

// Collects samples for the tests of texts and icons. It needs the tables loaded and a host
// installed, as ItemsTest does, and its ids must be ones the factory accepts, because the caller
// uses the items without a null check.
ItemList oneOfEveryKind() {
    ItemList items;
    for (const auto& [first, last] : {std::pair{201, 226},
                                      {1629, 1635},
                                      {1701, 1701},
                                      {1801, 1804},
                                      {1901, 1907},
                                      {9997, 9998}}) {
        for (int id = first; id <= last; ++id) items.push_back(bagItem(id));
    }
    for (const auto& [id, gem] : ItemGemConfig::Instance().getGemTypes()) {
        // Takes the first gem of a family, such as 301 or 401, and passes over 302.
        if (id % 100 == 1) items.push_back(bagItem(id));
    }
    for (int index = 0; index < 30; index += 3) {
        items.push_back(ItemUnknownEquip::createTemplateUnknownEquip(index));
    }

    std::vector<AccumItemData> rewards = {{2, 0, 3}, {6, 62, 1}, {11, 1, 1}};
    for (int spell = 1401; spell <= 1406; ++spell) rewards.push_back({1, spell, 1});
    // Runs through five suits of seven parts, both counted from 1: piece 8 is suit 2, part 2.
    for (int piece = 0; piece < 35; ++piece) rewards.push_back({7, piece / 7 + 1, piece % 7 + 1});
    for (const ItemPtr& item : ItemTreasure::getItemBaseVecFromT0T1T2(rewards))
        items.push_back(item);
    return items;
}

TEST_F(Items, EveryKindHasItsTextsAndItsIconInThePackage) {
    ResourceLoader::sharedLoader()->loadGroup("common");
    engine::Node* stage = game.showEmptyScene();

    ItemList items = oneOfEveryKind();
    for (const ItemPtr& item : items) {
        EXPECT_NE(item->name, "") << item->typeId;
        // Types above 9000 may go without a description, but not without a name.
        EXPECT_TRUE(!item->desc.empty() || item->typeId > 9000) << item->typeId;
    }
    // These currencies have no name, so they join the list after the text checks and are only
    // drawn.
    for (const ItemPtr& nameless : ItemTreasure::getTreasureItemsFromJson(json(R"([
             {"type": 3, "money_type": 4}, {"type": 3, "money_type": 11}, {"type": 3, "money_type": 21}])"))) {
        items.push_back(nameless);
    }

    for (int i = 0; i < std::ssize(items); ++i) {
        engine::Sprite* icon =
            ResourceDataHelper::createSpirte(items[i]->iconImage, nullptr, 64, 64);
        // Fifteen icons to a row, in whole-number arithmetic: item 16 lands in the second column
        // of the second row, at 122 and 530.
        icon->setPosition({50.0f + i % 15 * 72, 600.0f - i / 15 * 70});
        stage->addChild(icon);
    }
    game.screenshot("items/all_kinds");
}

TEST_F(Items, EveryLookAndAttributeHasItsTextsAndItsIcon) {
    for (const ClassType* hero : ClassType::getHeroClassTypeArray()) {
        for (int type = item_id::kWeapon; type <= item_id::kLastArmor; ++type) {
            for (int look = 1; look < 80; ++look) {
                // Asked without a hero, the table tells whether a look exists for the type. Look 1
                // is tried in any case, so no type goes untested.
                const bool exists =
                    ItemTable::queryEquipADType(nullptr, type, look) != EquipADType::None;
                if (!exists && look != 1) continue;

                // Neither result is kept; the two calls are there to run the lookups of text and
                // image for this look.
                ItemBase::getItemName(type, look, 0, 0, hero);
                ResourceDataHelper::createSpirte(ItemBase::getImageData(type, look, hero));
            }
        }
    }
    for (int attr = 0; attr <= attr_id::kLast; ++attr) {
        // The 42 has to turn up in the text, which shows that the attribute has a pattern and that
        // its value was put in.
        EXPECT_THAT(EquipData::describe({{attr, 42.0f}}, attr, ""), testing::HasSubstr("42"))
            << attr;
        // Attributes also give a piece part of its name, so a purple ring is named with each of
        // them in turn.
        ItemBase::getItemName(item_id::kRing, 1, attr, item_color::kPurple);
    }
    for (const ClassType* unit : ClassType::getUnitClassTypeArray()) {
        EXPECT_NE(ItemUnitAttach::createItemUnitAttachByType(unit)->desc, "");
    }
}

}  // namespace
}  // namespace vh::test
