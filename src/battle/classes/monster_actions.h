#pragma once

#include "battle/classes/melee_actions.h"

namespace vh {

class DamageOnceAction;

/// A blow at every enemy within reach, over several rows.
class RowBlowAction : public ClassAction {
public:
    explicit RowBlowAction(int extraRows) : extraRows_(extraRows) {}

    void onUnitDoAttack(Unit& unit) const override;

protected:
    /// `blow` is null when the fight had no room for it.
    virtual void afterBlow(Unit& /*unit*/, Unit& /*target*/, DamageOnceAction* /*blow*/) const {}

private:
    int extraRows_;
};

/// A sweep over two rows.
class KirinNoneAction : public RowBlowAction {
public:
    KirinNoneAction() : RowBlowAction(1) {}
};

/// A sweep over three rows.
class BearNoneAction : public RowBlowAction {
public:
    BearNoneAction() : RowBlowAction(2) {}
};

/// A sweep over five rows.
class BossDeathknightAction : public RowBlowAction {
public:
    BossDeathknightAction() : RowBlowAction(4) {}
};

/// Walks until it is stopped, and only then breathes fire over two rows.
class NightmareNoneAction : public RowBlowAction {
public:
    NightmareNoneAction() : RowBlowAction(1) {}

    void init(const Json::Value& entry) override;
    Unit* getTarget(Unit& unit) const override;
    void onUnitDoAttack(Unit& unit) const override;

private:
    void afterBlow(Unit& unit, Unit& target, DamageOnceAction* blow) const override;

    float burnSeconds_ = 3;
};

/// Heals by a share of what it deals.
class AnubisLv1Action : public RowBlowAction {
public:
    AnubisLv1Action() : RowBlowAction(1) {}

private:
    void afterBlow(Unit& unit, Unit& target, DamageOnceAction* blow) const override;
};

/// Its blows build up to a poison.
class SpiderNoneAction : public RowBlowAction {
public:
    SpiderNoneAction() : RowBlowAction(2) {}

    void init(const Json::Value& entry) override;
    float getDuration() const { return duration_; }

private:
    void afterBlow(Unit& unit, Unit& target, DamageOnceAction* blow) const override;

    float buildUp_ = 0;
    float duration_ = 0;
};

/// Its blows build up to a stun.
class SnowmanNoneAction : public RowBlowAction {
public:
    SnowmanNoneAction() : RowBlowAction(2) {}

    void init(const Json::Value& entry) override;

private:
    void afterBlow(Unit& unit, Unit& target, DamageOnceAction* blow) const override;

    float buildUp_ = 0;
    float duration_ = 0;
};

/// A boomerang through the target and up to three behind it.
class ZombieNoneAction : public ClassAction {
public:
    void onUnitDoAttack(Unit& unit) const override;
};

/// A boulder.
class BossOrgeAction : public ClassAction {
public:
    void onUnitDoAttack(Unit& unit) const override;
};

using AnubisNoneAction = PlainBlowAction;
using SkullNoneAction = PlainBlowAction;
using Conjure1NoneAction = PlainBlowAction;
using BlacksmithAction = PlainBlowAction;
using BossOneeyeAction = PlainBlowAction;

}  // namespace vh
