#pragma once

#include "battle/classes/mask_actions.h"
#include "battle/classes/melee_actions.h"

namespace vh {

/// An attack may be a stun, which deals no damage.
class KnightDizzyAction : public PlainBlowAction {
public:
    KnightDizzyAction() = default;

    void init(const Json::Value& entry) override;
    bool isKnightStunSuccess(Unit& unit) const override;
    void onKnightDoStunAttack(Unit& unit) const override;

protected:
    KnightDizzyAction(float odd, float duration) : odd_(odd), duration_(duration) {}

    ClassOdd odd_;
    float duration_ = 0;
};

/// The same, tuned by other keys.
class KnightBarbarianAction : public KnightDizzyAction {
public:
    KnightBarbarianAction() : KnightDizzyAction(0.5f, 2) {}

    void init(const Json::Value& entry) override;
};

/// Dashes over the last stretch to the enemy, into a blow that nothing stops.
class KnightShieldAction : public PlainBlowAction {
public:
    KnightShieldAction() = default;

    /// Shortens a dashing knight's `step` so that it ends within reach of the enemy. False when
    /// there is nobody left to dash at.
    static bool checkDist(const Unit& knight, float& step);

    bool isKnightDash(Unit& unit) const override;
    void onKnightDashAttack(Unit& unit) const override;

protected:
    explicit KnightShieldAction(float ratio) : ratio_(ratio) {}

    float ratio_ = 1;
};

/// Its dash hits harder.
class KnightBladeAction : public KnightShieldAction {
public:
    KnightBladeAction() : KnightShieldAction(1.5f) {}

    void init(const Json::Value& entry) override;
};

/// Throws its sword, and may throw a second one.
class KnightStormAction : public MaskNoneAction {
public:
    void init(const Json::Value& entry) override { odd_.load(entry); }
    void onUnitDoAttack(Unit& unit) const override;

    /// Drawn as the attack begins, because the double throw has its own animation.
    bool spAttack(Unit& unit) const { return odd_.roll(unit); }

private:
    ClassOdd odd_{0.5f};
};

using KnightNoneAction = PlainBlowAction;

}  // namespace vh
