#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {
class ParticleSystem;
}

namespace vh {

/// The particles behind something that flies. They run on real time, and only while they show.
class ParticleTrail {
public:
    enum class Look { Fire, Red, Green, Yellow, Smoke, HeavySmoke };

    ParticleTrail();
    ~ParticleTrail();

    /// Starts afresh at the point. `scale` sizes the particles.
    void light(Look look, engine::Vec2 point, float scale = 1);
    void moveTo(engine::Vec2 point);
    /// Emits no more.
    void stop();
    void remove();

    bool isLit() const;
    bool hasParticles() const;

private:
    RefPtr<engine::ParticleSystem> system_;
    Look look_ = Look::Fire;
};

}  // namespace vh
