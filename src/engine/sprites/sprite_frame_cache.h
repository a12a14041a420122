#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/sprites/sprite_frame.h"

namespace engine {

/// The named frames of all loaded sheets. A sheet is a ".plist" dictionary:
///
///     frames      name -> { frame "{{x,y},{w,h}}", rotated <true/>, offset "{x,y}",
///                           sourceSize "{w,h}" }; only `frame` is required (see FrameGeometry)
///     metadata    { textureFileName }, beside the sheet; by default the sheet's name with ".png"
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// Adds a sheet's frames, on `texture` if one is given. Names already known keep their frame.
    /// False, with an error in the log and nothing added, when sheet or picture cannot be read.
    bool addSheet(const std::string& plistFile, Texture* texture = nullptr);
    void removeSheet(const std::string& plistFile);

    void addFrame(const std::string& name, SpriteFrame* frame);
    void removeFrame(std::string_view name);
    void removeFramesOf(const Texture* texture);

    /// Drops the frames that nothing but the cache holds.
    void removeUnusedFrames();
    void clear() {
        frames_.clear();
        ++generation_;
    }

    /// Moves on whenever a frame is added or removed. While it stands still, every name gives the
    /// frame that it gave before, so a frame found once may be kept instead of looked up again.
    uint64_t getGeneration() const { return generation_; }

    /// A miss is a quiet null, so this also tests whether a picture exists.
    SpriteFrame* find(std::string_view name) const;

    /// For a frame that is about to be shown: a miss is also an error in the log.
    SpriteFrame* require(std::string_view name) const;

private:
    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string sheet;
    };

    std::map<std::string, Entry, std::less<>> frames_;
    uint64_t generation_ = 1;
};

}  // namespace engine
