#pragma once

#include "battle/classes/class_action.h"

namespace vh {

class AttackType;

/// One blow at the target.
class PlainBlowAction : public ClassAction {
public:
    void onUnitDoAttack(Unit& unit) const override;
};

/// May attack twice at double speed; the fighter keeps the streak itself.
class OrgeClawAction : public PlainBlowAction {
public:
    void init(const Json::Value& entry) override;
    float getOdd() const { return odd_.get(); }
    float getSpeedRatio() const { return speedRatio_; }

private:
    ClassOdd odd_;
    float speedRatio_ = 0;
};

/// May block one type of attack.
class BlockingAction : public PlainBlowAction {
public:
    void init(const Json::Value& entry) override;
    bool onTryBlock(Unit& attacker) const override;

private:
    ClassOdd odd_;
    const AttackType* blocked_ = nullptr;
};

/// May steal coins with a blow.
class StealingAction : public PlainBlowAction {
public:
    void init(const Json::Value& entry) override;
    void onUnitDoAttack(Unit& unit) const override;

private:
    ClassOdd odd_;
    int coins_ = 0;
};

/// Also stabs the fighter behind its target.
class StabThroughAction : public PlainBlowAction {
public:
    void init(const Json::Value& entry) override;
    void onUnitDoAttack(Unit& unit) const override;

private:
    float ratio_ = 0;
};

/// May heal itself with a blow.
class PikemanRoyalAction : public PlainBlowAction {
public:
    void init(const Json::Value& entry) override;
    void onUnitDoAttack(Unit& unit) const override;

private:
    ClassOdd odd_;
    int heal_ = 0;
};

using OrgeNoneAction = PlainBlowAction;
using OrgeShieldAction = BlockingAction;
using OrgeHammerAction = BlockingAction;
using OrgeStealAction = StealingAction;
using OrgeRogueAction = StealingAction;
using PikemanNoneAction = PlainBlowAction;
using PikemanShieldAction = BlockingAction;
using PikemanArmorAction = BlockingAction;
using PikemanStingAction = StabThroughAction;
using PikemanPikeAction = StabThroughAction;

}  // namespace vh
