#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "config/battle_records.h"
#include "config/class_config.h"
#include "config/class_type.h"
#include "config/combat_types.h"
#include "config/global_type.h"
#include "config/spell_config.h"

namespace vh {

/// Everything that a battle needs to know before it starts: classes, heroes, bosses, projectiles,
/// pick-ups and spells. Every login replaces the content, so a pointer into it must not be kept
/// beyond the screen or fight that asked.
class BattleConfigs {
public:
    static constexpr float kNeverTriggers = 999999.0f;

    static BattleConfigs& sharedConfigs();

    BattleConfigs();

    /// Empties every table but for the built-in wall.
    void reset();
    /// Reads the document of "warconfig.conf": damage factors, projectiles and hero looks.
    void loadWarTables(const Json::Value& document);
    /// Reads the document of "new_warconfig.conf", but for "classac_l", which the battle reads.
    void loadUnitTables(const Json::Value& document);

    /// A troop's record at a level, else at level 1, else the first ogre's. Heroes, bosses and the
    /// wall have one record, found with any level above 0.
    const ClassConfig* getClassConfig(const ClassType* classType, int level) const;
    /// The record of a hero or a boss, or null.
    const HeroClassConfig* getHeroClassConfig(const ClassType* classType) const;
    const BossClassConfig* getBossClassConfig(const ClassType* classType) const;
    int getClassMaxLevel(const ClassType* classType) const;

    /// The damage factor; 0 for a pair without one.
    float getAttackToDefenceData(const AttackType* attack, const DefenceType* defence) const;
    /// How much of an effect a fighter of this level takes before it triggers.
    float getAttackTrigerMax(int id, int level) const;

    /// The class's own record, else the plain shooter's.
    const ThrownConfig* getThrownConfig(const ClassType* classType) const;
    const HeroRedBlueConfig* getRedBlueConfig(int id) const;
    const DropBallInWarConfig* getDropBallConfig(int id) const;
    const std::map<int, DropBallInWarConfig>& getDropConfig() const { return dropBallConfigs_; }
    const SpellConfig* getSpellConfig(int id) const;
    const std::map<int, SpellConfig>& getAllSpellConfigs() const { return spellConfigs_; }
    const BossDropsConfig* getBossDropsConfig(const ClassType* classType) const;

    void addHeroEquip(EquipLooksConfig look);
    /// The looks of a race's suit, or those of group 0 when it has no such group.
    const std::vector<EquipLooksConfig>& getHeroSuitEquips(const GlobalType* heroKind,
                                                           int groupId) const;

    /// The classes on sale to a player of this level, highest id first. `isUnitUnlocked` takes a
    /// class id.
    std::vector<const ClassType*> getBuyableSeniorUnits(
        int playerLevel, const std::function<bool(int)>& isUnitUnlocked) const;

private:
    struct AttackTrigger {
        float base = 0;
        float step = 0;
    };

    void initWallConfig();

    void loadAttackDefence(const Json::Value& rows);
    void loadWeaponConfigs(const Json::Value& list);
    void loadEquipLookConfigs(const Json::Value& suits);
    void loadAttackTriggerConfigs(const Json::Value& triggers);
    void loadSpellConfigs(const Json::Value& list);
    void loadMiscConfigs(const Json::Value& list);
    void loadWarPickItemConfigs(const Json::Value& list);
    void loadUnitConfigs(const Json::Value& classes);
    void loadHeroUnitConfigs(const Json::Value& heroes);
    void loadBossUnitConfigs(const Json::Value& list, bool withDrops);

    EnumMap<ClassType, std::unique_ptr<ClassConfig>> classConfigs_;
    EnumMap<ClassType, std::map<int, ClassConfig>> levelConfigs_;
    EnumMap<AttackType, EnumMap<DefenceType, float>> attackDefence_;
    EnumMap<ClassType, ThrownConfig> thrownConfigs_;
    std::map<int, HeroRedBlueConfig> redBlueConfigs_;
    std::map<int, DropBallInWarConfig> dropBallConfigs_;
    EnumMap<GlobalType, std::map<int, std::vector<EquipLooksConfig>>> heroSuitEquips_;
    std::map<int, SpellConfig> spellConfigs_;
    EnumMap<ClassType, BossDropsConfig> bossDrops_;
    std::map<int, AttackTrigger> attackTriggers_;
};

}  // namespace vh
