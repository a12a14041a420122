#pragma once

#include "battle/classes/class_action.h"

namespace vh {

/// A lobbed shot.
class MaskNoneAction : public ClassAction {
public:
    void onUnitDoAttack(Unit& unit) const override;
};

/// Its shot may lower the target's defence.
class MaskSpeedAction : public MaskNoneAction {
public:
    void init(const Json::Value& entry) override;
    void onMaskHit(Unit& thrower, Unit& target) const override;

private:
    ClassOdd odd_;
    float defenceCut_ = 0;
    float duration_ = 0;
};

/// Heals the friend in front of it by its own attack.
class MaskHealAction : public ClassAction {
public:
    TargetType getAttackTargetType() const override { return TargetType::Friend; }
    Unit* getTarget(Unit& unit) const override;
    void onUnitDoAttack(Unit& unit) const override;
};

/// Hastens the attacks of the friend in front of it.
class MaskTimerAction : public ClassAction {
public:
    void init(const Json::Value& entry) override;
    TargetType getAttackTargetType() const override { return TargetType::Friend; }
    Unit* getTarget(Unit& unit) const override;
    void onUnitDoAttack(Unit& unit) const override;

    float getSpeedFactor() const { return speedFactor_; }

private:
    float speedFactor_ = 0;
    float duration_ = 0;
};

using MaskMasterAction = MaskSpeedAction;
using MaskSagaAction = MaskHealAction;
using VikingNoneAction = MaskNoneAction;

}  // namespace vh
