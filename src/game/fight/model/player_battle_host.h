#pragma once

#include "battle/seam/battle_host.h"
#include "util/callback.h"

namespace vh {

/// What only a fight's controller knows.
struct FightMode {
    ControllerType controller = ControllerType::Base;
    TaskMode taskMode = TaskMode::Ordinary;
    /// In a map fight or a replay: the enemy is another player.
    bool isAgainstPlayer = false;
    bool isReplayReverted = false;
    float enemyHpScale = 1;

    /// The fight data's "BossLevel", which counts in group-boss fights.
    int groupBossLevel = 1;
    /// The mine type's `creepBaseLevel` plus the mine's own level.
    int mineUnitLevel = 1;
    /// Only a look: the simulated formation is another player's (`MyProtocal::kSimuLayout_IsLook`),
    /// or a league war fight is opened outside the war itself.
    bool isLook = false;
    /// `MyProtocal::kPurchaseGuideIndex`.
    int purchaseGuideIndex = 1;
    /// While set, a hero that is placed in the tutorial is built from this row.
    std::shared_ptr<HeroInfo> guideHeroInfo = {};

    /// An enemy has died in a player-against-player or league fight.
    Callback<void(Unit&)> onRateChange = {};
};

/// Answers a fight's questions from the player model. The controller owns it, and may change `mode`
/// at any time.
class PlayerBattleHost : public BattleHost {
public:
    explicit PlayerBattleHost(FightMode fightMode = {}) : mode(std::move(fightMode)) {}

    ControllerType getControllerType() const override { return mode.controller; }
    bool isFightGuide() const override { return mode.controller == ControllerType::Guide; }
    bool isPurchaseGuideFight() const override;
    bool isStandaloneMode() const override;
    TaskMode getTaskMode() const override { return mode.taskMode; }
    bool isAgainstPlayer() const override { return mode.isAgainstPlayer; }
    bool isReplayReverted() const override { return mode.isReplayReverted; }
    float getEnemyHpScale() const override { return mode.enemyHpScale; }

    int getFightingLevel(const UnitInfo& row, bool isLeft) const override;
    int getPlayerUnitLevel(const ClassType& type) const override;
    int getSpSkillId(const UnitInfo& row) const override;
    GemValues getGemValues(int gemId) const override;
    int getPopulation(const ClassType& type) const override;

    std::shared_ptr<HeroInfo> createPlacedHero(const ClassType& type, bool isLeft) override;
    int getBossLevel(const ClassType& type) const override;
    std::optional<CombatTypes> getHeroCombatTypes(const HeroInfo& row, bool isLeft) const override;
    void refreshLeftHeroRow(HeroInfo& row) override;
    std::optional<PetSkillLevel> getPetSkill(int skillId, int level) const override;

    int getPlayerLevel() const override;
    int getZeus() const override;
    int getBattleItemPrice(int itemId) const override;

    void onRateChange(Unit& dead) override;
    void onMapSpellCast(int spellId) override;

    int32_t getClockSeed() const override;
    float drawSystemRandom() override;
    float getSpellWaitTime() const override { return s_kSpellWaitTime; }
    void setSpellWaitTime(float seconds) override { s_kSpellWaitTime = seconds; }

    FightMode mode;

private:
    /// Whether it is a map fight, on that map.
    bool isOnMap(int fightingId) const;
    bool isLentInMap6(const UnitInfo& row) const;
    bool isSpecialTask() const;
    /// Whether a left hero is the player's as it stands now.
    bool isLive() const;
    int getOwnLevel(const UnitInfo& row) const;
    int getEnemyLevel(const UnitInfo& row) const;
    void addSpells(HeroInfo& row) const;

    /// It outlives the fight, and so the host.
    static inline float s_kSpellWaitTime = kFirstSpellWaitTime;
};

}  // namespace vh
