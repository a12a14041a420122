#pragma once

namespace vh {

/// What an achievement counts. The configuration decides which of them exist.
enum class AchieveType {
    UnitsKilled = 1,
    HeroesKilled = 2,
    HeroLevel = 3,
    Medals = 4,
    TasksFinished = 5,
    MapsCleared = 6,
    CoinsGained = 7,
    EquipmentFound = 8,
    BlacksmithWorks = 9,
    SpellUpgrades = 10,
    PvpWins = 11,
    CoinsStolen = 12,
    Defences = 13,
    PvpRunCoins = 14,
    League = 15,
    SalaryHits = 16,
    PotionsUsed = 17,
    PurpleEquipmentFound = 18,
    BagGridsBought = 19,
    WorkSlotsBought = 20,
    Points = 21,
};

}  // namespace vh
