/*
 * Gives a test process one hidden SDL window with an OpenGL ES context, and turns what was drawn
 * there into pictures. A Picture is read from the bottom row up, as GL delivers it, and is turned
 * over only when it is saved.
 */
#include "support/gl_context.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <stdexcept>

namespace vh::test {
namespace {

constexpr int kBytesPerPixel = 4;

SDL_GLContext createContext() {
    // SDL reads the driver's name as video starts, so it has to be set before SDL_InitSubSystem.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", true);
    // Tests run side by side; a pool of rasteriser threads in each would only get in the way.
    SDL_setenv("LP_NUM_THREADS", "0", false);
    // Otherwise SDL would turn an interrupt into a quit event, and Ctrl-C would not end the test.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // GL attributes only affect windows created after they are set.
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE,
                               SDL_GL_ALPHA_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    SDL_Window* window =
        SDL_CreateWindow("tests", 0, 0, kSurfaceWidth, kSurfaceHeight, SDL_WINDOW_OPENGL);
    return window ? SDL_GL_CreateContext(window) : nullptr;
}

}  // namespace

void useOffscreenGl() {
    // Tried once per process. A failed attempt is remembered too, so later calls throw as well.
    static const SDL_GLContext context = createContext();
    if (!context) throw std::runtime_error(std::string("no offscreen GL: ") + SDL_GetError());
}

Picture Picture::capture(int width, int height) {
    Picture picture{width, height, std::vector<uint8_t>(width * height * kBytesPerPixel)};
    // Four bytes a pixel fit GL's default row alignment, so the rows arrive without padding.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    return picture;
}

engine::Color4 Picture::at(int x, int y) const {
    const uint8_t* pixel = &rgba.at((y * width + x) * kBytesPerPixel);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

bool Picture::savePng(const std::string& path) const {
    std::error_code error;
    // A failure here needs no handling of its own, since saving then fails and is reported.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);

    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB24);
    if (!surface) return false;

    const int stride = width * kBytesPerPixel;
    for (int row = 0; row < height; ++row) {
        // Rows are swapped top for bottom: at height 640, row 0 of the PNG comes from row 639.
        // They go one at a time because the surface's pitch may exceed the width, and the target
        // format drops alpha.
        SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGBA32, &rgba[(height - 1 - row) * stride],
                          stride, SDL_PIXELFORMAT_RGB24,
                          static_cast<uint8_t*>(surface->pixels) + row * surface->pitch,
                          surface->pitch);
    }

    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace vh::test
