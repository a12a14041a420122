#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/color.h"

namespace vh::test {

/// The largest picture that the offscreen surface holds.
constexpr int kSurfaceWidth = 1280;
constexpr int kSurfaceHeight = 800;

/// Makes a real OpenGL ES 2 context with a stencil buffer current on this thread, with no display.
/// It lasts as long as the process, so textures and shaders kept in caches stay good. Throws when
/// the machine cannot give one.
void useOffscreenGl();

/// Pixels read back from the bound framebuffer.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  ///< The bottom row first, as GL has it.

    static Picture capture(int width, int height);

    /// From the bottom left.
    engine::Color4 at(int x, int y) const;

    /// Writes an opaque PNG, making the directory if need be.
    bool savePng(const std::string& path) const;
};

}  // namespace vh::test
