#pragma once

#include "battle/battle_codes.h"
#include "battle/entity/battle_entity.h"

namespace vh {

class Unit;

/// Something that happens to a fighter now, later or for a while. Every delay in a fight is one of
/// these; nothing else keeps a timer for a blow.
class SkillAction : public BattleEntity {
public:
    /// Safe to call twice.
    void finish(bool notify) final;

protected:
    /// Undoes what must not outlast the action, however it ends.
    virtual void onFinish() {}
    void end() { finish(true); }

    void showSkillFontEffect(Unit& target, FrontEffect effect);
};

/// Acts once, after a delay, unless its target dies first.
class OneTimeSkillAction : public SkillAction {
public:
    OneTimeSkillAction(Unit& target, float delay, FrontEffect effect)
        : target_(target), delay_(delay), effect_(effect) {}

    void update(float dt) override;

protected:
    virtual void doAction() = 0;
    Unit& target() const { return target_; }

private:
    Unit& target_;
    float delay_;
    FrontEffect effect_;
};

/// Acts once a second while it lasts, the first time after a second.
class RepeatSkillAction : public SkillAction {
public:
    RepeatSkillAction(Unit& target, float duration, FrontEffect effect)
        : target_(target), remaining_(duration), effect_(effect) {}

    void start() override;
    void update(float dt) override;

protected:
    virtual void doAction() = 0;
    Unit& target() const { return target_; }

private:
    Unit& target_;
    float remaining_;
    FrontEffect effect_;
    float tickTimer_ = 0;
};

}  // namespace vh
