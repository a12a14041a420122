#pragma once

/// The ids of the equipment attributes that act in a fight.
namespace vh::equip_attr {

// The hero's own statistics.
inline constexpr int kHp = 0;
inline constexpr int kMp = 1;
inline constexpr int kAttackSpeed = 2;
inline constexpr int kMoveSpeed = 3;
inline constexpr int kCritical = 7;
inline constexpr int kReach = 8;
inline constexpr int kHpRecovery = 16;
inline constexpr int kAttack = 31;
inline constexpr int kDefence = 32;
inline constexpr int kArmyHp = 35;
inline constexpr int kCoolDown = 92;

// The chance, in percent, to block a type of attack.
inline constexpr int kBlockEnergy = 4;
inline constexpr int kBlockExplode = 5;
inline constexpr int kBlockSword = 6;

// On each strike.
inline constexpr int kIce = 9;
inline constexpr int kStun = 10;
inline constexpr int kPoison = 11;
inline constexpr int kFire = 12;
inline constexpr int kHpPerHit = 13;
inline constexpr int kMpPerHit = 14;
inline constexpr int kDefenceChange = 15;
inline constexpr int kSplash = 17;
inline constexpr int kTheft = 18;
inline constexpr int kThorns = 34;

// Rings around the hero: first those for friends, then those for enemies.
inline constexpr int kRingBlock = 19;
inline constexpr int kRingPurge = 20;
inline constexpr int kRingRecovery = 21;
inline constexpr int kRingLifeSteal = 22;
inline constexpr int kRingAttackSpeed = 23;
inline constexpr int kRingMoveSpeed = 24;
inline constexpr int kRingIce = 25;
inline constexpr int kRingPoison = 26;
inline constexpr int kRingSlow = 27;

// Pairs of (attack, health) for groups of troops, and then the improvements of single spells.
inline constexpr int kFirstTroopBonus = 36;
inline constexpr int kFirstSpellBonus = 64;
inline constexpr int kLastSpellBonus = 87;

// Gems.
inline constexpr int kGemHpPerHit = 88;
inline constexpr int kGemFire = 89;
inline constexpr int kGemPoison = 90;
inline constexpr int kGemCriticalDamage = 91;

inline constexpr int kLast = kCoolDown;

constexpr bool isRing(int id) {
    return id >= kRingBlock && id <= kRingSlow;
}

constexpr bool isHostileRing(int id) {
    return id >= kRingIce;
}

}  // namespace vh::equip_attr
