#pragma once

#include "battle/entity/entity.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {
class MotionStreak;
}

namespace vh {

class Unit;

/// The path of a streak: a line with a parabola over it, which is flatter the steeper the line is.
class StreakArc {
public:
    StreakArc() = default;
    StreakArc(engine::Vec2 from, engine::Vec2 to);

    float getFlightTime() const { return flightTime_; }
    engine::Vec2 at(float seconds) const;

private:
    engine::Vec2 from_;
    engine::Vec2 to_;
    float flightTime_ = 1;
    float height_ = 0;
};

/// A ribbon that flies along an arc, does something on arrival, and fades.
class StreakEffect : public Entity {
public:
    StreakEffect();
    ~StreakEffect() override;

    void update(float dt) override;
    void finish(bool notify) override;

protected:
    void fly(engine::Vec2 from, engine::Vec2 to, bool soul);
    bool hasArrived() const { return elapsed_ > arc_.getFlightTime(); }

private:
    virtual void onArrival(engine::Vec2 point) = 0;

    RefPtr<engine::MotionStreak> streak_;
    StreakArc arc_;
    float elapsed_ = 0;
};

/// A soul, or blood, on its way from one fighter to another. Blood heals when it arrives: the only
/// effect that changes the fight.
class UndeadBloodEffect : public StreakEffect {
public:
    void show(Unit& receiver, Unit& source, float amount, bool soul);
    void update(float dt) override;

private:
    void onArrival(engine::Vec2 point) override;

    WeakPtr<Unit> receiver_;
    float amount_ = 0;
    bool soul_ = false;
};

/// The soul of a grave that is collected while a formation is edited.
class SetlayoutSoulEffect : public StreakEffect {
public:
    void show(engine::Vec2 from, engine::Vec2 to) { fly(from, to, true); }

private:
    void onArrival(engine::Vec2 point) override;
};

}  // namespace vh
