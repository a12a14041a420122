/*
 * Answers lookups in the battle tables that the loaders fill. Class records live in two tables:
 * `classConfigs_` has one record per hero, boss or wall, and `levelConfigs_` has one per troop
 * level. `getClassConfig` chooses between them, and the hero and boss getters narrow its result by
 * type. Pointers and references returned here lead into the maps, so `reset` leaves them dangling.
 */
#include "config/battle_configs.h"

#include "config/table_util.h"

namespace vh {

BattleConfigs& BattleConfigs::sharedConfigs() {
    static BattleConfigs configs;
    return configs;
}

BattleConfigs::BattleConfigs() {
    initWallConfig();
}

// Assigning a new object frees the old records, and its constructor puts the wall back.
void BattleConfigs::reset() {
    *this = BattleConfigs();
}

void BattleConfigs::initWallConfig() {
    auto wall = std::make_unique<ClassConfig>();
    wall->width = 1;
    wall->height = 6;
    wall->hp = 100.0f;
    wall->defenceType = DefenceType::dt_fur;
    classConfigs_[ClassType::wall_none] = std::move(wall);
}

// A level of 0 or below sends even a hero to the troop table, where a class without levels, or a
// null one, ends at the ogre. The result is null if the ogre has no level 1 either.
const ClassConfig* BattleConfigs::getClassConfig(const ClassType* classType, int level) const {
    if (classType && level > 0 && (classType->isHero() || classType->isWall())) {
        const auto* record = findEntry(classConfigs_, classType);
        return record ? record->get() : nullptr;
    }

    const auto* levels = findEntry(levelConfigs_, classType);
    if (!levels) return findEntry(entryOrEmpty(levelConfigs_, ClassType::orge_none), 1);

    // With levels 1 to 5 loaded, asking for 9 gives level 1, not 5.
    return findEntry(*levels, levels->contains(level) ? level : 1);
}

// Troop records are stored as plain `ClassConfig`, so the cast turns a troop or the ogre fallback
// into null.
const HeroClassConfig* BattleConfigs::getHeroClassConfig(const ClassType* classType) const {
    return dynamic_cast<const HeroClassConfig*>(getClassConfig(classType, 1));
}

const BossClassConfig* BattleConfigs::getBossClassConfig(const ClassType* classType) const {
    return dynamic_cast<const BossClassConfig*>(getClassConfig(classType, 1));
}

int BattleConfigs::getClassMaxLevel(const ClassType* classType) const {
    const auto* levels = findEntry(levelConfigs_, classType);
    if (!levels) return 0;

    // Levels need not be contiguous: 1, 2 and 5 give 5.
    return levels->size() < 2 ? 1 : levels->rbegin()->first;
}

float BattleConfigs::getAttackToDefenceData(const AttackType* attack,
                                            const DefenceType* defence) const {
    return entryOr(entryOrEmpty(attackDefence_, attack), defence);
}

// The threshold grows linearly: base 50 and step 5 give 75 at level 5.
float BattleConfigs::getAttackTrigerMax(int id, int level) const {
    const AttackTrigger* trigger = findEntry(attackTriggers_, id);
    return trigger ? trigger->base + static_cast<float>(level) * trigger->step : kNeverTriggers;
}

const ThrownConfig* BattleConfigs::getThrownConfig(const ClassType* classType) const {
    const ThrownConfig* own = findEntry(thrownConfigs_, classType);
    return own ? own : findEntry(thrownConfigs_, ClassType::shooter_none);
}

const HeroRedBlueConfig* BattleConfigs::getRedBlueConfig(int id) const {
    return findEntry(redBlueConfigs_, id);
}

const DropBallInWarConfig* BattleConfigs::getDropBallConfig(int id) const {
    return findEntry(dropBallConfigs_, id);
}

const SpellConfig* BattleConfigs::getSpellConfig(int id) const {
    return findEntry(spellConfigs_, id);
}

const BossDropsConfig* BattleConfigs::getBossDropsConfig(const ClassType* classType) const {
    return findEntry(bossDrops_, classType);
}

void BattleConfigs::addHeroEquip(EquipLooksConfig look) {
    auto& suits = heroSuitEquips_[GlobalType::getHeroItemOwner(look.typeId)];
    suits[look.groupId].push_back(std::move(look));
}

const std::vector<EquipLooksConfig>& BattleConfigs::getHeroSuitEquips(const GlobalType* heroKind,
                                                                      int groupId) const {
    const auto& suits = entryOrEmpty(heroSuitEquips_, heroKind);
    // An unknown race, or one with neither this group nor group 0, gets an empty list.
    return entryOrEmpty(suits, suits.contains(groupId) ? groupId : 0);
}

std::vector<const ClassType*> BattleConfigs::getBuyableSeniorUnits(
    int playerLevel, const std::function<bool(int)>& isUnitUnlocked) const {
    std::vector<const ClassType*> buyable;
    for (const auto& [type, levels] : levelConfigs_) {
        // Level 1 alone decides the sale terms, so a class without it is never offered.
        const ClassConfig* first = findEntry(levels, 1);
        if (!first || !first->unitType) continue;

        const bool onSale = first->unitType->category() == GlobalType::Category::unit &&
                            first->purchaseCost > 0 && playerLevel >= first->purchaseLevelLower &&
                            playerLevel <= first->purchaseLevelUpper;
        if (onSale && !isUnitUnlocked(type->id())) buyable.push_back(type);
    }

    // The map runs in ascending id order, so reversing puts the highest id first.
    std::ranges::reverse(buyable);
    return buyable;
}

}  // namespace vh
