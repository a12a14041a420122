#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "assets/looks/pumpkin_config.h"
#include "config/camp_records.h"
#include "config/class_type.h"
#include "config/global_type.h"
#include "config/unit_records.h"
#include "game/items/tables/equip_price_tables.h"

namespace vh {

/// A price that rises with the player's level: `base` + (level - 1) x `add`.
struct used_item_price {
    float add = 0;
    int32_t base = 0;
};

struct CDPricePair {
    /// How long the item works, in seconds; for some items, how much it gives.
    int32_t cd = 0;
    int32_t price = 0;
};

/// One thing that a box may hold: a reward's kind, id and count, and its weight in the draw.
struct BoxItemProbCfg {
    int32_t t0 = 0;
    int32_t t1 = 0;
    int32_t value = 1;
    float odd = 0;
};

/// The share of the daily salary that has built up after `seconds`.
struct salary_ratio {
    int32_t seconds = 0;
    float ratio = 0;
};

/// One step of raising a limit: its price and what it adds.
struct CapacityStep {
    int32_t cost = 0;
    int32_t value = 0;
};

/// The parameters of the price of moving a look onto another piece.
struct MigrationParams {
    std::array<double, 3> equipMaterial{};
    std::array<double, 3> equipSilver{};
    double suitMaterial = 0;
    double suitSilver = 0;
};

struct CoinPack {
    float zeus;
    float coins;
};

/// The camp's economy: levels, unlocks, recruiting, prices, exchange rates, salaries and boxes.
/// Every login replaces the content, so a pointer into it must not be kept beyond a screen.
class ItemConfigs {
public:
    static constexpr int kBackpackGridCount = 120;

    // Each player who helps with the blacksmith's work speeds it up by a step.
    static constexpr float assistTimeStep = 0.05f;
    static constexpr int maxAssistors = 5;

    /// The coins that zeus buy, cheapest pack first. They outlast `reset`.
    static inline std::array<CoinPack, 4> zeusToCoin = {
        {{1, 5000}, {8, 20000}, {10, 50000}, {12, 100000}}};

    static ItemConfigs& sharedConfigs();

    /// Reads the "camp" object, and with it the exchange rates and the upgrade costs.
    void loadConfig(const Json::Value& camp);
    void loadBackpackGridPrice(const Json::Value& document);
    void reset();

    // The zeus that an amount is worth, rounded up.
    static int convertToZeus(int coins);
    static int materialNormalToZeus(int chips);
    static int materialCoreToZeus(int count);
    static int soldierSoulToZeus(int count);
    static int spellSoulToZeus(int count);
    static int petSkillToZeus(int count);
    static int convertToCoin(int zeus);

    // The camp. Each lookup gives null or 0 for what is not configured.
    int getHeroMaxLevel() const;
    int getMaxHeroXp(int level) const;
    const CampLeveConfig* getCampLevelConfig(int level) const;
    const CampWallLeveConfig* getWallConfig(int level) const;
    // What that many raises of a limit add to it.
    int getExtraCoinCapacity(int raises) const;
    int getExtraPopulation(int raises) const;
    /// Without a price there is no such slot: it must not be offered for nothing.
    const EquipIdentityGridConfig* getEquipIdentityGridConfig(int index) const;
    const std::vector<MedalSalaryConfig>& getMedalSalaryConfigs(int rank) const;

    const PumpkinConfig& getPumpkinConfig() const { return pumpkinConfig_; }
    const ItemPriceConfig& getItemPriceConfig() const { return itemPriceConfig_; }
    const ItemRecycleConfig& getItemRecycleConfig() const { return itemRecycleConfig_; }
    const ItemComposeEquipConfig& getItemComposeEquipConfig() const { return composeEquipConfig_; }

    // Troops. A null `heroType` is the player's race.
    const UnitOpenConfig* getUnitOpenConfig(const ClassType* unit,
                                            const GlobalType* heroType = nullptr) const;
    const std::vector<UnitOpenConfig>& getUnitOpenConfigs(
        const GlobalType* heroType = nullptr) const;
    const UnitRecruitConfig* getRecruitConfig(const ClassType* unit) const;
    /// The class that the player's army has of the same family; -1 for a base class.
    static int getLowlevelUnit(int classId);
    static std::string getName(const ClassType* unit);

    // Prices.
    int getPVPNeedCoin() const;
    static bool isItemZeusPrice(int typeId);
    int getUsedItemPrice(int typeId) const;
    /// 1 for an unknown item.
    int getBattleItemPrice(int id) const;

