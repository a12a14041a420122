#pragma once

/// The item type ids that the code names. Kinds with a whole range are told by `ItemBase::is...`.
namespace vh::item_id {

inline constexpr int kWeapon = 101;
inline constexpr int kHelmet = 102;
inline constexpr int kLastArmor = 105;
inline constexpr int kRing = 106;

inline constexpr int kHpPotion = 201;
inline constexpr int kMpPotion = 202;

inline constexpr int kPlainChest = 1501;
inline constexpr int kFirstLevelBox = 1701;

inline constexpr int kSoldierSoul = 1901;
inline constexpr int kMaterialNormal = 1902;
inline constexpr int kMaterialCore = 1903;
inline constexpr int kSlotCoin = 1904;
inline constexpr int kSkillSoul = 1905;
inline constexpr int kPetSkillSoul = 1906;
inline constexpr int kLeagueCoin = 1907;
inline constexpr int kLegendFragment = 1951;

// Rewards that are only shown, and never lie in the bag.
inline constexpr int kExp = 9990;
inline constexpr int kSoldier = 9992;
inline constexpr int kPetExp = 9994;
inline constexpr int kHealerPoint = 9995;
inline constexpr int kZeus = 9997;
inline constexpr int kCoin = 9998;
inline constexpr int kPet = 9999;

}  // namespace vh::item_id

/// The tools that the hero uses on the map.
namespace vh::map_tool {

inline constexpr int kScope = 203;
inline constexpr int kTomb = 206;
inline constexpr int kLightBomb1 = 216;
inline constexpr int kLightBomb2 = 217;
inline constexpr int kBomb = 218;
inline constexpr int kNavigation = 222;
inline constexpr int kSuperCannon = 224;
inline constexpr int kInvisibility = 225;

}  // namespace vh::map_tool

/// Qualities, which index price and attribute tables.
namespace vh::item_color {

inline constexpr int kWhite = 0;
inline constexpr int kGreen = 1;
inline constexpr int kBlue = 2;
inline constexpr int kGold = 3;
inline constexpr int kPurple = 4;
inline constexpr int kLegend = 5;

}  // namespace vh::item_color
