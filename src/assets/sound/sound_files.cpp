/*
 * Turns sound events and unit types into the path of a sound file, without touching the audio
 * engine or the disk. Camp and map events index fixed arrays, while unit sounds go through tables
 * of numbers to warSoundFile, which builds the path. A lookup with nothing to play gives an empty
 * string, which SoundManager::playEffect skips, so callers need not test for it.
 */
#include "assets/sound/sound_files.h"

#include "config/class_type.h"
#include "config/global_type.h"
#include "util/hstring.h"

namespace vh {
namespace {

/// In the order of `CampSfx`.
constexpr const char* kCampSounds[] = {
    "sound/camp/press.mp3",
    "sound/camp/open.mp3",
    "sound/camp/close.mp3",
    "sound/camp/zeus.mp3",
    "sound/camp/speedup.mp3",
    "sound/camp/tidy_backpackage.mp3",
    "sound/camp/tomap.mp3",
    "sound/camp/unlock.mp3",
    "sound/camp/sell.mp3",
    "sound/camp/buy_coin.mp3",
    "sound/camp/buy_zeus.mp3",
    "sound/camp/recruit/enter.mp3",
    "sound/camp/recruit/transfer.mp3",
    "sound/camp/recruit/unlock.mp3",
    "sound/camp/pumpkin/enter.mp3",
    "sound/camp/campfire/refresh_equip.mp3",
    "sound/camp/pumpkin/pumpkin1.mp3",
    "sound/camp/pumpkin/pumpkin2.mp3",
    "sound/camp/campfire/enter.mp3",
    "sound/camp/campfire/teleport_back.mp3",
    "sound/camp/campfire/chang_equip.mp3",
    "sound/camp/campfire/change_spell.mp3",
    "sound/camp/campfire/spell_levelup.mp3",
    "sound/camp/campfire/spell_unlock.mp3",
    "sound/camp/blacksmith/enter.mp3",
    "sound/camp/blacksmith/cancel.mp3",
    "sound/camp/blacksmith/get_equip.mp3",
    "sound/camp/blacksmith/identify.mp3",
    "sound/camp/slots/slots_hold.wav",
    "sound/camp/slots/slots_release.wav",
    "sound/camp/slots/slots_running.wav",
    "sound/camp/slots/slots_stopping.wav",
    "sound/camp/slots/slots_win.wav",
};
// This checks the count only: 33 paths for the values 0 to 32. Two swapped lines would still
// compile and play each other's sounds, so a new path has to go in at the position of its enum
// value.
static_assert(std::size(kCampSounds) == static_cast<size_t>(CampSfx::SlotsWin) + 1);

/// In the order of `MapSfx`.
constexpr const char* kMapSounds[] = {
    "sound/map/effect/bioscope",
    "sound/map/effect/transferBefore",
    "sound/map/effect/goThroug",
    "sound/map/effect/levelUp",
    "sound/map/effect/move",
    "sound/map/effect/openMail",
    "sound/map/effect/openMinmap",
    "sound/map/effect/pickCoin",
    "sound/map/effect/pickHp",
    "sound/map/effect/pickPower",
    "sound/map/effect/pickZeus",
    "sound/map/effect/shop",
    "sound/map/effect/switchMinmap",
    "sound/map/effect/transferBefore",
    "sound/map/effect/dialogSwitch",
    "sound/map/effect/dialogOpen",
    "sound/map/effect/transferAfter",
    "sound/map/effect/transferBefore",
    "sound/map/effect/pickBigCoin",
    "sound/map/effect/switchMinmap",
    "sound/map/effect/pickItem",
    "sound/map/effect/fighting",
    "sound/map/effect/enterHome",
    "sound/map/effect/building",
    "sound/map/effect/fight",
    "sound/map/effect/flag",
    "sound/map/effect/mapweapon_explosion",
    "sound/map/effect/mapweapon_lighting",
    "sound/war/useItem/303",
    "sound/camp/open",
};
// MapSfx::None is 30, so it equals the number of paths and needs none of its own. Some events
// share a file, such as 1, 13 and 17, but each still needs its own entry, or the later ones would
// shift.
static_assert(std::size(kMapSounds) == static_cast<size_t>(MapSfx::None));

// Zero marks the absence of a sound, so no real file may be numbered 0.
constexpr int kSilent = 0;

/// The numbers in the file names of a class's sounds.
struct ClassSounds {
    int enter = kSilent;
    int attack = kSilent;
};

// Enter and attack numbers are independent: shooter_arrow has 10 and 32, which give
// shangchang/10.mp3 on entering and hit/32.mp3 on attacking.
ClassSounds soundsOf(const ClassType* unitClass) {
    // As a local static the table is built on the first call and kept for later ones.
    static const EnumMap<ClassType, ClassSounds> kSounds = {
        {ClassType::orge_none, {10, 10}},
        {ClassType::orge_steal, {10, 10}},
        {ClassType::orge_shield, {10, 10}},
        {ClassType::orge_claw, {10, 10}},
        {ClassType::orge_rogue, {10, 10}},
        {ClassType::orge_hammer, {10, 10}},
        {ClassType::pikeman_none, {10, 20}},
        {ClassType::pikeman_shield, {10, 20}},
        {ClassType::pikeman_sting, {10, 20}},
        {ClassType::pikeman_royal, {10, 20}},
        {ClassType::pikeman_armor, {10, 20}},
        {ClassType::pikeman_pike, {10, 20}},
        {ClassType::shooter_none, {10, 30}},
        {ClassType::shooter_sting, {10, 31}},
        {ClassType::shooter_arrow, {10, 32}},
        {ClassType::mask_none, {40, 40}},
        {ClassType::mask_master, {40, 40}},
        {ClassType::mask_heal, {40, 41}},
        {ClassType::mask_saga, {40, 41}},
        {ClassType::mask_timer, {40, 41}},
        {ClassType::mask_speed, {40, 42}},
        {ClassType::goblin_none, {50, 50}},
        {ClassType::goblin_multi, {51, 50}},
        {ClassType::goblin_crazy, {52, 50}},
        {ClassType::knight_none, {60, 60}},
        {ClassType::knight_dizzy, {61, 60}},
        {ClassType::knight_shield, {62, 60}},
        {ClassType::nightmare_none, {70, 70}},
        {ClassType::kirin_none, {80, 80}},
        {ClassType::viking_none, {90, 90}},
        {ClassType::hero_undead_none, {500, 500}},
        {ClassType::hero_orc_none, {510, 510}},
        {ClassType::hero_elf_none, {520, 520}},
        {ClassType::boss_blacksmith_lv1, {kSilent, 901}},
        {ClassType::boss_blacksmith_lv2, {kSilent, 901}},
        {ClassType::boss_orge_lv1, {kSilent, 902}},
        {ClassType::boss_orge_lv2, {kSilent, 902}},
        {ClassType::boss_oneeye_lv1, {kSilent, 903}},
        {ClassType::boss_oneeye_lv2, {kSilent, 903}},
        {ClassType::boss_medusa_lv1, {kSilent, 904}},
        {ClassType::boss_medusa_lv2, {kSilent, 904}},
        {ClassType::boss_deathknight_lv1, {kSilent, 905}},
    };

    const auto found = kSounds.find(unitClass);
    // A class without a row gets a default ClassSounds, whose two zeros silence both sounds. The
    // bosses above do have rows, but with an attack number only, so just their entrance is silent.
    return found == kSounds.end() ? ClassSounds() : found->second;
}

// The folder stands for the event: "hit" with 901 gives sound/war/hit/901.mp3.
std::string warSoundFile(const char* folder, int number) {
    return number == kSilent ? "" : HString::format("sound/war/%s/%d.mp3", folder, number);
}

}  // namespace

std::string campSoundFile(CampSfx sound) {
    // The cast to an unsigned type makes a negative value huge, so this one comparison rejects
    // values on both sides of the array.
    const auto index = static_cast<size_t>(sound);
    return index < std::size(kCampSounds) ? kCampSounds[index] : "";
}

// The table's paths lack an extension, so the caller's must bring its dot: PickCoin with ".mp3"
// gives sound/map/effect/pickCoin.mp3. None lies just past the last index and gives an empty
// string.
std::string mapSoundFile(MapSfx sound, const char* extension) {
    const auto index = static_cast<size_t>(sound);
    return index < std::size(kMapSounds) ? std::string(kMapSounds[index]) + extension : "";
}

// Deaths are looked up by GlobalType rather than ClassType, so the variants of a class cannot be
// told apart here. A kind without a row ends as an empty path.
std::string deathSoundFile(const GlobalType* kind) {
    static const EnumMap<GlobalType, int> kSounds = {
        {GlobalType::orge, 10},         {GlobalType::pikeman, 20},   {GlobalType::shooter, 30},
        {GlobalType::mask, 40},         {GlobalType::goblin, 50},    {GlobalType::knight, 60},
        {GlobalType::nightmare, 70},    {GlobalType::kirin, 80},     {GlobalType::viking, 90},
        {GlobalType::hero_undead, 500}, {GlobalType::hero_orc, 510}, {GlobalType::hero_elf, 520},
    };

    const auto found = kSounds.find(kind);
    return warSoundFile("dead", found == kSounds.end() ? kSilent : found->second);
}

std::string enterSoundFile(const ClassType* unitClass) {
    return warSoundFile("shangchang", soundsOf(unitClass).enter);
}

std::string attackSoundFile(const ClassType* unitClass) {
    return warSoundFile("hit", soundsOf(unitClass).attack);
}

}  // namespace vh
