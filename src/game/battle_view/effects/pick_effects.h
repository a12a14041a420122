#pragma once

#include <array>
#include <optional>

#include "battle/pickups/pick_item.h"
#include "core/trick_bezier.h"
#include "game/battle_view/effects/particle_trail.h"
#include "game/battle_view/effects/spine_effect.h"
#include "game/battle_view/touch_able.h"

namespace vh {

/// A trail of light on a random curve, which carries a ball to a fighter.
class BallFlight {
public:
    void start(engine::Vec2 from, engine::Vec2 to, float seconds, ParticleTrail::Look look);
    /// False from the update that arrives.
    bool update(float dt);
    void remove() { trail_.remove(); }

private:
    TrickBezier curve_;
    ParticleTrail trail_;
};

/// A ball on the field. It darkens as its time runs out and turns a tap into an input of the
/// fight; only when the fight has carried that out does the ball go.
class PickEffect : public Entity, public TouchAble, public PickItemListener {
public:
    PickEffect();

    void show(PickItem& item);
    void update(float dt) override;
    void finish(bool notify) override;

    void touchDown(engine::Vec2 point) override;
    void onItemExecuted() override;

    Skeleton* getSkeleton() const { return ball_->get(); }

protected:
    enum class State { Born, Waiting, Flying, Hit };

    /// Makes the ball for this item ready.
    virtual EffectFigure& dress(const PickItem& item) = 0;
    virtual void onTapped() {}
    virtual void toFlyToTarget(const PickItem& /*item*/) {}
    /// Answers where the ball bursts, once it has got there.
    virtual std::optional<engine::Vec2> fly(float dt) = 0;

private:
    void wait(float dt);
    bool isPickedAutomatically() const;
    void burstAt(engine::Vec2 point);

    EffectFigure* ball_ = nullptr;
    EntityHandle<PickItem> item_;
    State state_ = State::Born;
    bool isTapped_ = false;
};

/// A ball of health, mana or speed, which flies to the player's hero.
class RedBluePickEffect : public PickEffect {
public:
    RedBluePickEffect();

    void update(float dt) override;
    void finish(bool notify) override;

private:
    EffectFigure& dress(const PickItem& item) override;
    void onTapped() override;
    void toFlyToTarget(const PickItem& item) override;
    std::optional<engine::Vec2> fly(float dt) override;
    engine::Vec2 getDestination() const;

    EffectFigure potion_;
    EffectFigure flash_;
    BallFlight flight_;
    WeakPtr<Unit> hero_;
};

/// A ball that bursts where it lies: a bomb, ice, fire, poison or healing.
class BombPickEffect : public PickEffect {
public:
    static bool hasPicture(int kind);

private:
    EffectFigure& dress(const PickItem& item) override;
    std::optional<engine::Vec2> fly(float dt) override;

    /// Each is made when it is first needed.
    std::array<std::optional<EffectFigure>, 5> balls_;
};

/// Stolen health or mana on its way to the thief.
class RedBlueFlyEffect : public SpineEffect {
public:
    RedBlueFlyEffect();

    void show(Unit& target, const Unit& source, bool red);
    void update(float dt) override;
    void finish(bool notify) override;

private:
    BallFlight flight_;
    WeakPtr<Unit> target_;
    bool isFlying_ = false;
};

}  // namespace vh
