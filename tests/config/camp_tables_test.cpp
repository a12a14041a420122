/*
 * Feeds short JSON texts to the camp's config records and tables and checks the numbers they
 * derive from them. The record tests go through read, which fills a record from text, while the
 * table and manager tests load their object directly. Absent members matter as much as present
 * ones here, because several getters tell a missing entry from a zero.
 */
#include <gmock/gmock.h>

#include "config/camp_records.h"
#include "config/configs_manager.h"
#include "config/global_type.h"
#include "config/item_equip_attr_config.h"
#include "config/unit_records.h"
#include "config/upgrade_costs.h"
#include "support/json_text.h"
#include "util/json_util.h"
#include "util/math_utils.h"

namespace vh {
namespace {

using test::json;
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::Pair;

// The second parameter lets a record whose constructor needs an argument be passed in ready made,
// such as UnitOpenConfig(21). Without it a default-constructed record is filled.
template <class Record>
Record read(std::string_view text, Record record = {}) {
    record.fromJson(json(text));
    return record;
}

TEST(Price, ArithmeticCoversEveryAmount) {
    Price cost =
        read<UnitRecruitConfig>(R"({"armsID": 21, "cost": 300, "time": 60, "popu": 2})").getCost();
    cost.totalZeus = 4;

    // The factor reaches time, popu and totalZeus too: coin is 300 * 3 + 1 = 901 and totalZeus is
    // 4 * 3 = 12.
    const Price total = cost.multiply(3).add(Price(1, 7));
    EXPECT_EQ(total.getCoin(), 901);
    EXPECT_EQ(total.getZeus(), 7);
    EXPECT_EQ(total.getTime(), 180);
    EXPECT_EQ(total.getPopu(), 6);
    EXPECT_EQ(total.totalZeus, 12);

    Price zeusOnly(0, 50);
    zeusOnly.set(GlobalType::medal, 3);
    // Medals do not count against onlyCostZeus, but a nonzero totalZeus does.
    EXPECT_TRUE(zeusOnly.onlyCostZeus());
    zeusOnly.totalZeus = 50;
    EXPECT_FALSE(zeusOnly.onlyCostZeus());
}

TEST(CampRecords, UnitLevelsAreReadByNumberAndGapsAreZero) {
    const auto path =
        read(R"({"levels": {"1": {"upgrade_hero_lv": 9, "upgrade_silver": 50}, "5": {}}})",
             UnitOpenConfig(21));
    EXPECT_EQ(path.getUnlockLevel(), 9);
    // The entry under key 1 reports level 2. A gap between keys and a negative index both give
    // null, not a neighbouring level.
    EXPECT_EQ(path.getLevelConfig(1)->getLevel(), 2);
    EXPECT_EQ(path.getLevelConfig(2), nullptr);
    EXPECT_EQ(path.getLevelConfig(-1), nullptr);

    EXPECT_EQ(read("{}", UnitOpenConfig(21)).getUnlockCoin(), 0);
}

TEST(CampRecords, TheThreeBoxOfferIsValuedAgainstSingles) {
    // The box is returned by value, which matters because the record it is taken from is a
    // temporary.
    const auto offer = [](int price) {
        const std::string text = std::to_string(price);
        return read<ShopBoxConfig>(R"({"zeus": {"1": {"price": 100},
            "2": {"count": 9, "step": 5, "price": )" +
                                   text + "}}}")
            .boxes.at(2);
    };
    // Three singles cost 3 * 100 = 300, and 300 / 250 gives 120 percent. The count is 3 although
    // the text says 9, and getPrice(3) adds two steps to the base: 250 + 2 * 5 = 260.
    EXPECT_EQ(offer(250).valuePercent, 120);
    EXPECT_EQ(offer(250).count, 3);
    EXPECT_EQ(offer(250).getPrice(3), 260);
    // A price of 0 cannot be a divisor, so the value falls back to 100 percent.
    EXPECT_EQ(offer(0).valuePercent, 100);
}

TEST(CampRecords, ASalaryTellsNoBonusFromNoRandomGems) {
    EXPECT_EQ(read<MedalSalaryConfig>("{}").getRandomGemNum(), 0);

    const auto salary = read<MedalSalaryConfig>(R"({"bonus": {"fixed": [{"t0": 3, "t2": 5}]}})");
    // Here -1 says that a bonus exists but names no random gems, while 0 above says that there is
    // no bonus. The absent t1 becomes -1 as well.
    EXPECT_EQ(salary.getRandomGemNum(), -1);
    EXPECT_THAT(salary.getBonus(), ElementsAre(AccumItemData{3, -1, 5}));
}

TEST(EquipTables, AttributesScaleByLevelAndColor) {
    ItemEquipAttrConfig config;
    config.loadConfig(json(R"({"color": {"2": {"fix_value": 1.5}, "3": {}}, "attrs": {
        "common": {"7": {"level_lower": 1, "value_step": 0.1, "40_50_fix": 2}},
        "special": {"19": {"value_gold": 8, "value_purple": 12}}}})"));
    const auto scaled = [&](int level, int color) {
        // Attribute 55 is in neither table and drops out of the results below.
        return config.createEquipAttr({{7, 10}, {19, 99}, {55, 1}}, {}, level, color);
    };

