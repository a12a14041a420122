#pragma once

#include <array>

#include "battle/entity/entity.h"
#include "game/battle_view/effects/particle_trail.h"

// The pictures of projectiles. Each lets go of its projectile the moment that this finishes, since
// it may be flying again as another one by the next frame.

namespace engine {
class Sprite;
}

namespace vh {

class ImageData;
class Thrown;
class ThrownBoomerang;
class ThrownWallStone;

/// A picture in flight, perhaps with particles behind it.
class Missile {
public:
    Missile();
    ~Missile();

    engine::Sprite* operator->() const { return sprite_; }

    /// Adds the picture to the batch of the effect sheet.
    void show(const ImageData& picture, float scale = 1);
    void lightTrail(ParticleTrail::Look look, float scale = 1);
    void place(engine::Vec2 point, float rotation);

    /// Hides the picture and lets the particles die. Answers whether they all have.
    bool burnOut();
    void remove();

private:
    RefPtr<engine::Sprite> sprite_;
    ParticleTrail trail_;
};

/// Keeps a missile on a projectile, and outlasts that by its particles.
class ThrownEffect : public Entity {
public:
    void show(Thrown& thrown);
    void update(float dt) override;
    void finish(bool notify) override;

protected:
    virtual void dress(const Thrown& thrown) = 0;
    virtual float getRotation(const Thrown& thrown) const;
    virtual void updatePosition(const Thrown& thrown);
    virtual bool burnOut() { return missile_.burnOut(); }

    /// A steady spin, for what is hurled.
    float getSpin() const;

    Missile missile_;

private:
    EntityHandle<Thrown> thrown_;
    float elapsed_ = 0;
};

/// Arrows, bolts and bullets.
class ShootThrownEffect : public ThrownEffect {
    void dress(const Thrown& thrown) override;
};

/// A fireball.
class MaskerThrownEffect : public ThrownEffect {
    void dress(const Thrown& thrown) override;
};

/// A smoking rocket.
class GoblinThrownEffect : public ThrownEffect {
    void dress(const Thrown& thrown) override;
};

/// A large rocket that splits into as many as three small ones.
class GoblinMultiThrownEffect : public ThrownEffect {
public:
    void finish(bool notify) override;

private:
    void dress(const Thrown& thrown) override;
    void updatePosition(const Thrown& thrown) override;
    bool burnOut() override;

    std::array<Missile, 2> splinters_;
    /// The small rocket, until the split puts it to use.
    const ImageData* splitPicture_ = nullptr;
};

/// Whatever the elf's weapon shoots.
class ElfThrownEffect : public ThrownEffect {
    void dress(const Thrown& thrown) override;
    float getRotation(const Thrown& thrown) const override;
};

/// A viking's hammer, or a storm knight's sword.
class VikingThrownEffect : public ThrownEffect {
    void dress(const Thrown& thrown) override;
    float getRotation(const Thrown&) const override { return getSpin(); }
};

class BossOrgeThrownEffect : public ThrownEffect {
    void dress(const Thrown& thrown) override;
    float getRotation(const Thrown&) const override { return getSpin(); }
};

/// The zombie's bone.
class BoomerangEffect : public Entity {
public:
    void show(ThrownBoomerang& boomerang);
    void update(float dt) override;
    void finish(bool notify) override;

private:
    Missile missile_;
    EntityHandle<ThrownBoomerang> boomerang_;
};

/// The bomb that comes from behind a wall.
class WallThrownEffect : public Entity {
public:
    void show(ThrownWallStone& stone);
    void update(float dt) override;
    void finish(bool notify) override;

private:
    Missile missile_;
    EntityHandle<ThrownWallStone> stone_;
    engine::Vec2 aim_;
};

}  // namespace vh
