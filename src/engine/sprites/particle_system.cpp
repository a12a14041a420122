/*
 * Simulates an emitter's particles and draws each as a tinted, turning square. Every update ages
 * and moves the living, erases the dead, and then emits new ones at a steady rate while the
 * emitter is active. A particle keeps its birthplace in world space and its movement as an offset
 * from there, and drawing joins the two in the node's space. All random values come from one
 * generator state, so the order of the picks shapes the result.
 */
#include "engine/sprites/particle_system.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

// Variance can push a channel outside 0..1, so it is clamped before the cast. Adding 0.5 rounds to
// nearest: 0.5 gives 127.5, then 128.
uint8_t blendChannel(float from, float to, float progress) {
    return static_cast<uint8_t>(std::clamp(std::lerp(from, to, progress), 0.f, 1.f) * 255 + 0.5f);
}

// Positive degrees turn clockwise, hence the minus. With side 10 and 90 degrees, right is (0, -5)
// and up is (5, 0).
void placeSquare(Quad& quad, Vec2 centre, float side, float degrees) {
    const float radians = -toRadians(degrees);
    const Vec2 right = Vec2(std::cos(radians), std::sin(radians)) * (side / 2);
    const Vec2 up(-right.y, right.x);

    quad.topLeft.position = centre - right + up;
    quad.bottomLeft.position = centre - right - up;
    quad.topRight.position = centre + right + up;
    quad.bottomRight.position = centre + right - up;
}

}  // namespace

bool ParticleSystem::init(const std::string& plistFile) {
    const std::optional<ParticleConfig> config = ParticleConfig::load(plistFile);
    return config && init(*config, TextureCache::instance().addImage(config->textureFile));
}

bool ParticleSystem::init(const ParticleConfig& config, Texture* texture) {
    // Each emitter has a generator of its own: sparks must not use up the game's random numbers.
    static uint32_t emitters = 0;
    // The multiplier is odd, so different counts give different seeds, even when the product
    // wraps.
    randomState_ = ++emitters * 2654435761u;

    config_ = config;
    texture_ = texture;
    // 100 particles that live 2 seconds give 50 a second. Later changes to the total or the life
    // leave this rate as it is.
    emissionRate_ = config.life.base > 0 ? config.maxParticles / config.life.base : 0;
    return texture != nullptr;
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    particlesOwed_ = 0;
    elapsed_ = 0;
    active_ = true;
}

void ParticleSystem::setTotalParticles(int total) {
    config_.maxParticles = std::clamp(total, 0, ParticleConfig::kMaxParticles);
    // Particles are stored in order of birth, so this drops the youngest. Were they kept, the room
    // computed in emit would be negative.
    if (getParticleCount() > config_.maxParticles) particles_.resize(config_.maxParticles);
}

void ParticleSystem::onEnter() {
    Node::onEnter();

    // After the ordinary updates, which move the emitter.
    scheduleUpdate(1);
}