    // Base 10 * colour factor 1.5 * (1 + 10 levels * 0.1) = 30. Attribute 19 has no value for
    // colour 2 and is left out.
    EXPECT_THAT(scaled(11, 2), ElementsAre(Pair(7, FloatEq(30))));
    // The five levels above 40 count double through 40_50_fix: 15 * (1 + 39 * 0.1 + 5 * 0.2) =
    // 88.5.
    EXPECT_THAT(scaled(45, 2), ElementsAre(Pair(7, FloatEq(88.5f))));
    // Colour 3 has an empty entry, which means a factor of 1. Attribute 19 ignores its base of 99
    // and takes value_gold for colour 3 and value_purple for colour 4.
    EXPECT_THAT(scaled(1, 3), ElementsAre(Pair(7, 10), Pair(19, 8)));
    EXPECT_THAT(scaled(1, 4), ElementsAre(Pair(7, 0), Pair(19, 12))) << "a colour without a factor";
    EXPECT_THAT(scaled(0, 2), IsEmpty());
    EXPECT_THAT(scaled(51, 2), IsEmpty());
    // The second map is added after scaling, so 7 becomes 10 + 1, and attribute 0 gets through
    // although no table lists it.
    EXPECT_THAT(config.createEquipAttr({{7, 10}}, {{7, 1}, {0, 2}}, 1, 3),
                ElementsAre(Pair(0, 2), Pair(7, 11)));
}

TEST(EquipTables, UpgradeCostsSumThePositiveAmountsBelowTheTarget) {
    const auto steps = UpgradeSteps::fromJson(json(R"({"4": {"silver": 1000},
        "5": {"silver": 1, "zeus": -1}, "7": {"silver": 10, "chip": 2}, "8": {"silver": 100}})"));

    // The range includes 5 and excludes 8. Level 6 is missing and adds nothing, the zeus of -1 is
    // skipped, and silver is 1 + 10 = 11.
    EXPECT_EQ(steps.sum(5, 8), (LengendUpgradeConfig{.chip = 2, .silver = 11}));
    EXPECT_EQ(steps.sum(8, 8), LengendUpgradeConfig());
}

TEST(ConfigsManager, LooksComeFromTheGroupsBand) {
    ConfigsManager manager;
    manager.loadEquipLookIDMap(json(R"({"101": ["30", "32", "41"]})"));

    // Band 3 holds the looks 30 to 39, so 41 is out of reach. A listed look is kept, the unlisted
    // 35 becomes 30, and the unknown group 107 gives 0.
    EXPECT_EQ(manager.getLookID(101, 3, 32), 32);
    EXPECT_EQ(manager.getLookID(101, 3, 35), 30);
    EXPECT_EQ(manager.getLookID(107, 3, 32), 0);
    // A look of -1 asks for a random one. Band 6 has no looks in this group, so the result is 6 *
    // 10.
    EXPECT_EQ(manager.getLookID(101, 6, -1), 60);

    SystemRandom::setSource([] { return 0; });
    EXPECT_EQ(manager.getLookID(101, 3, -1), 30);
    // Even the largest random number must land on the band's last look, not past it.
    SystemRandom::setSource([] { return INT32_MAX; });
    EXPECT_EQ(manager.getLookID(101, 3, -1), 32);
    // The source is static and would otherwise stay in force for later tests.
    SystemRandom::setSource(nullptr);
}

TEST(ConfigsManager, AnUnknownFormationGivesTheLowestId) {
    ConfigsManager manager;
    EXPECT_EQ(manager.getBattleLayoutByformationId(1), nullptr);

    // The manager never looks into a layout, so any distinct addresses will do.
    std::array<char, 11> marks{};
    // The aliasing constructor with an empty owner makes a pointer that owns nothing, so no layout
    // is ever deleted. Comparing two such pointers compares addresses, which identifies the
    // member.
    const auto layoutOf = [&marks](int member) {
        return std::shared_ptr<BattleLayout>(std::shared_ptr<void>(),
                                             reinterpret_cast<BattleLayout*>(&marks.at(member)));
    };
    manager.loadTestLayout(json(R"({"formations": {"2": {"id": 20, "level": 7},
        "10": {"id": 20, "level": 7}, "3": {"id": 5, "level": 1}, "4": {"id": 9, "level": 7}}})"),
                           [&](int member, const Json::Value&) { return layoutOf(member); });

    EXPECT_EQ(manager.getBattleLayoutByformationId(20), layoutOf(10))
        << "\"10\" is read before \"2\"";
    // Id 77 is unknown and falls back to id 5, the lowest. An unknown level has no such fallback
    // and gives null.
    EXPECT_EQ(manager.getBattleLayoutByformationId(77), layoutOf(3));
    // Ids 20 and 9 share level 7, and the lower one wins. The id list below is sorted and names 20
    // once, although two members carry it.
    EXPECT_EQ(manager.getBattleLayoutByformationLevel(7), layoutOf(4));
    EXPECT_EQ(manager.getBattleLayoutByformationLevel(8), nullptr);
    EXPECT_THAT(manager.getBattleLayoutIDsByformationLevel(7), ElementsAre(9, 20));
}

}  // namespace
}  // namespace vh
