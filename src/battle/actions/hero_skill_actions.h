#pragma once

#include <vector>

#include "battle/actions/skill_action.h"

namespace vh {

class Hero;

/// Calls a column of conjured units to the caster's wall, after a short delay.
class ConjureAction : public OneTimeSkillAction {
public:
    struct Summons {
        int spellId = 0;
        int level = 1;
        int classId = 0;
        float scale = 1;
        float lifeTime = 0;
    };

    ConjureAction(Unit& caster, const Summons& summons);
    void start() override;

private:
    void doAction() override;

    Summons summons_;
};

/// Chain lightning: strikes the fighters of a list one after the other.
class ElfFlashAction : public SkillAction {
public:
    ElfFlashAction(Unit& caster, const std::vector<Unit*>& targets, float damage)
        : caster_(caster), targets_(targets), damage_(damage) {}

    void update(float dt) override;

private:
    Unit& caster_;
    std::vector<Unit*> targets_;
    float damage_;
    std::size_t next_ = 0;
    float timer_ = 0;
};

/// Heals a group at once and then at intervals. It stays until its marks have faded.
class ElfAddHPAction : public SkillAction {
public:
    ElfAddHPAction(std::vector<Unit*> units, float duration, float interval, float amount);

    void start() override;
    void update(float dt) override;

    const std::vector<Unit*>& getUnits() const { return units_; }
    /// Whether the healing is over.
    bool isEnded() const { return stepsSinceEnd_ > 0; }
    int getStepsSinceEnd() const { return stepsSinceEnd_; }

private:
    void heal(float dt);

    std::vector<Unit*> units_;
    float duration_;
    float interval_;
    float amount_;
    float elapsed_ = 0;
    float tickTimer_;
    int stepsSinceEnd_ = 0;
};

/// The orc turns to stone: other attack and defence types, less damage taken, and immune to being
/// held. The duration counts from the moment that its look changes.
class OrcTransforAction : public SkillAction {
public:
    OrcTransforAction(Hero& hero, float duration, float damageReduction)
        : hero_(hero), duration_(duration), damageReduction_(damageReduction) {}

    void start() override;
    void update(float dt) override;

private:
    enum class Phase { Casting, Transformed, TurningBack, Done };

    void onFinish() override;
    void updateCasting();
    void updateTransformed(float dt);
    void turnBack();
    bool setTransformed(bool on);

    Hero& hero_;
    float duration_;
    float damageReduction_;
    Phase phase_ = Phase::Casting;
    float elapsed_ = 0;
};

/// Keeps an enemy hero from casting.
class UndeadBloodAction : public SkillAction {
public:
    UndeadBloodAction(Hero& victim, float duration) : victim_(victim), duration_(duration) {}

    void start() override;
    void update(float dt) override;

private:
    void onFinish() override;

    Hero& victim_;
    float duration_;
    float elapsed_ = 0;
};

/// Arms the hero's triple strike and lets it rush at the enemy, until it arrives or is stopped.
class UndeadSwordAction : public SkillAction {
public:
    explicit UndeadSwordAction(Hero& hero) : hero_(hero) {}

    void start() override;
    void update(float dt) override;

private:
    void onFinish() override;
    bool isStopped() const;
    bool isStuckBehindFriend() const;
    void chooseAgain();

    Hero& hero_;
};

}  // namespace vh
