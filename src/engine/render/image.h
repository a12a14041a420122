#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

/// A picture in memory: RGBA with premultiplied alpha, the top row first.
class Image {
public:
    static constexpr int kMaxSide = 8192;

    Image() = default;
    Image(int width, int height, Color4 fill = {0, 0, 0, 0});

    /// Reads a PNG or JPEG file's bytes; nothing when they are damaged. Safe on any thread.
    static std::optional<Image> decode(std::string_view bytes);

    /// The size of a PNG whose checksums all hold, found without unpacking its pixels.
    static std::optional<Size> measurePng(std::string_view bytes);

    /// The size that a JPEG's frame header gives, found without unpacking its pixels: a decoder
    /// takes the memory for all of them at once, however few bytes follow.
    static std::optional<Size> measureJpeg(std::string_view bytes);

    bool savePng(const std::string& path) const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }

    /// `y` counts from the top.
    Color4& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    Color4 at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    std::span<Color4> getPixels() { return pixels_; }
    std::span<const Color4> getPixels() const { return pixels_; }

    void flipVertically();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color4> pixels_;
};

}  // namespace engine
