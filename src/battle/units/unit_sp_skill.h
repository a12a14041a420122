#pragma once

namespace vh {

class Unit;

/// The special skill that a troop has from its gem.
class UnitSpSKill {
public:
    /// The hundreds of the gem's id.
    enum class Type { None = -1, Blast = 21, Thorns = 22, Tribute = 23, Frenzy = 24, Guard = 25 };

    explicit UnitSpSKill(Unit& owner) : owner_(owner) {}

    /// 0 for no gem.
    void init(int skillId);

    void onStartFight();
    void onDefence(Unit* attacker);
    void onDead();
    /// Only the frenzy and the tribute go on over time.
    void update(float dt) {
        if (skillType_ == Type::Frenzy || skillType_ == Type::Tribute) updateOverTime(dt);
    }

    /// The share of a spell's damage that gets through.
    float reduceUnitSpAttack() const { return skillType_ == Type::Guard ? 1 - value_ / 100 : 1; }

    Type getSkillType() const { return skillType_; }
    int getSkillLevel() const { return skillLevel_; }

private:
    void updateOverTime(float dt);
    void explode();
    void payTribute();

    Unit& owner_;
    Type skillType_ = Type::None;
    int skillLevel_ = 0;
    float value_ = 0;
    float valueEx_ = 0;
    float timer_ = 0;
};

}  // namespace vh
