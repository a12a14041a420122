#pragma once

// The operation numbers of the requests that carry a list of "operations": the value of each
// operation's "op". The numbers are the server's; a number is unique only within its request.
// Every floor reads them from here, so that the commit queue, the models and the tests agree.
//
// One enumeration for each request, named for it and kept in alphabetical order; a new screen adds
// its own in its place, with the request's name above it:
//
//     /// "CommitPetOps".
//     enum class PetOp { Feed = 0, Release = 3 };
//
// The members that these operations share are in `core/net_params.h`.

namespace vh {

/// "CommitBagOps".
enum class BagOp {
    Move = 0,
    Exchange = 1,
    Sort = 2,
    Sell = 3,
    OpenGrids = 4,
    OpenTreasure = 6,
    TakeMail = 7,
    PlaceOverflow = 8,
    UseDoubleExp = 9,
    UseShield = 10,
    PlaceLevelBonus = 11,
    UseQuickRecruit = 12,
    UseActionPoint = 13,
    SummonBoss = 14,
    TakeAdsBox = 16,
    ComposeGem = 17,
    SetGem = 18,
    SetLegendGem = 19,
    SetSoldierGem = 20,
    RemoveGem = 21,
    RemoveLegendGem = 22,
    RemoveSoldierGem = 23,
    ReplaceGem = 24,
    ReplaceLegendGem = 25,
    ReplaceSoldierGem = 26,
    TakeTaskReward = 27,
    TakeDailyReward = 28,
    TakeLevelReward = 29,
    TakeMapReward = 30,
    TakeDailyCandidate = 31,
};

/// "CommitEvaluationOps": the blacksmith's work, and upgrades.
enum class EvaluationOp {
    Identify = 0,
    CancelIdentify = 1,
    FinishIdentify = 2,
    UnlockSlot = 3,
    Recycle = 19,
    CancelRecycle = 20,
    FinishRecycle = 21,
    UpgradeLegend = 34,
    Compose = 35,
    CancelCompose = 36,
    FinishCompose = 37,
    PickUpIdentified = 46,
    UpgradeEquip = 48,
    ResetEquip = 49,
    ResetLegend = 50,
};

/// "CommitEquipOps".
enum class EquipOp {
    PutOn = 0,
    TakeOff = 1,
    Exchange = 2,
    MoveRing = 3,
    ExchangeRings = 4,
    PutOnLegend = 5,
    TakeOffLegend = 6,
    ExchangeLegendRings = 7,
    // A worn piece borrows the look of another: plus 1 when that one is a legend piece, plus 2
    // when the worn one is.
    MigrateLook = 8,
    MigrateLegendLook = 9,
    MigrateLookOntoLegend = 10,
    MigrateLegendLookOntoLegend = 11,
    RestoreLook = 12,
    RestoreLegendLook = 13,
};

/// "CommitMapOps".
enum class MapOp {
    None = 0,
    PickBigGold = 1,
    PickSmallGold = 2,
    PickZeus = 3,
    PickHealthBottle = 4,
    PickManaBottle = 5,
    BuyUsable = 6,
    HireTroops = 7,
    PickTool = 8,
    PickWeapon = 9,
    PickArmor = 10,
    PickRing = 11,
    PickActionPoints = 12,
    UseScope = 14,
    UseGoHome = 15,
    ReturnToCamp = 17,
    MapCleared = 18,
    UseTombTeleport = 19,
    BuyEquipment = 20,
    PickSpell = 21,
    MissionProgress = 22,
    TakeMissionReward = 23,
    ShootCannon = 24,
    UseNavigation = 25,
    UseInvisibility = 26,
    Rest = 27,
    WalkEnd = 28,
    GroupBossFog = 29,
};

/// "HandleMailOps".
enum class MailOp { SettleDefence = 0, TakeSoldiers = 1 };

/// "CommitRecruitOps".
enum class RecruitOp { Recruit = 0, Cancel = 1, FinishNow = 2, OpenQueue = 3 };

/// "CommitShopOps": goods of the refreshed shop, goods for coins, gems, other goods for zeus.
enum class ShopOp { Refreshed = 0, CoinGoods = 1, Gem = 2, ZeusGoods = 3, OpenCard = 5 };

/// "CommitSpellOps".
enum class SpellOp {
    Put = 0,
    Replace = 1,
    Upgrade = 2,
    TakeOut = 3,
    UnlockSlot = 4,
    PutInFormation = 5,
    ReplaceInFormation = 6,
    TakeOutOfFormation = 7,
};

}  // namespace vh
