#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/battle_codes.h"

namespace vh {

class AttackType;
class ClassType;
class DefenceType;
class HeroInfo;
class Unit;
class UnitInfo;

struct CombatTypes {
    const AttackType* attack = nullptr;
    const DefenceType* defence = nullptr;
};

/// The two numbers of a troop's gem.
struct GemValues {
    float value = 0;
    float valueEx = 0;
};

/// One level of a pet skill: the skill's "cd" and that level's list of its "effect".
struct PetSkillLevel {
    float coolDown = 0;
    std::vector<float> effect;
};

/// Everything that a fight asks about the world outside it: its mode, the player, the tables that
/// live above this floor, the clock. Each question is asked when the answer is needed and is not
/// cached, unless its comment says so.
class BattleHost {
public:
    virtual ~BattleHost() = default;

    // The mode.

    /// `WarController::getType`.
    virtual ControllerType getControllerType() const = 0;
    /// `WarController::isFightGuide`: the tutorial, where health is halved and nothing is dragged.
    virtual bool isFightGuide() const = 0;
    /// `GuideBuyHighLevelUnit::isGuideFight`: the guided purchase fight, where nothing is charged.
    virtual bool isPurchaseGuideFight() const = 0;
    /// The player model's `standaloneMode`.
    virtual bool isStandaloneMode() const = 0;
    /// The task controller's mode. Asked in task fights only.
    virtual TaskMode getTaskMode() const = 0;
    /// Whether the enemy is another player. Asked in map fights (`WarController::isPlayer`) and in
    /// replays (the controller's flag that it shows a player-against-player fight).
    virtual bool isAgainstPlayer() const = 0;
    /// Whether the replay controller shows the sides swapped. Asked in replays only.
    virtual bool isReplayReverted() const = 0;
    /// The map controller's enemy health scale. Asked in map fights only.
    virtual float getEnemyHpScale() const = 0;

    // Troops.

    /// The level at which a troop or monster fights. Not asked in replays or for conjured units;
    /// the fight raises the answer to at least 1.
    ///
    /// Left side, the first that applies: a lent unit (`UnitSource::kLent`) in the map fight with
    /// fighting id 6 has `GuideArmsInMap56::getArmsLevelInMap6`; a monster 1; any unit of a special
    /// task fight 5; otherwise `UnitLevelManager::getUnitLevel`, with 0 read as 5 in the guided
    /// purchase fight and under the guide conditions of map 5 or 6.
    ///
    /// Right side: in a map fight against the computer `MapHelper::getUnitLevel`; in a mine fight
    /// the mine type's level plus the mine's, at most `BattleConfigs::getClassMaxLevel`; otherwise
    /// the row's own `level`.
    virtual int getFightingLevel(const UnitInfo& row, bool isLeft) const = 0;

    /// `UnitLevelManager::getUnitLevel`. Conjured troops of either side fight at this level.
    virtual int getPlayerUnitLevel(const ClassType& type) const = 0;

    /// The gem of a left troop in a live fight, 0 for none: `GuideArmsInMap56::getArmsGemIDInMap6`
    /// for a lent unit in map 6, none in a special task fight, otherwise the gem of
    /// `ArmyData::getUnitAttachByClassType`.
    virtual int getSpSkillId(const UnitInfo& row) const = 0;

    /// `ItemGemConfig::getTypeProperty` and `getTypePropertyEX`.
    virtual GemValues getGemValues(int gemId) const = 0;

    /// `UnitRecruitConfig::getPopu`, 0 for a class that cannot be recruited.
    virtual int getPopulation(const ClassType& type) const = 0;

    // Heroes and pets.

    /// The row of a hero that the player puts on the grid. In the tutorial, while
    /// `GuideFightController::s_guideHero` is set, that is `s_guideHeroInfo`. Otherwise it is a new
    /// `HeroInfo` of the class with:
    /// - the looks of the first five equipment slots and `EquipData::pushEffect` of all seven;
    /// - a pair and a scroll flag for each of the eight spell slots in use: (id, uses left) for a
    ///   scroll, else (id, level); conjure scrolls only in map fights with a fighting id below
    ///   1000;
    /// - the bag's counts of items 201 and 202 as potions;
    /// - `levelOrType` the player's level on the left, 1 on the right.
    /// The fight moves the row to its place.
    virtual std::shared_ptr<HeroInfo> createPlacedHero(const ClassType& type, bool isLeft) = 0;

    /// A boss's grade: `WorldBossData::getBossLevelByType` in a world-boss fight, the fight data's
    /// "BossLevel" in a group-boss map fight, otherwise -1, which stands for the highest.
    virtual int getBossLevel(const ClassType& type) const = 0;

    /// A hero's attack and defence types; none keeps those of its class. Call a hero "live" when it
    /// is on the left, outside replays, the stand-alone mode, the tutorial, the guided purchase
    /// fight and a simulation that only looks at another's formation. The first that applies:
    /// - a live hero: `EquipPackData::getAttackType()` and `getDefenceType()`;
    /// - a boss: none;
    /// - in the guided purchase fight: the same two at guide step 1, and at other steps their forms
    ///   that read `LengendPackData::getGuideLengendItems`;
    /// - otherwise their forms that read the row's `lookIds`.
    virtual std::optional<CombatTypes> getHeroCombatTypes(const HeroInfo& row,
                                                          bool isLeft) const = 0;

    /// Brings a left hero's `lookIds`, `equipAttrs` and `legendSuit` up to date, just before they
    /// are read: from `EquipPackData::summaryEquipLook`, `summaryEquipAttr` and `summaryLengend`
    /// for a live hero (see above) of the player's own class; in the guided purchase fight, for any
    /// hero but a boss, from the pack at step 1 and from the guide's legend items at other steps.
    /// Any other row stays as it is.
    virtual void refreshLeftHeroRow(HeroInfo& row) = 0;

    /// From `PetsManager::getBasePetSkillWithID`. None for an unknown skill, or a level below 1 or
    /// beyond the skill's lists.
    virtual std::optional<PetSkillLevel> getPetSkill(int skillId, int level) const = 0;

    // The player.

    /// `DataManager::getLevel`, which unlocks the kinds of drop.
    virtual int getPlayerLevel() const = 0;
    /// `DataManager::getZeus`.
    virtual int getZeus() const = 0;
    /// `ItemConfigs::getBattleItemPrice`.
    virtual int getBattleItemPrice(int itemId) const = 0;

    // Reports.

    /// A right fighter died in a player-against-player or league fight: the controller's
    /// `on_rate_change`.
    virtual void onRateChange(Unit& dead) = 0;
    /// The left hero cast a spell in a map fight:
    /// `MapTaskManager::addValue(MapHelper::fightingID, 6, spellId, 1)`.
    virtual void onMapSpellCast(int spellId) = 0;

    // What is not repeatable.

    /// The seed of a live fight: the time in whole seconds.
    virtual int32_t getClockSeed() const = 0;
    /// A draw in [0, 1) of the system generator, for the AI's waits and the look of a bomb's
    /// flight.
    virtual float drawSystemRandom() = 0;
    float drawCappedRandom() { return std::min(drawSystemRandom(), 0.999f); }

    /// `HeroAI::s_kSpellWaitTime`: the last wait that any AI drew, and the first wait of the next
    /// AI. In the game it outlives the fight, and starts as `kFirstSpellWaitTime`.
    virtual float getSpellWaitTime() const = 0;
    virtual void setSpellWaitTime(float seconds) = 0;
    static constexpr float kFirstSpellWaitTime = 0.6f;
};

}  // namespace vh
