#include "shell/window.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>

namespace vh::shell {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error("cannot open " + what + ": " + SDL_GetError());
}

}  // namespace

Window::Window(int width, int height) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("the display");

    // With no display SDL falls back on a window that nobody can see or close.
    if (!SDL_getenv("SDL_VIDEODRIVER") && SDL_GetCurrentVideoDriver() == std::string("offscreen")) {
        throw std::runtime_error("cannot open the display: there is none");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    window_ = SDL_CreateWindow("Varnhollow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_OPENGL);
    if (!window_) fail("a window");

    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("an OpenGL ES 2 context");

    SDL_StopTextInput();
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace vh::shell
