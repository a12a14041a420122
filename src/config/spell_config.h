#pragma once

#include <vector>

#include "config/spell_ids.h"

namespace Json {
class Value;
}

namespace vh {

class GlobalType;

/// What every spell's level has: when it can be learnt, for how much, and what a cast costs.
struct basicLevelConfig {
    int unlockLevel = 0;
    int lvUpSilver = 0;
    int lvUpZeus = 0;
    int lvUpSoul = 0;
    float mp = 0;
};

/// One level of a spell. All spells share this record: each uses a few of its values, which are
/// named after their keys, and the rest are 0. Durations are in seconds, ranges in cells.
struct SpellLevelConfig : basicLevelConfig {
    float rangeX = 0;       ///< "rg_x"
    float rangeY = 0;       ///< "rg_y"
    float rangeRadius = 0;  ///< "rg_r"
    float range = 0;
    float ap = 0;
    float dp = 0;
    float attach = 0;
    float dura = 0;
    float odd = 0;
    float attack = 0;
    float speed = 0;
    float interval = 0;
    float ratio = 0;
    float cd = 0;
    float time = 0;
    float special = 0;
    float shareDamage = 0;
    float damagePersecond = 0;
    float singleDamageRatio = 0;
    float cutAttackSpeed = 0;
    float cutDp = 0;

    // Whole numbers that the battle multiplies as floats.
    float attackPercent = 0;
    float absorbHurt = 0;

    /// The purge's own "mp": the mana that it gives back. Its cost is in `mp` like any other's.
    float mpRestored = 0;

    int num = 0;
    int armId = 0;
    int callArms = 0;
    int attackTime = 0;
    int lv = 0;
};

/// The settings and the levels of one spell, active or passive, of a hero or a boss. Its name and
/// descriptions need the string tables and are built by `SpellTexts`.
class SpellConfig {
public:
    enum class LaunchType { Tap = 0, Drag = 1 };

    /// The ids of all spells that exist, ascending.
    static std::vector<int> allIds();

    explicit SpellConfig(int id) : spellId(id) {}

    void loadConfig(const Json::Value& spell);

    bool isTap() const { return launchType == LaunchType::Tap; }
    bool isDrag() const { return launchType == LaunchType::Drag; }
    /// True for an active spell, false for a passive one.
    bool isPositive() const { return positive; }
    /// Whether the spell is aimed at enemies.
    bool isAttack() const;

    /// Level 1 is the first record and any level outside the table the last. A spell without
    /// levels answers an all-zero record; such a spell should not be given to a hero.
    const SpellLevelConfig& getLevelConfig(int level) const;
    int getLevelCount() const { return static_cast<int>(levels.size()); }

    float getMp(int level) const { return getLevelConfig(level).mp; }
    /// The reach within which the spell finds its targets; 0 for one that finds them otherwise.
    float getRange(int level) const;
    /// The damage of each strike of the undead hero's sword spell.
    float getDamage(int level) const { return getLevelConfig(level).attackPercent; }

    int spellId = 0;
    /// The race that learns the spell; null for common and boss spells.
    const GlobalType* heroKind = nullptr;

    // Seconds. The caster is busy for `duration`, and the effect comes `attackTiming` after the
    // cast.
    float coolDown = 10.0f;
    float duration = 0;
    float attackTiming = 0;
    float invincibleTime = 0;

    LaunchType launchType = LaunchType::Tap;
    bool positive = true;
    bool usableWhenSuspended = false;

    int scrollPrice = 0;
    int scrollUnlockLevel = 0;
    bool canSell = false;
    int priceZeus = 0;

    std::vector<SpellLevelConfig> levels;
};

}  // namespace vh
