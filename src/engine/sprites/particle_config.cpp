/*
 * Turns a plist dictionary into emitter settings, or into nothing. The loader checks that the
 * dictionary has a usable shape, a reader turns each entry into a bounded number, and the loader
 * then finds the picture and refuses settings that could not emit. The reader only borrows the
 * dictionary, so it must not outlive it.
 */
#include "engine/sprites/particle_config.h"

#include <algorithm>
#include <cstdlib>

#include "engine/render/asset_path.h"
#include "engine/services/file_utils.h"
#include "engine/services/plist.h"
#include "util/log.h"

namespace engine {
namespace {

/// Reads the numbers of an emitter's dictionary, which editors also store as strings.
class EmitterReader {
public:
    explicit EmitterReader(const Json::Value& dictionary) : dictionary_(dictionary) {}

    // A missing key, unreadable text and NaN all give 0. The limit keeps the later casts to int
    // within range: the text "1e12" becomes 1000000.
    float number(const std::string& key) const {
        constexpr double kLimit = 1e6;
        const Json::Value& value = dictionary_[key];

        double number = 0;
        if (value.isString()) number = std::atof(value.asCString());
        if (value.isNumeric()) number = value.asDouble();
        return std::isnan(number) ? 0 : static_cast<float>(std::clamp(number, -kLimit, kLimit));
    }

    Vec2 point(const std::string& key) const { return {number(key + "x"), number(key + "y")}; }

    // The suffix goes after the whole key, so "startColorVariance" reads "startColorVarianceRed"
    // and its fellows.
    ColorF color(const std::string& key) const {
        return {number(key + "Red"), number(key + "Green"), number(key + "Blue"),
                number(key + "Alpha")};
    }

    Varied<float> varied(const std::string& key) const {
        return {number(key), number(key + "Variance")};
    }

    // Only 0, 1 and the codes from SrcColor to OneMinusDstColor are cast. The key must also be
    // present, since a missing one reads as 0, which would pass as a valid code.
    BlendFactor blendFactor(const std::string& key, BlendFactor fallback) const {
        const int code = static_cast<int>(number(key));
        const bool known = code == 0 || code == 1 ||
                           (code >= static_cast<int>(BlendFactor::SrcColor) &&
                            code <= static_cast<int>(BlendFactor::OneMinusDstColor));
        return known && dictionary_.isMember(key) ? static_cast<BlendFactor>(code) : fallback;
    }

private:
    const Json::Value& dictionary_;
};

ParticleConfig readEmitter(const EmitterReader& in) {
    ParticleConfig config;
    // Only the upper end is capped: 25000 becomes 10000, while a zero or negative count passes
    // through and is refused in load.
    config.maxParticles =
        std::min(static_cast<int>(in.number("maxParticles")), ParticleConfig::kMaxParticles);
    config.duration = in.number("duration");

    config.blend = {in.blendFactor("blendFuncSource", kBlendNormal.source),
                    in.blendFactor("blendFuncDestination", kBlendNormal.destination)};
    // Our colours have been multiplied by their alpha already.
    if (config.blend.source == BlendFactor::SrcAlpha) config.blend.source = BlendFactor::One;

    config.life = in.varied("particleLifespan");
    config.position = {in.point("sourcePosition"), in.point("sourcePositionVariance")};
    config.angle = in.varied("angle");
    config.speed = in.varied("speed");
    config.gravity = in.point("gravity");
    // These variance keys shorten the name, so varied(), which appends "Variance" to the full key,
    // cannot build them.
    config.radialAcceleration = {in.number("radialAcceleration"), in.number("radialAccelVariance")};
    config.tangentialAcceleration = {in.number("tangentialAcceleration"),
                                     in.number("tangentialAccelVariance")};

    config.startSize = in.varied("startParticleSize");
    config.endSize = in.varied("finishParticleSize");
    config.startSpin = in.varied("rotationStart");
    config.endSpin = in.varied("rotationEnd");
    config.startColor = {in.color("startColor"), in.color("startColorVariance")};
    config.endColor = {in.color("finishColor"), in.color("finishColorVariance")};
    return config;
}

}  // namespace

std::optional<ParticleConfig> ParticleConfig::load(const std::string& plistFile) {
    const Json::Value dictionary = readPlistFile(plistFile);
    if (dictionary.isNull()) return std::nullopt;

    // The type is tested first because only an object can be looked up by key.
    if (dictionary.isObject() && dictionary["textureFileName"].isString()) {
        ParticleConfig config = readEmitter(EmitterReader(dictionary));

        const std::string picture = dictionary["textureFileName"].asString();
        const std::string beside = pathBeside(plistFile, picture);
        config.textureFile = FileUtils::instance().isFileExist(beside) ? beside : picture;

        // The emission rate is the count divided by the life, so both must be above zero.
        if (config.maxParticles > 0 && config.life.base > 0) return config;
    }

    vh::logError("malformed particle file %s", plistFile.c_str());
    return std::nullopt;
}

}  // namespace engine
