#pragma once

#include "game/battle_view/effects/spine_effect.h"

// The skeletons of spells, potions and heals that have a rule of their own.

namespace vh {

class ElfAddHPAction;
class Unit;

/// The light around a hero that casts. It may darken the field under it.
class SpellHeroEffect : public SpineEffect {
public:
    SpellHeroEffect();

    void show(engine::Vec2 point, bool darken);
    void finish(bool notify) override;

private:
    void addSkeletonToLayer() override;

    RefPtr<engine::Node> darkness_;
};

/// A rock that waits out its delay and then falls among the fighters of its row.
class FallingRockEffect : public SpineEffect {
public:
    using SpineEffect::SpineEffect;

    void show(engine::Vec2 point, bool flipX, float delay);
    void update(float dt) override;

private:
    void addSkeletonToLayer() override;
    /// Only for a flipped rock.
    virtual void onImpact() {}

    float delay_ = 0;
    float fallTime_ = 0;
    bool awaitsImpact_ = false;
};

/// Its impact starts the slow motion.
class SkyRockEffect : public FallingRockEffect {
public:
    SkyRockEffect();

private:
    void onImpact() override;
};

class BossOneeyeSpell0Effect : public FallingRockEffect {
public:
    BossOneeyeSpell0Effect();
};

/// One of four things that break out of the ground.
class UndeadGraveHitEffect : public SpineEffect {
public:
    UndeadGraveHitEffect();
    void show(engine::Vec2 point);
};

/// A potion or a ball takes effect.
class UseRedBlueItemEffect : public SpineEffect {
public:
    UseRedBlueItemEffect();
    void show(engine::Vec2 point, bool red);
};

/// A heal that plays three times.
class HpBallEffect : public SpineEffect {
public:
    HpBallEffect();

    void show(engine::Vec2 point);
    void update(float dt) override;

private:
    int plays_ = 0;
};

/// A shield that flashes once, or hangs over a fighter for as long as an action runs.
class ShieldEffect : public SpineEffect {
public:
    ShieldEffect();

    void show(engine::Vec2 point);
    void show(Skeleton& fighter, Entity& owner);
    void update(float dt) override;

private:
    WeakPtr<Skeleton> fighter_;
    EntityHandle<Entity> owner_;
};

/// The mark under one of the fighters that the elf's aura heals.
class ElfHealMarkEffect : public SpineEffect {
public:
    ElfHealMarkEffect();

    void show(ElfAddHPAction& action, Unit& unit);
    void update(float dt) override;
    bool belongsTo(const ElfAddHPAction& action) const;

private:
    EntityHandle<ElfAddHPAction> action_;
    WeakPtr<Unit> unit_;
};

}  // namespace vh
