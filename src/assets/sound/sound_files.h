/*
 * Names the camp and map sound events and declares the lookups that turn them, or a unit's type,
 * into a file path.
 */
#pragma once

#include <string>

namespace vh {

// Only pointers to these are used here, so the config headers are left to the source file.
class ClassType;
class GlobalType;

/// The sounds of the camp and of dialogs.
enum class CampSfx {
    // The values are positions in kCampSounds, so they run on from 0 without gaps. A new last
    // value also has to replace SlotsWin in the size check there.
    Press = 0,
    Open = 1,
    Close = 2,
    Zeus = 3,
    SpeedUp = 4,
    TidyBackpack = 5,
    ToMap = 6,
    Unlock = 7,
    Sell = 8,
    BuyCoin = 9,
    BuyZeus = 10,
    RecruitEnter = 11,
    RecruitTransfer = 12,
    RecruitUnlock = 13,
    PumpkinEnter = 14,
    RefreshEquip = 15,
    Pumpkin1 = 16,
    Pumpkin2 = 17,
    CampfireEnter = 18,
    TeleportBack = 19,
    ChangeEquip = 20,
    ChangeSpell = 21,
    SpellLevelUp = 22,
    SpellUnlock = 23,
    BlacksmithEnter = 24,
    BlacksmithCancel = 25,
    GetEquip = 26,
    Identify = 27,
    SlotsHold = 28,
    SlotsRelease = 29,
    SlotsRunning = 30,
    SlotsStopping = 31,
    SlotsWin = 32,
};

/// The sounds of the world map.
enum class MapSfx {
    Bioscope = 0,
    Transfer = 1,
    GoThrough = 2,
    LevelUp = 3,
    Move = 4,
    OpenMail = 5,
    OpenMinimap = 6,
    PickCoin = 7,
    PickHp = 8,
    PickPower = 9,
    PickZeus = 10,
    Shop = 11,
    SwitchMinimap = 12,
    GoHome = 13,
    DialogSwitch = 14,
    DialogOpen = 15,
    TransferAfter = 16,
    TransferBefore = 17,
    PickBigCoin = 18,
    SwitchOverview = 19,
    PickItem = 20,
    Fighting = 21,
    EnterHome = 22,
    Building = 23,
    Fight = 24,
    Flag = 25,
    WeaponExplosion = 26,
    WeaponLightning = 27,
    SuperCannon = 28,
    Open = 29,
    // Not a sound but the count of those above, so it has to stay last.
    None = 30,
};

// Which file each event sounds like; empty when it is silent.

std::string campSoundFile(CampSfx sound);
std::string mapSoundFile(MapSfx sound, const char* extension);
std::string deathSoundFile(const GlobalType* kind);
std::string enterSoundFile(const ClassType* unitClass);
std::string attackSoundFile(const ClassType* unitClass);

}  // namespace vh
