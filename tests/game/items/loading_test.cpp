/*
 * Reloads the configuration tables and reads them back through the shared ItemConfigs and
 * BattleConfigs. Some tests first write a replacement file through the fixture, which also drops
 * the cached file lookups, and then run ConfigsLoader::load() over the tables already in memory.
 * They check that a good replacement takes effect, that a broken one is reported by its path, and
 * that neither disturbs the other tables. The remaining tests go through the packaged data for the
 * classes, levels and ids that must be there.
 */
#include "config/battle_configs.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "engine/services/file_utils.h"
#include "game/items/items_fixture.h"
#include "game/items/tables/item_configs.h"
#include "game/items/tables/item_gem_config.h"
#include "game/items/tables/item_lengend_config.h"
#include "support/expected_error.h"
#include "util/file_cipher.h"

namespace vh::test {
namespace {

class Loading : public ItemsTest {
protected:
    /// As an update from the server does.
    std::string replaceFile(const std::string& name, const std::string& bytes) {
        // The write comes before the cache is cleared, so that the next load looks the name up
        // afresh and finds the new file instead of a path remembered from an earlier load.
        const std::string path = game.files().write(name, bytes);
        engine::FileUtils::instance().clearLookupCache();
        return path;
    }

    // A reference to the shared tables, so a test sees the result of a reload without fetching
    // them again.
    ItemConfigs& camp = ItemConfigs::sharedConfigs();
};

TEST_F(Loading, AnEncipheredUpdateReplacesItsTableAndNoListDoubles) {
    // Counted before the reload: a loader that appended to a list without emptying it first would
    // show a larger count afterwards.
    const auto salaries = camp.leagueSalaries.size();
    replaceFile("backgridprice.conf", FileCipher::encipher(R"({"2": 77, "0": 1, "121": 1})"));
    ConfigsLoader::load();

    // The keys count from 1 and the slots from 0, so "2" fills slot 1 with 77. "0" and "121" would
    // fall on slots -1 and 120, outside the 120 slots, and are dropped. Slot 0 stays 0 because the
    // file has no "1".
    ASSERT_EQ(camp.backpackGridPrices.size(), 120u);
    EXPECT_EQ(camp.backpackGridPrices[0], 0);
    EXPECT_EQ(camp.backpackGridPrices[1], 77);
    EXPECT_EQ(camp.leagueSalaries.size(), salaries);
    EXPECT_EQ(camp.getUnitOpenConfigs().size(), 39u);
    EXPECT_EQ(BattleConfigs::sharedConfigs().getSpellConfig(1000)->getLevelCount(), 10);
}

TEST_F(Loading, ABrokenFileEndsTheLoginWithItsPathAndTheRestStillLoads) {
    // These are an object without the expected content, no bytes at all, JSON cut short, and a
    // bare number where an object belongs.
    for (const char* bytes : {"{}", "", "{\"a\": ", "12345678"}) {
        SCOPED_TRACE(bytes);
        const ExpectedError guard("new_warconfig.conf");
        const std::string path = replaceFile("new_warconfig.conf", bytes);

        ConfigsLoader::load();

        // Reading the message also removes it, so a pass cannot succeed on the path left by the
        // pass before.
        EXPECT_EQ(blackboard().getAndRemoveValue<std::string>(MyProtocal::kMsgErr), path);
        // The broken table answers with null, while the heroes' top level shows that other tables
        // were still loaded.
        EXPECT_EQ(BattleConfigs::sharedConfigs().getClassConfig(ClassType::orge_none, 1), nullptr);
        EXPECT_EQ(camp.getHeroMaxLevel(), 50);
    }
}

TEST_F(Loading, ThePackageHasEveryClassSpellAndLevel) {
    const BattleConfigs& battle = BattleConfigs::sharedConfigs();
    // The loop takes references because the check of classType below compares addresses, which a
    // copy would fail.
    for (const ClassType& type : ClassType::values()) {
        if (!type.isCommonUnit() && !type.isMonster() && !type.isHero()) continue;

        SCOPED_TRACE(type.name());
        const ClassConfig* config = battle.getClassConfig(&type, 5);
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->classType, &type);
        if (!type.isCommonUnit()) continue;

        EXPECT_GT(config->hp, battle.getClassConfig(&type, 4)->hp);
        EXPECT_GT(camp.getRecruitConfig(&type)->getCoin(), 0);
        // The camp's table and the battle's table must agree on how many levels a unit has.
        EXPECT_EQ(camp.getUnitOpenConfig(&type)->getLevelCount(), battle.getClassMaxLevel(&type));
    }
    for (const auto& [id, spell] : battle.getAllSpellConfigs())
        EXPECT_GT(spell.getLevelCount(), 0) << id;

    // At level 1 the comparison also asks for the experience of level 0, so the lookup has to
    // accept 0.
    for (int level = 1; level <= 50; ++level) {
        EXPECT_GT(camp.getMaxHeroXp(level), camp.getMaxHeroXp(level - 1));
        EXPECT_NE(camp.getWallConfig(level), nullptr);
    }
}

TEST_F(Loading, ThePackageHasWhatTheLessonsCountOn) {
    Json::Value file;
    ConfigsLoader::loadFile("configs/formation.conf", file);
    std::set<int> levels;
    for (const Json::Value& formation : file["formations"])
        levels.insert(formation["level"].asInt());
    // The package may hold further levels; the set drops duplicates, and the check asks only that
    // none of these is absent.
    EXPECT_THAT(levels, testing::IsSupersetOf({4001, 4003, 5001, 5003, 10001, 10014, 12005, 12011,
                                               50001, 51002, 52003, 55001, 55003, 1177, 1181}));

    for (const ClassType* hero : ClassType::getHeroClassTypeArray()) {
        std::set<int> unlocks;
        for (const auto& unit : camp.getUnitOpenConfigs(hero->toUnitType())) {
            unlocks.insert(unit.getUnlockLevel());
        }
        EXPECT_THAT(unlocks, testing::IsSupersetOf({9, 10, 12}));
        EXPECT_TRUE(ItemLengendConfig::Instance().hasPart(hero, 5, 7));
    }
    for (const int id : {1001, 1101, 1201}) {
        const SpellConfig& spell = *BattleConfigs::sharedConfigs().getSpellConfig(id);
        EXPECT_TRUE(spell.isPositive());
        EXPECT_LE(spell.getLevelConfig(1).unlockLevel, 5);
    }
    for (const int gem : {301, 401, 2107, 2207, 2407}) {
        EXPECT_GT(ItemGemConfig::Instance().getTypeProperty(gem), 0);
    }
}

}  // namespace
}  // namespace vh::test
