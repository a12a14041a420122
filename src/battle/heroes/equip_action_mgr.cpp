/*
 * Sorts a hero's equipment attributes by id and turns them into statistics, army bonuses, spell
 * factors and effects on a strike. `initEquipAction` must come first, since everything else reads
 * the stored map or the attack and ring actions filled from it. `changeSelf` handles the hero's
 * own statistics, and `startFight` the ids for troops and spells, which are found by their offset
 * in two tables. Those tables must therefore keep the order of the ids.
 */
#include "battle/heroes/equip_action_mgr.h"

#include <array>

#include "battle/heroes/equip_attr.h"
#include "battle/heroes/hero.h"
#include "battle/seam/battle_effects.h"
#include "battle/units/unit_army.h"
#include "config/combat_types.h"

namespace vh {
namespace {

using namespace equip_attr;

/// Each group has two attributes: first attack, then health.
constexpr std::array kTroopGroups = {
    &ClassType::isOrcTypeArray,
    &ClassType::isSoldierTypeArray,
    &ClassType::isShootTypeArray,
    &ClassType::isMaskTypeArray,
    &ClassType::isGoblinTypeArray,
    &ClassType::isKnightTypeArray,
    &ClassType::isNightMareTypeArray,
    &ClassType::isKirinTypeArray,
    &ClassType::isVikingTypeArray,
    &ClassType::isSmallUnitTypeArray,
    &ClassType::isMidUnitTypeArray,
    &ClassType::isBigUnitTypeArray,
    &ClassType::isShortRangeUnitTypeArray,
    &ClassType::isLongRangeUnitTypeArray,
};
// Two ids per group must fill the range exactly up to the first spell id. A new group needs its
// pair of ids as well.
static_assert(kFirstTroopBonus + 2 * kTroopGroups.size() == kFirstSpellBonus);

// An effect bonus raises the spell's factor above 1, a cost bonus lowers it below 1.
enum class Improves { Effect, Cost };

struct SpellBonus {
    int spellId;
    Improves improves;
};

/// In the order of their attribute ids.
constexpr SpellBonus kSpellBonuses[] = {
    {spell_id::kUndeadFireSmash, Improves::Effect},
    {spell_id::kUndeadGrave, Improves::Effect},
    {spell_id::kUndeadBlood, Improves::Effect},
    {spell_id::kUndeadBlood, Improves::Cost},
    {spell_id::kUndeadBlade, Improves::Effect},
    {spell_id::kUndeadBlade, Improves::Cost},
    {spell_id::kUndeadSword, Improves::Effect},
    {spell_id::kUndeadSword, Improves::Cost},
    {spell_id::kOrcThrowStone, Improves::Effect},
    {spell_id::kOrcEarthShock, Improves::Effect},
    {spell_id::kOrcWarroar, Improves::Cost},
    {spell_id::kOrcTransform, Improves::Cost},
    {spell_id::kOrcForwardbugle, Improves::Cost},
    {spell_id::kElfSkyRock, Improves::Effect},
    {spell_id::kElfAddHP, Improves::Effect},
    {spell_id::kElfAddHP, Improves::Cost},
    {spell_id::kElfIceFrozen, Improves::Effect},
    {spell_id::kElfIceFrozen, Improves::Cost},
    {spell_id::kElfFlash, Improves::Effect},
    {spell_id::kElfFlash, Improves::Cost},
    {spell_id::kCommonPurge, Improves::Effect},
    {spell_id::kCommonFallingRocks, Improves::Effect},
    {spell_id::kConjure1, Improves::Cost},
    {spell_id::kConjure2, Improves::Cost},
};
// Catches a missing or surplus row, but not two rows in the wrong order.
static_assert(kFirstSpellBonus + std::size(kSpellBonuses) == kLastSpellBonus + 1);

}  // namespace

void EquipActionMgr::initEquipAction(const std::map<int, float>& attrs) {
    attrs_ = attrs;

    // These two gems work without the attribute that they strengthen.
    if (attrs_.contains(kGemFire)) attrs_[kFire] += attrs_[kGemFire];
    // `operator[]` creates a missing entry as 0: a gem of 5 alone gives 5, and together with an
    // attribute of 10 it gives 15.
    if (attrs_.contains(kGemPoison)) attrs_[kPoison] += attrs_[kGemPoison];

    // The gems must be added in before this, because the strike effects are picked from the map
    // here.
    attack_.init(attrs_);
    rings_.init(attrs_);
}

// Adds to the base values, so a second call would raise them again.
void EquipActionMgr::changeSelf() {
    for (const auto& [id, value] : attrs_) changeHeroAttr(id, value);
}

void EquipActionMgr::changeHeroAttr(int id, float value) {
    const auto raise = [this](float UnitBattleData::*stat, float amount) {
        // The base is raised first and the current value is then set equal to it. With a base of
        // 100, a current value of 80 and an amount of 20, both end at 120.
        hero_.getCurrentData().*stat = hero_.getBaseData().*stat += amount;
    };

    switch (id) {
        case kHp: return raise(&UnitBattleData::hp, value);
        case kMp: return raise(&UnitBattleData::mp, value);
        case kAttack: return raise(&UnitBattleData::attack, value);
        case kDefence: return raise(&UnitBattleData::defence, value);
        // Critical, the speeds and the cool-down are given in percent, so 15 becomes 0.15. The
        // other statistics are added as they are.
        case kCritical: return raise(&UnitBattleData::critical, value / 100);
        case kHpRecovery: return raise(&UnitBattleData::hpRecovery, value);
        case kAttackSpeed: return hero_.deltaAttackSpeed(value / 100);
        case kMoveSpeed: return hero_.deltaMoveSpeed(value / 100);
        case kReach: return hero_.deltaRangeX(value);
        case kCoolDown: return hero_.reduceCD(value * 0.01f);
        // Attributes of troops, spells and strikes pass through here too and change nothing on the
        // hero.
        default: return;
    }
}

void EquipActionMgr::startFight() {
    for (const auto& [id, percent] : attrs_) {
        if (id == kArmyHp) {
            // Percentages become factors: 20 gives 1.2.
            raiseArmyHp(1 + percent / 100);
        } else if (id >= kFirstTroopBonus && id < kFirstSpellBonus) {
            raiseTroops(id, 1 + percent / 100);
        } else if (id >= kFirstSpellBonus && id <= kLastSpellBonus) {
            improveSpell(id, percent);
        }
    }
}

void EquipActionMgr::raiseArmyHp(float factor) {
    for (Unit* unit : hero_.getArmy().getAllUnits()) {
        // Shadow units get neither the health nor the effect.
        if (unit->isShadowUnit()) continue;

        unit->setHP(unit->getHp_Orginal() * factor);
        hero_.effects().startAddHpBallEffect(*unit);
    }
}

void EquipActionMgr::raiseTroops(int id, float factor) {
    // Half the offset picks the group and its parity the statistic. Offset 5 gives group 2,
    // `isShootTypeArray`, and, being odd, health; offset 4 is the attack of the same group.
    const auto index = static_cast<std::size_t>(id - kFirstTroopBonus);
    const auto isInGroup = kTroopGroups[index / 2];

    for (Unit* unit : hero_.getArmy().getRows()) {
        if (!isInGroup(unit->getClassType())) continue;

        if (index % 2 == 0) {
            // Computed from the base value, not from the current one.
            unit->setAttack(unit->getBaseData().attack * factor);
        } else {
            unit->setHP(unit->getBaseData().hp * factor);
        }
    }
}

void EquipActionMgr::improveSpell(int id, float percent) {
    // Offset 3, for example, is the cost of `kUndeadBlood`.
    const SpellBonus& bonus = kSpellBonuses[id - kFirstSpellBonus];
    SpellLauncher* launcher = hero_.findLauncher(bonus.spellId);
    // A bonus for a spell that the hero has no launcher for is ignored.
    if (!launcher) return;

    if (bonus.improves == Improves::Effect) {
        launcher->setSpellAddEffectFactor(1 + percent / 100);
    } else {
        // A bonus of 20 leaves a factor of 0.8.
        launcher->setReduceCostMPFactor(1 - percent / 100);
    }
}

void EquipActionMgr::doAttack(Unit& target) {
    attack_.doAttack(target);
    // The rings also receive the strike action, so that they can work with it.
    rings_.doAttack(target, attack_);
}

// Attack types are compared by address. Those not listed here cannot be blocked through equipment.
float EquipActionMgr::getBlockChance(const AttackType* type) const {
    if (type == AttackType::at_energy) return valueOf(kBlockEnergy) / 100;
    if (type == AttackType::at_explode) return valueOf(kBlockExplode) / 100;
    if (type == AttackType::at_sword) return valueOf(kBlockSword) / 100;
    return 0;
}

float EquipActionMgr::getCriticalDamageAdd() const {
    // Handed out as stored, unlike the block chances, which are divided by 100.
    return valueOf(kGemCriticalDamage);
}

bool EquipActionMgr::haveEquipAttrWithType(int id) const {
    const bool isForOthers = id >= kFirstTroopBonus && id <= kLastSpellBonus;
    return id >= 0 && id <= kLast && !isForOthers && attrs_.contains(id);
}

float EquipActionMgr::valueOf(int id) const {
    // Looks the id up without `operator[]`, which would insert a 0 and make
    // `haveEquipAttrWithType` report an attribute that the hero lacks.
    const auto found = attrs_.find(id);
    return found == attrs_.end() ? 0 : found->second;
}

}  // namespace vh
