#pragma once

namespace vh {

/// The kinds of map mission. Each group says which two numbers its events carry.
enum class MapTaskType {
    // (object type, object id): an object other than a creep has come into sight.
    FindObject = 0,
    FindObjectsOfType = 1,

    // (object type, object id): the hero has stopped at an object.
    VisitObject = 11,
    VisitObjectsOfType = 12,
    VisitRepeatedly = 25,

    // (losses, 0), after a fight.
    HeroLosses = 2,
    UnitLosses = 3,
    BossFightLosses = 27,

    // (item type, class id or spell id, uses).
    UseItemSparingly = 4,
    AvoidUnits = 5,
    AvoidSpells = 6,
    AvoidItems = 24,
    UseItem = 26,

    // (1, 0).
    KillHeroes = 7,
    KillCreeps = 8,
    BackToCamp = 18,
    FinishMap = 28,
    WinTaskFight = 29,

    // (0, 1), after a boss fight.
    KillBoss = 9,

    // (whole action points spent, 0).
    ActionPoints = 10,

    // (equipment type, colour).
    PickUpEquip = 13,
    BuyEquip = 14,
    WinBossEquip = 15,
    GetAnyEquip = 22,

    // (coins, 0).
    FightMoney = 16,
    PickUpMoney = 17,
    AnyMoney = 23,

    // (0, 0), when the map is won.
    FinishInTime = 19,

    // (x, y) of a cleared fog cell, halved.
    ExploreAll = 20,

    // The map's own goal, first on its list: it is only shown, and pays through the map.
    MainGoal = 21,
};

}  // namespace vh