// The dead go before emission so that their places can be refilled at once. Newcomers are not
// advanced until the next update and are first drawn at age 0. Removal comes last because it may
// release this node.
void ParticleSystem::update(float dt) {
    for (Particle& particle : particles_) advance(particle, dt);
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.life; });

    if (active_) emit(dt);
    if (autoRemove_ && !active_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::emit(float dt) {
    const auto room = static_cast<float>(config_.maxParticles - getParticleCount());
    // The fraction carries over: at 50 a second and steps of 0.016, 0.8 is owed, then 1.6, which
    // emits one and leaves 0.6. The cap by room stops a full emitter from saving up a burst.
    particlesOwed_ = std::min(particlesOwed_ + emissionRate_ * dt, room);

    const Vec2 origin = convertToWorldSpace({});
    for (; particlesOwed_ >= 1; --particlesOwed_) particles_.push_back(makeParticle(origin));

    elapsed_ += dt;
    if (config_.duration >= 0 && elapsed_ > config_.duration) stopSystem();
}

ParticleSystem::Particle ParticleSystem::makeParticle(Vec2 origin) {
    Particle particle;
    particle.origin = origin;
    // The lower bound keeps the division by life in draw away from zero.
    particle.life = std::max(pick(config_.life), 0.001f);
    particle.position.x = pick({config_.position.base.x, config_.position.variance.x});
    particle.position.y = pick({config_.position.base.y, config_.position.variance.y});

    const float angle = toRadians(pick(config_.angle));
    particle.velocity = Vec2(std::cos(angle), std::sin(angle)) * pick(config_.speed);
    particle.radialAcceleration = pick(config_.radialAcceleration);
    particle.tangentialAcceleration = pick(config_.tangentialAcceleration);

    particle.startSize = std::max(0.f, pick(config_.startSize));
    // A negative base copies the start size already picked, so the particle keeps its own size
    // rather than a second random one.
    particle.endSize =
        config_.endSize.base < 0 ? particle.startSize : std::max(0.f, pick(config_.endSize));
    particle.startSpin = pick(config_.startSpin);
    particle.endSpin = pick(config_.endSpin);
    particle.startColor = pickColor(config_.startColor);
    particle.endColor = pickColor(config_.endColor);
    return particle;
}

// The position is relative to the birthplace, so its direction points away from there; around is
// that direction turned a quarter anticlockwise. Velocity changes before position: from rest,
// gravity -100 over 0.1 seconds gives velocity -10 and a move of -1.
void ParticleSystem::advance(Particle& particle, float dt) const {
    const Vec2 outwards = particle.position.normalized();
    const Vec2 around(-outwards.y, outwards.x);
    const Vec2 acceleration = config_.gravity + outwards * particle.radialAcceleration +
                              around * particle.tangentialAcceleration;

    particle.velocity += acceleration * dt;
    particle.position += particle.velocity * dt;
    particle.age += dt;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
    if (!texture_ || particles_.empty()) return;

    Quad quad;
    quad.setTexCoords({{}, texture_->getSize()}, texture_->getSize());
    // The renderer is handed toWorld, so world birthplaces are first brought back into the node's
    // space. This is what leaves old particles behind when the emitter moves.
    const Affine fromWorld = getNodeToWorldTransform().inverted();
    const uint8_t opacity = getDisplayedOpacity();

    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        placeSquare(quad, fromWorld.apply(particle.origin) + particle.position,
                    std::lerp(particle.startSize, particle.endSize, t),
                    std::lerp(particle.startSpin, particle.endSpin, t));

        const ColorF& from = particle.startColor;
        const ColorF& to = particle.endColor;
        const Color3 color{blendChannel(from.r, to.r, t), blendChannel(from.g, to.g, t),
                           blendChannel(from.b, to.b, t)};
        // The product is taken as int before dividing: alpha 128 at opacity 128 gives 16384 / 255,
        // so 64.
        quad.setColor(premultiplied(color, blendChannel(from.a, to.a, t) * opacity / 255));
        renderer.drawQuad({texture_, config_.blend}, quad, toWorld);
    }
}

// The top 24 bits of the state fit a float exactly and give a unit from 0 to just under 1. Base
// 10, variance 2 and unit 0.75 give 10 + 2 * 0.5 = 11.
float ParticleSystem::pick(Varied<float> value) {
    randomState_ = randomState_ * 1664525u + 1013904223u;
    const float unit = static_cast<float>(randomState_ >> 8) / (1 << 24);
    return value.base + value.variance * (2 * unit - 1);
}

ColorF ParticleSystem::pickColor(const Varied<ColorF>& color) {
    const auto& [base, variance] = color;
    return {pick({base.r, variance.r}), pick({base.g, variance.g}), pick({base.b, variance.b}),
            pick({base.a, variance.a})};
}

}  // namespace engine
