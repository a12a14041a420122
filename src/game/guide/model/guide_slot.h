#pragma once

namespace vh {

/// The tutorial's lessons. The numbers are stored with the account; those left out are retired.
enum class GuideSlot {
    CreateHero = 1,
    TutorialMap = 2,
    FirstFight = 3,
    FirstEnterMap = 5,
    UnlockUnitCamp = 7,
    FirstFinishMap = 8,
    Map2ToCamp = 9,
    CampPumpkin = 10,
    HeroSpells = 12,
    CampToPvp = 13,
    FirstPvp = 14,
    PvpToCamp = 15,
    Equip = 16,
    LostFight = 17,
    BuyMovePoints = 18,
    FirstTask = 19,
    TaskSpecialUnit = 20,
    Transfer = 21,
    HitEnemy = 22,
    Map2Footprints = 23,
    EnterPumpkin = 24,
    EnterBossRush = 25,
    EnterArena = 26,
    FirstInlay = 27,
    PetEquip = 29,
    PetMine = 30,
    SuperBomb = 31,
    WearEquip = 32,
    Healer = 33,
};

inline constexpr int kGuideSlotCount = 34;

/// How far a new player has come, for the server's statistics.
enum class GuideMilestone {
    FirstTutorialBattle = -2,
    LaterTutorialBattle = -1,
    LastTutorialBattle = 0,
    HeroChoice = 1,
    UnitUnlocked = 3,
    FirstMapFinished = 4,
    HeroSpells = 6,
    Equip = 7,
};

}  // namespace vh
