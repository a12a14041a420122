#pragma once

#include "battle/classes/class_action.h"

namespace vh {

/// A bolt that flies straight.
class ShooterNoneAction : public ClassAction {
public:
    void onUnitDoAttack(Unit& unit) const override;
};

/// A bolt that goes on through those behind its target.
class ShooterStingAction : public ClassAction {
public:
    void init(const Json::Value& entry) override;
    void onUnitDoAttack(Unit& unit) const override;

private:
    int pierced_ = 0;
    float ratio_ = 0;
    float delayStep_ = 0;
};

/// An arrow into each of three rows.
class ShooterArrowAction : public ClassAction {
public:
    void onUnitDoAttack(Unit& unit) const override;
};

/// The first bolt to reach a fighter may slow it.
class ShooterShitAction : public ShooterNoneAction {
public:
    void init(const Json::Value& entry) override;
    void onBoltHit(Unit& shooter, Unit& target) const override;

private:
    ClassOdd odd_{0.5f};
    float duration_ = 3;
    float attackSpeedCut_ = 0.5f;
    float moveSpeedCut_ = 0.5f;
};

/// A bolt may explode, and hurt those around its target.
class ShooterHandgunAction : public ShooterNoneAction {
public:
    void init(const Json::Value& entry) override { odd_.load(entry); }
    void onBoltHit(Unit& shooter, Unit& target) const override;

private:
    ClassOdd odd_{0.5f};
};

/// The first bolt to reach a fighter may poison it.
class ShooterPoisonAction : public ShooterNoneAction {
public:
    void init(const Json::Value& entry) override { odd_.load(entry); }
    void onBoltHit(Unit& shooter, Unit& target) const override;

private:
    ClassOdd odd_{0.5f};
};

/// One arrow.
class Conjure2NoneAction : public ClassAction {
public:
    void onUnitDoAttack(Unit& unit) const override;
};

/// One arrow, or during her spell one into each of several rows.
class BossMedusaAction : public Conjure2NoneAction {
public:
    void onUnitDoAttack(Unit& unit) const override;
};

}  // namespace vh
