#pragma once

#include <memory>

namespace vh {

class Unit;

/// What a pet adds to its side's wall. By itself it only makes the wall stronger.
class wall_spell_base {
public:
    wall_spell_base(Unit& wall, float extraHp, float value)
        : wall_(wall), extraHp_(extraHp), value_(value) {}
    virtual ~wall_spell_base() = default;

    virtual void start();
    virtual void update(float /*dt*/) {}
    virtual void onDamage(Unit& /*attacker*/) {}

protected:
    Unit& wall() const { return wall_; }
    /// The skill's second number, which each uses its own way.
    float value() const { return value_; }

private:
    Unit& wall_;
    float extraHp_;
    float value_;
};

/// Holds a wall's skill. Every fighter has one, and it is empty for all but such a wall.
class wall_spell_mgr {
public:
    void create(Unit& wall, int type, int level);
    /// The pet skill's id, or -1.
    int getType() const { return type_; }

    void start() {
        if (spell_) spell_->start();
    }
    void update(float dt) {
        if (spell_) spell_->update(dt);
    }
    void onDamage(Unit& attacker) {
        if (spell_) spell_->onDamage(attacker);
    }

private:
    int type_ = -1;
    std::unique_ptr<wall_spell_base> spell_;
};

}  // namespace vh
