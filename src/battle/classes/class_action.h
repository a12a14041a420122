#pragma once

namespace Json {
class Value;
}

namespace vh {

class Unit;

/// How the fighters of one class attack. One object serves them all, in every fight, so it holds
/// nothing but the class's tuning numbers.
class ClassAction {
public:
    enum class TargetType { Enemy = 0, Friend = 1 };

    virtual ~ClassAction() = default;

    /// Reads the class's entry of "classac_l".
    virtual void init(const Json::Value& /*entry*/) {}

    virtual TargetType getAttackTargetType() const { return TargetType::Enemy; }
    /// The nearest enemy within reach. Shooters and masks walk closer first, as long as they can.
    virtual Unit* getTarget(Unit& unit) const;
    /// The strike of an ordinary attack.
    virtual void onUnitDoAttack(Unit& unit) const = 0;

    /// Asked of the defender's action.
    virtual bool onTryBlock(Unit& /*attacker*/) const { return false; }
    virtual void ontUnitDoDeadAttack(Unit&) const {}

    /// Asked when the fighter has no target.
    virtual bool isKnightDash(Unit&) const { return false; }
    virtual void onKnightDashAttack(Unit&) const {}
    /// Asked as each attack begins.
    virtual bool isKnightStunSuccess(Unit&) const { return false; }
    virtual void onKnightDoStunAttack(Unit&) const {}

    // The fighter's projectile has arrived.

    /// Before the bolt's blow.
    virtual void onBoltHit(Unit& /*shooter*/, Unit& /*target*/) const {}
    /// After the blow of a mask's shot.
    virtual void onMaskHit(Unit& /*thrower*/, Unit& /*target*/) const {}
    /// After each blow of a splitting bomb.
    virtual void onGoblinFireAttack(Unit& /*thrower*/, Unit& /*target*/) const {}
    /// In place of a special bomb's blow.
    virtual void onGoblinBombAttack(Unit& /*thrower*/, Unit& /*target*/) const {}
    /// After every plain or special bomb.
    virtual void onGoblinNippleAttack(Unit& /*thrower*/, Unit& /*target*/) const {}

protected:
    /// Explosions count as spells: they show their number, and wards against spells soften them.
    static void dealExplosion(Unit& source, Unit& target, float damage);
    static void showExplosion(const Unit& at);
    /// Whether this is the first blow of the attacker's class to reach the target.
    static bool isFirstBlowOfClass(const Unit& attacker, Unit& target);
};

/// The chance, "odd", that most special attacks have.
class ClassOdd {
public:
    constexpr explicit ClassOdd(float chance = 0) : chance_(chance) {}

    void load(const Json::Value& entry);
    /// One draw.
    bool roll(const Unit& unit) const;
    float get() const { return chance_; }

private:
    float chance_;
};

}  // namespace vh
