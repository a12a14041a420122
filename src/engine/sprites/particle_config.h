#pragma once

#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/blend.h"

namespace engine {

/// A value that each particle draws from `base - variance` to `base + variance`.
template <typename T>
struct Varied {
    T base{};
    T variance{};
};

/// An emitter as its ".plist" dictionary describes it. The keys are given beside the fields; each
/// key marked * has a twin that ends in "Variance". Missing numbers are 0. Angles are degrees.
struct ParticleConfig {
    static constexpr int kMaxParticles = 10000;

    /// Nothing, with an error in the log, for a missing or malformed file.
    static std::optional<ParticleConfig> load(const std::string& plistFile);

    std::string textureFile;  // textureFileName (required), beside the file or on the search paths
    BlendFunc blend;          // blendFuncSource 770, blendFuncDestination 771 (1 to glow)
    int maxParticles = 0;     // maxParticles (required)
    float duration = 0;       // duration, in seconds; negative for ever

    Varied<float> life;     // particleLifespan* (required)
    Varied<Vec2> position;  // sourcePositionx, -y, from the node; sourcePositionVariancex, -y
    Varied<float> angle;    // angle*, anticlockwise from the right
    Varied<float> speed;    // speed*
    Vec2 gravity;           // gravityx, gravityy
    Varied<float> radialAcceleration;      // radialAcceleration, radialAccelVariance
    Varied<float> tangentialAcceleration;  // tangentialAcceleration, tangentialAccelVariance

    Varied<float> startSize;    // startParticleSize*
    Varied<float> endSize;      // finishParticleSize*; negative keeps the start size
    Varied<float> startSpin;    // rotationStart*
    Varied<float> endSpin;      // rotationEnd*
    Varied<ColorF> startColor;  // startColorRed, -Green, -Blue, -Alpha; startColorVarianceRed, ...
    Varied<ColorF> endColor;    // finishColorRed, ...; finishColorVarianceRed, ...
};

}  // namespace engine
