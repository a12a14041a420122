/*
 * Reads sprite sheets into named frames and hands these out by name. `addSheet` parses every entry
 * before it touches the map, so one bad entry leaves the cache as it was. Each frame is stored
 * with the sheet that it came from, by which `removeSheet` finds it again. Whatever may change the
 * map must also move the generation on, or holders of a frame would not know to look it up again.
 */
#include "engine/sprites/sprite_frame_cache.h"

#include <cstdio>

#include "engine/render/asset_path.h"
#include "engine/render/texture_cache.h"
#include "engine/services/plist.h"
#include "util/log.h"

namespace engine {
namespace {

using SheetFrames = std::vector<std::pair<std::string, FrameGeometry>>;

// Lets lookups be chained unchecked: anything but a dictionary acts like a missing key, where
// jsoncpp would fail on indexing, say, a string by name.
const Json::Value& memberOf(const Json::Value& dictionary, const char* key) {
    return dictionary.isObject() ? dictionary[key] : Json::Value::nullSingleton();
}

std::string textOf(const Json::Value& dictionary, const char* key) {
    const Json::Value& value = memberOf(dictionary, key);
    return value.isString() ? value.asString() : "";
}

Vec2 parsePair(const std::string& text, Vec2 fallback) {
    Vec2 pair;
    // The closing brace is not looked at, and blanks are allowed: "{3,-2}" and "{ 3 , -2 }" both
    // give (3, -2), while "{3}" gives the fallback.
    const bool read = std::sscanf(text.c_str(), " {%f ,%f", &pair.x, &pair.y) == 2;
    return read && std::isfinite(pair.x + pair.y) ? pair : fallback;
}

std::optional<FrameGeometry> parseFrame(const Json::Value& entry) {
    float x, y, width, height;
    const std::string rect = textOf(entry, "frame");
    // The count is tested first, as the four numbers are unset unless all were read. Their sum is
    // finite only if each of them is.
    if (std::sscanf(rect.c_str(), " { {%f ,%f } , {%f ,%f", &x, &y, &width, &height) != 4 ||
        !std::isfinite(x + y + width + height) || width < 0 || height < 0) {
        return std::nullopt;
    }

    // Without a source size the picture counts as untrimmed.
    const Vec2 originalSize = parsePair(textOf(entry, "sourceSize"), {width, height});
    return FrameGeometry{.rect = {x, y, width, height},
                         .rotated = memberOf(entry, "rotated") == true,
                         .offset = parsePair(textOf(entry, "offset"), {}),
                         .originalSize = {originalSize.x, originalSize.y}};
}

std::optional<SheetFrames> parseFrames(const Json::Value& entries) {
    if (!entries.isObject()) return std::nullopt;

    SheetFrames frames;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        const std::optional<FrameGeometry> geometry = parseFrame(*entry);
        // One bad entry refuses the whole sheet.
        if (!geometry) return std::nullopt;
        frames.emplace_back(entry.name(), *geometry);
    }
    return frames;
}

std::string pictureOf(const Json::Value& sheet, const std::string& plistFile) {
    const std::string name = textOf(memberOf(sheet, "metadata"), "textureFileName");
    if (!name.empty()) return pathBeside(plistFile, name);
    // "ui/hero.plist" gives "ui/hero.png".
    return plistFile.substr(0, plistFile.rfind('.')) + ".png";
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSheet(const std::string& plistFile, Texture* texture) {
    const Json::Value sheet = readPlistFile(plistFile);
    if (sheet.isNull()) return false;

    const std::optional<SheetFrames> frames = parseFrames(memberOf(sheet, "frames"));
    if (!frames) {
        vh::logError("malformed sheet %s", plistFile.c_str());
        return false;
    }

    // Nothing to add, so no picture is loaded and the generation may stand still.
    if (frames->empty()) return true;

    if (!texture) texture = TextureCache::instance().addImage(pictureOf(sheet, plistFile));
    if (!texture) return false;

    for (const auto& [name, geometry] : *frames) {
        // A name already taken also stays with its first sheet, so removing this one later does
        // not remove it.
        if (!find(name)) frames_[name] = {create<SpriteFrame>(texture, geometry), plistFile};
    }
    ++generation_;
    return true;
}

void SpriteFrameCache::removeSheet(const std::string& plistFile) {
    std::erase_if(frames_, [&](const auto& entry) { return entry.second.sheet == plistFile; });
    ++generation_;
}

void SpriteFrameCache::addFrame(const std::string& name, SpriteFrame* frame) {
    // Replaces a known frame, where `addSheet` would keep it.
    if (frame) frames_[name] = {frame, ""};
    ++generation_;
}

void SpriteFrameCache::removeFrame(std::string_view name) {
    // Found first, because `erase` takes a `string_view` key only from C++23 on.
    if (const auto found = frames_.find(name); found != frames_.end()) frames_.erase(found);
    ++generation_;
}

void SpriteFrameCache::removeFramesOf(const Texture* texture) {
    std::erase_if(frames_,
                  [&](const auto& entry) { return entry.second.frame->getTexture() == texture; });
    ++generation_;
}

void SpriteFrameCache::removeUnusedFrames() {
    // The one reference left is the map's own.
    std::erase_if(frames_,
                  [](const auto& entry) { return entry.second.frame->referenceCount() == 1; });
    ++generation_;
}

// The result is borrowed: it outlives its removal from the cache only if the caller holds a
// reference.
SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.frame.get();
}

SpriteFrame* SpriteFrameCache::require(std::string_view name) const {
    SpriteFrame* frame = find(name);
    if (!frame) vh::logError("missing sprite frame %s", std::string(name).c_str());
    return frame;
}

}  // namespace engine
