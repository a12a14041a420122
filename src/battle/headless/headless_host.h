#pragma once

#include <map>
#include <vector>

#include "battle/battle_random.h"
#include "battle/seam/battle_host.h"

namespace vh {

/// The world around a fight, as plain values.
struct HeadlessWorld {
    ControllerType controller = ControllerType::Base;
    TaskMode taskMode = TaskMode::Ordinary;
    bool isAgainstPlayer = false;
    bool isStandaloneMode = false;
    float enemyHpScale = 1;

    int playerLevel = 99;
    int zeus = 0;
    int potionPrice = 1;
    int bossLevel = -1;
    std::map<int, GemValues> gems;
    /// By skill id, with level 1 first.
    std::map<int, std::vector<PetSkillLevel>> petSkills;

    /// Of the fight's own generator, and of the one that stands in for the system's.
    int32_t battleSeed = 0;
    int32_t systemSeed = 0;
};

/// A host without a player: every fighter is what its record says, and nothing depends on the
/// clock or on an earlier fight.
class HeadlessHost : public BattleHost {
public:
    explicit HeadlessHost(HeadlessWorld world)
        : world_(std::move(world)), systemRandom_(world_.systemSeed) {}

    ControllerType getControllerType() const override { return world_.controller; }
    bool isFightGuide() const override { return world_.controller == ControllerType::Guide; }
    bool isPurchaseGuideFight() const override {
        return world_.controller == ControllerType::Purchase;
    }
    bool isStandaloneMode() const override { return world_.isStandaloneMode; }
    TaskMode getTaskMode() const override { return world_.taskMode; }
    bool isAgainstPlayer() const override { return world_.isAgainstPlayer; }
    bool isReplayReverted() const override { return false; }
    float getEnemyHpScale() const override { return world_.enemyHpScale; }

    int getFightingLevel(const UnitInfo& row, bool isLeft) const override;
    int getPlayerUnitLevel(const ClassType&) const override { return 1; }
    int getSpSkillId(const UnitInfo& row) const override;
    GemValues getGemValues(int gemId) const override;
    /// Every class counts for one.
    int getPopulation(const ClassType&) const override { return 1; }

    std::shared_ptr<HeroInfo> createPlacedHero(const ClassType& type, bool isLeft) override;
    int getBossLevel(const ClassType&) const override { return world_.bossLevel; }
    std::optional<CombatTypes> getHeroCombatTypes(const HeroInfo&, bool) const override {
        return std::nullopt;
    }
    void refreshLeftHeroRow(HeroInfo&) override {}
    std::optional<PetSkillLevel> getPetSkill(int skillId, int level) const override;

    int getPlayerLevel() const override { return world_.playerLevel; }
    int getZeus() const override { return world_.zeus; }
    int getBattleItemPrice(int) const override { return world_.potionPrice; }

    void onRateChange(Unit&) override {}
    void onMapSpellCast(int) override {}

    int32_t getClockSeed() const override { return world_.battleSeed; }
    float drawSystemRandom() override { return systemRandom_.random(); }
    float getSpellWaitTime() const override { return spellWaitTime_; }
    void setSpellWaitTime(float seconds) override { spellWaitTime_ = seconds; }

private:
    HeadlessWorld world_;
    BattleRandom systemRandom_;
    float spellWaitTime_ = kFirstSpellWaitTime;
};

}  // namespace vh
