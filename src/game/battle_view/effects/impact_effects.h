#pragma once

#include <array>

#include "game/battle_view/effects/spine_effect.h"

// What blows and explosions leave behind. Their choices come from the system generator.

namespace vh {

class SequenceImageData;
class SequenSprite;
class Unit;

/// The spark of a hit: a flip-book.
class SequenSpriteEffect : public Entity, public EntityListener {
public:
    SequenSpriteEffect();
    ~SequenSpriteEffect() override;

    /// With a target it loops until that finishes.
    void show(engine::Vec2 point, bool flipX, SequenceImageData& images, Entity* target);
    void update(float dt) override;
    void finish(bool notify) override;
    void onTargetFinish() override { finish(false); }

private:
    RefPtr<SequenSprite> sprite_;
};

/// A comic word.
class MangoEffect : public SpineEffect {
public:
    MangoEffect();
    void show(engine::Vec2 point, int index);
};

/// The stab of a piercing bolt, at a random slant.
class StingSpineEffect : public SpineEffect {
public:
    StingSpineEffect();
    void show(engine::Vec2 point);
};

/// What remains of a troop that was blown to pieces.
class DeadByExploreEffect : public SpineEffect {
public:
    DeadByExploreEffect();
};

/// One of two explosions, which stays hidden during its delay.
class WallExplodeEffect : public Entity {
public:
    WallExplodeEffect();

    void show(engine::Vec2 point, float delay, float scale);
    void update(float dt) override;
    void finish(bool notify) override;

private:
    std::array<EffectFigure, 2> blasts_;
    EffectFigure* blast_ = &blasts_.front();
    float delay_ = 0;
};

/// Three chips that fly off a wall.
class WallHitEffect : public SpineEffect {
public:
    WallHitEffect();
    void show(engine::Vec2 point, bool flipX);

private:
    void addSkeletonToLayer() override;
};

/// The shards of a tap on a frozen fighter.
class IceFlyEffect : public SpineEffect {
public:
    IceFlyEffect();
    void show(const Unit& unit, engine::Vec2 point, float scale);

private:
    /// `show` knows the row.
    void addSkeletonToLayer() override {}
};

}  // namespace vh
