#pragma once

#include "game/battle_view/effects/spine_effect.h"

namespace vh {

class Hero;

/// A hero's thought bubble: it appears, holds if it has a reason to, and goes.
class HeroTipEffect : public SpineEffect {
public:
    HeroTipEffect();

    /// The bubble follows this figure.
    void show(int picture, Skeleton& hero);
    void update(float dt) override;

protected:
    void showAt(int picture, engine::Vec2 point);

private:
    enum class Stage { Appearing, Holding, Going };

    virtual bool isHolding() const { return false; }

    Stage stage_ = Stage::Appearing;
    WeakPtr<Skeleton> followed_;
};

/// Stays where it appeared while the hero cannot cast.
class HeroTipForbidSpellEffect : public HeroTipEffect {
public:
    void show(engine::Vec2 point, Hero& hero);
    void update(float dt) override;

private:
    bool isHolding() const override;

    WeakPtr<Hero> hero_;
};

/// Holds while the hero's next spell is free. A newer one takes its place.
class HeroTipNoNeedMpEffect : public HeroTipEffect {
public:
    void show(Skeleton& figure, Hero& hero);
    void update(float dt) override;
    void finish(bool notify) override;

private:
    bool isHolding() const override;

    WeakPtr<Hero> hero_;
};

}  // namespace vh
