#pragma once

struct SDL_Window;

namespace vh::shell {

/// A window with a current OpenGL ES 2 context. Throws when the machine cannot give one.
class Window {
public:
    Window(int width, int height);
    Window(const Window&) = delete;
    ~Window();

    void present();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace vh::shell
