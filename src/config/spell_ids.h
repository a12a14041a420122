/*
 * Names the spell ids as compile-time integers and tells which of them are conjures. The ids lie
 * in blocks: undead from 1000, orc from 1100, elf from 1200, common from 1400 and boss from 1500.
 * `SpellConfig` compares ids with the block starts and walks ranges from a first to a last name,
 * so the order of the numbers matters as well as their values.
 */
#pragma once

/// The ids of all spells. They are plain numbers because rows, replays and items carry them.
namespace vh::spell_id {

inline constexpr int kUndeadFireSmash = 1000;
inline constexpr int kUndeadGrave = 1001;
inline constexpr int kUndeadBlood = 1002;
inline constexpr int kUndeadBlade = 1003;
inline constexpr int kUndeadDodge = 1004;
inline constexpr int kUndeadFireBlade = 1005;
inline constexpr int kUndeadRedeyeBlade = 1006;
inline constexpr int kUndeadBlackNight = 1007;
// The catalogue's undead range ends at this name; an id added after it is missing from `allIds`
// until that range is extended.
inline constexpr int kUndeadSword = 1008;

inline constexpr int kOrcThrowStone = 1100;
inline constexpr int kOrcEarthShock = 1101;
inline constexpr int kOrcWarroar = 1102;
inline constexpr int kOrcTransform = 1103;
inline constexpr int kOrcVertigo = 1104;
inline constexpr int kOrcRoughSkin = 1105;
inline constexpr int kOrcBrute = 1106;
inline constexpr int kOrcImmortal = 1107;
inline constexpr int kOrcForwardbugle = 1108;

// Also the limit below which an id still counts as orc when the race is derived.
inline constexpr int kElfSkyRock = 1200;
inline constexpr int kElfPig = 1201;
inline constexpr int kElfAddHP = 1202;
inline constexpr int kElfIceFrozen = 1203;
inline constexpr int kElfHeartPhantom = 1204;
inline constexpr int kElfMagicApprentice = 1205;
inline constexpr int kElfNaturePower = 1206;
inline constexpr int kElfBlood2MP = 1207;
inline constexpr int kElfFlash = 1208;

// The first id that has no race: anything from here up gives a null `heroKind`.
inline constexpr int kCommonPurge = 1400;
// Only the ends of this run have names, but 1402 to 1405 are spell ids as well.
inline constexpr int kFirstCommonConjure = 1401;
inline constexpr int kLastCommonConjure = 1406;
/// The blacksmith's falling rocks, in a hero's hands.
inline constexpr int kCommonFallingRocks = 1407;

// Boss families leave gaps, such as 1503 to 1509, so each needs its own row in the catalogue.
inline constexpr int kBossBlackSmith0 = 1500;
inline constexpr int kBossBlackSmith1 = 1501;
inline constexpr int kBossBlackSmith2 = 1502;
inline constexpr int kBossOrge0 = 1510;
inline constexpr int kBossOrge1 = 1511;
inline constexpr int kBossOrge2 = 1512;
inline constexpr int kBossOneeye0 = 1520;
inline constexpr int kBossOneeye1 = 1521;
inline constexpr int kBossOneeye2 = 1522;
inline constexpr int kBossOneeye3 = 1523;
inline constexpr int kBossOneeye4 = 1524;
// This family starts at 1531, not at the round number.
inline constexpr int kBossMedusa1 = 1531;
inline constexpr int kBossMedusa2 = 1532;
inline constexpr int kBossDeathknight1 = 1541;
inline constexpr int kBossDeathknight2 = 1542;
inline constexpr int kBossDeathknight3 = 1543;
inline constexpr int kBossCommonIncrease = 1549;

/// These two call `ClassType::conjure1_none` and `conjure2_none`.
inline constexpr int kConjure1 = 1597;
inline constexpr int kConjure2 = 1598;
/// The summons that a hero casts directly, without a launcher.
inline constexpr int kDirectConjure = 1599;

// Two separate runs, ends included: 1401 to 1406 and 1597 to 1599. 1407 lies just outside, so
// `kCommonFallingRocks` counts as an attack.
constexpr bool isConjure(int id) {
    return (id >= kFirstCommonConjure && id <= kLastCommonConjure) ||
           (id >= kConjure1 && id <= kDirectConjure);
}

}  // namespace vh::spell_id
