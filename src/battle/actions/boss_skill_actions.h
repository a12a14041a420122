#pragma once

#include <optional>
#include <vector>

#include "battle/actions/skill_action.h"
#include "battle/battle_constants.h"

namespace vh {

/// An action that ends, with all that it had yet to do, when its caster dies.
class BossSkillAction : public SkillAction {
public:
    explicit BossSkillAction(Unit& caster) : caster_(caster) {}

    void update(float dt) final;

protected:
    virtual void advance(float dt) = 0;
    Unit& caster() const { return caster_; }

private:
    Unit& caster_;
};

/// Shows a warning at a point, and strikes there after a fuse.
class BossAreaAction : public BossSkillAction {
public:
    BossAreaAction(Unit& caster, BattlePoint point, float fuse)
        : BossSkillAction(caster), point_(point), fuse_(fuse) {}

protected:
    virtual void warn() = 0;
    virtual void strike() = 0;

    BattlePoint point() const { return point_; }
    void showPoisonCloud(BattlePoint where);

private:
    void advance(float dt) override;

    BattlePoint point_;
    float fuse_;
    float timer_ = 0;
};

/// The ogre's poison cloud.
class BossOrge0SpellAction : public BossAreaAction {
public:
    BossOrge0SpellAction(Unit& caster, float duration, float damagePerTick, BattlePoint point);

    /// A pet's cloud has a range of its own, and also deals a blow.
    void setPet(float range, float damage) { pet_ = {range, damage}; }

private:
    struct PetCloud {
        float range;
        float damage;
    };

    void warn() override;
    void strike() override;

    float duration_;
    float damagePerTick_;
    std::optional<PetCloud> pet_;
};

/// The ogre's blast of ice.
class BossOrge1SpellAction : public BossAreaAction {
public:
    BossOrge1SpellAction(Unit& caster, float duration, float damage, BattlePoint point);

private:
    void warn() override;
    void strike() override;

    float duration_;
    float damage_;
};

/// The death knight's curse on defence and attack speed. Negative shares lower them.
class BossDeathknight2SpellAction : public BossAreaAction {
public:
    struct Curse {
        float attackSpeedCut = 0;
        float defenceCut = 0;
        float range = 0;
        float duration = 0;
    };

    BossDeathknight2SpellAction(Unit& caster, BattlePoint point, const Curse& curse);

private:
    void warn() override { showPoisonCloud(point()); }
    void strike() override;

    Curse curse_;
};

/// The one-eyed boss's rocks, which fall anywhere on the field and stun.
class BossOneeye0SpellAction : public BossSkillAction {
public:
    BossOneeye0SpellAction(Unit& caster, float stunSeconds, float damage, int count)
        : BossSkillAction(caster), stunSeconds_(stunSeconds), damage_(damage), count_(count) {}

    /// A pet's rocks have a range of their own.
    void setWarPet(float range) { petRange_ = range; }

private:
    struct Rock {
        BattlePoint point;
        float flightTime = 0;
    };

    void advance(float dt) override;
    void throwRock();
    void land(BattlePoint point);
    std::vector<Unit*> getTargets(BattlePoint point) const;

    float stunSeconds_;
    float damage_;
    int count_;
    std::optional<float> petRange_;
    std::vector<Rock> rocks_;
    int landed_ = 0;
    float timer_ = 0;
};

/// Does something a number of times: at once, and then every half second.
class BossPulseAction : public BossSkillAction {
public:
    BossPulseAction(Unit& caster, int count);

protected:
    virtual void pulse() = 0;

private:
    void advance(float dt) override;

    int remaining_;
    float timer_;
};

/// The one-eyed boss's rain of fire.
class BossOneeye1SpellAction : public BossPulseAction {
public:
    BossOneeye1SpellAction(Unit& caster, float duration, float damage, float damagePerTick,
                           int count)
        : BossPulseAction(caster, count),
          duration_(duration),
          damage_(damage),
          damagePerTick_(damagePerTick) {}

private:
    void pulse() override;

    float duration_;
    float damage_;
    float damagePerTick_;
};

/// The shaking of the one-eyed boss's tremor. Its spell deals the damage.
class BossOneeye2SpellAction : public BossPulseAction {
public:
    using BossPulseAction::BossPulseAction;

private:
    void pulse() override;
};

/// Lets the medusa shoot into several rows at once.
class BossMedusa1SpellAction : public BossSkillAction {
public:
    BossMedusa1SpellAction(Unit& caster, int arrows, float duration)
        : BossSkillAction(caster), arrows_(arrows), remaining_(duration) {}

    void start() override;

private:
    void advance(float dt) override;
    void onFinish() override;

    int arrows_;
    float remaining_;
};

/// The death knight kills a troop outright, and a skull of its own rises in that place.
class BossDeathknight1SpellAction : public BossSkillAction {
public:
    BossDeathknight1SpellAction(Unit& caster, Unit& victim, int level)
        : BossSkillAction(caster), victim_(victim), level_(level) {}

private:
    void advance(float dt) override;
    void raiseSkull();

    Unit& victim_;
    int level_;
};

/// The death knight's shield. Broken in time, it bursts over the whole enemy army.
class BossDeathknight3SpellAction : public BossSkillAction {
public:
    BossDeathknight3SpellAction(Unit& caster, float absorb, float ratio, float duration)
        : BossSkillAction(caster), absorb_(absorb), ratio_(ratio), remaining_(duration) {}

    void start() override;

private:
    void advance(float dt) override;
    void burst();

    float absorb_;
    float ratio_;
    float remaining_;
};

}  // namespace vh