    /// The zeus price of the bundle of exactly that many chips, or 0.
    int getMaterialPrice(int chips) const;
    /// Core materials are not sold in bundles.
    static int getMaterialCorePrice(int /*count*/) { return 0; }
    /// The bundles that make up at least `chips`. Without any, the login ends with an error.
    ChipPrice getMaterialZeusLowerByCount(int chips) const;
    /// The chips in `count` bundles of that price. Without such a bundle: -1, and the same error.
    int getMaterialByZeus(int zeus, int count) const;

    static int getGemItemPrice(int typeId);
    static float getGemItemProperty(int typeId);
    static float getGemItemPropertyEx(int typeId);

    /// Item type id to count. Rewards that are no items share the key -1.
    std::map<int, int> getTreasureBoxItems(int boxId) const;

    // The tables themselves, for the features that know what their numbers mean.

    EnumMap<GlobalType, std::vector<UnitOpenConfig>> unitOpenConfigs;
    EnumMap<ClassType, UnitRecruitConfig> recruitConfigs;
    std::vector<ArmsStengthenConfig> armsStrengthen;
    int32_t transferSilver = 0;

    std::vector<int32_t> heroXpList;
    std::map<int, CampLeveConfig> campLevels;
    std::map<int, CampWallLeveConfig> wallLevels;
    std::map<int, CapacityStep> populationMaxEx;
    std::map<int, CapacityStep> silverMaxEx;

    std::vector<EquipIdentityGridConfig> identifyGridPrices;
    std::map<int, int32_t> spellGridPrices;
    /// Index 0 is the bag's first slot.
    std::vector<int32_t> backpackGridPrices;
    /// The first of the three work queues is free.
    std::array<int32_t, 3> openQueueZeus{};

    // By item type id.
    std::map<int, used_item_price> toolPrices;
    std::map<int, CDPricePair> itemCdPrices;
    std::map<int, int32_t> cannonAttack;
    std::map<int, int32_t> summonBossCooldowns;
    std::map<int, int32_t> summonBossIds;
    std::map<int, std::vector<int32_t>> summonBossFormations;
    std::map<int, int32_t> levelBoxUnlockLevels;
    std::map<int, std::vector<BoxItemProbCfg>> boxContents;
    std::map<int, int32_t> battleConsumePrices;
    int32_t mapHideCooldown = 0;

    /// Chips in a bundle to its price in zeus.
    std::map<int, int32_t> chipBundles;
    ShopBoxConfig shopBox;
    int32_t shopRefreshPrice = 0;
    int32_t shopRefreshAdd = 0;

    std::map<int, std::vector<MedalSalaryConfig>> medalSalaries;
    std::vector<MedalSalaryConfig> leagueSalaries;
    std::vector<MedalSalaryConfig> bossRushSalaries;
    /// Longest wait first.
    std::vector<salary_ratio> salaryRatios;

    /// The normal ones hold between pieces of the same attack or defence type.
    MigrationParams normalMigrationParams;
    MigrationParams advancedMigrationParams;
    int32_t suitReplaceZeus = 0;
    float equipResetReturnRate = 0;

    int32_t pvpSilver = 0;
    int32_t pvpCostRatio = 0;
    std::vector<float> pvpCostRatios2;
    int32_t pvpPlayTimesBuy = 0;
    int32_t pvpPlayTimesBuyCost = 0;
    int32_t continueFightPrice = 1;
    float continueFightRatio = 2.0f;
    float buySoldierInBattleAdj = 0;

    /// The price of founding a league.
    int32_t coalitionSilver = 0;
    float worldChatCooldown = 0;

private:
    void loadTroops(const Json::Value& camp);
    void loadCamp(const Json::Value& camp);
    void loadSalaries(const Json::Value& camp);
    void loadEquipment(const Json::Value& camp);
    void loadPrices(const Json::Value& camp);
    void loadOtherNumbers(const Json::Value& other);
    void loadOtherItems(const Json::Value& other);
    void loadBoxes(const Json::Value& box);
    void loadToolPrices(const Json::Value& section, const char* addKey, const char* baseKey);

    PumpkinConfig pumpkinConfig_;
    ItemPriceConfig itemPriceConfig_;
    ItemRecycleConfig itemRecycleConfig_;
    ItemComposeEquipConfig composeEquipConfig_;
};

}  // namespace vh
