#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/sprites/particle_config.h"

namespace engine {

/// An emitter. It starts active and updates itself while it is in a running scene. Particles stay
/// where they were emitted in the world when the emitter moves on.
class ParticleSystem : public Node {
public:
    /// Fails when the file or its picture cannot be read.
    bool init(const std::string& plistFile);
    bool init(const ParticleConfig& config, Texture* texture);

    /// Removes all particles and emits from the start.
    void resetSystem();

    /// Emits no more; the particles live out their time.
    void stopSystem() { active_ = false; }
    bool isActive() const { return active_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }

    /// Changes apply to the particles emitted from now on.
    ParticleConfig& getConfig() { return config_; }
    float getLife() const { return config_.life.base; }
    void setTotalParticles(int total);
    int getTotalParticles() const { return config_.maxParticles; }

    /// Particles a second; at first the total divided by the life.
    void setEmissionRate(float rate) { emissionRate_ = rate; }
    void setTexture(Texture* texture) { texture_ = texture; }

    /// Leaves the parent once it has stopped and its last particle has died.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Particle {
        Vec2 origin;  // The place of the emitter in the world at birth.
        Vec2 position;
        Vec2 velocity;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        float startSpin = 0;
        float endSpin = 0;
        ColorF startColor;
        ColorF endColor;
    };

    void emit(float dt);
    Particle makeParticle(Vec2 origin);
    void advance(Particle& particle, float dt) const;
    float pick(Varied<float> value);
    ColorF pickColor(const Varied<ColorF>& color);

    ParticleConfig config_;
    RefPtr<Texture> texture_;
    std::vector<Particle> particles_;
    float emissionRate_ = 0;
    float particlesOwed_ = 0;
    float elapsed_ = 0;
    uint32_t randomState_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
};

}  // namespace engine
