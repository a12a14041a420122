#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/native_entries.h"
#include "shell/desktop_services.h"
#include "shell/input.h"
#include "shell/options.h"
#include "shell/player_lock.h"
#include "shell/window.h"

namespace vh::shell {
namespace {

/// Keeps the frames an interval apart by sleeping.
class FramePacer {
public:
    /// Sleeps until the next frame is due and gives the seconds since the last.
    float waitForNextFrame(float interval) {
        // After a slow frame the beat starts afresh, instead of hurrying to catch up.
        due_ =
            std::max(due_ + std::chrono::round<Timer::duration>(Seconds(interval)), Timer::now());
        std::this_thread::sleep_until(due_);

        const auto previous = std::exchange(lastFrame_, Timer::now());
        return Seconds(lastFrame_ - previous).count();
    }

private:
    using Timer = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    Timer::time_point due_ = Timer::now();
    Timer::time_point lastFrame_ = due_;
};

void runFrames(Window& window, Input& input, const DesktopServices& services, int frameLimit) {
    FramePacer pacer;
    int frames = 0;

    while (!input.isCloseRequested() && !services.isExitRequested()) {
        if (input.isInBackground()) {
            // The game accounts for the time away by itself when it comes back.
            SDL_WaitEvent(nullptr);
            pacer = {};
        }

        const float seconds = pacer.waitForNextFrame(native::frameInterval());
        for (SDL_Event event; SDL_PollEvent(&event);) input.handle(event);
        if (input.isInBackground()) continue;

        native::render(seconds);
        window.present();
        if (++frames == frameLimit) return;
    }
}

void play(const Options& options) {
    if (!std::filesystem::exists(options.package + "/configs/app.conf")) {
        throw std::runtime_error("no resource package in " + options.package);
    }
    std::filesystem::create_directories(options.data);
    const PlayerLock lock(options.data);

    Window window(options.width, options.height);
    DesktopServices services(options.data);
    JavaBridge::install(&services);

    native::setDirectories(options.package, options.data);
    if (options.developer) native::startOnDeveloperScreen();
    native::init(options.width, options.height);

    Input input;
    runFrames(window, input, services, options.frames);

    // A phone never ends a game without sending it to the background, where it saves its state.
    if (!input.isInBackground()) native::pause();
    native::shutDown();
    JavaBridge::install(nullptr);
}

}  // namespace
}  // namespace vh::shell

int main(int argc, char** argv) {
    using vh::shell::Options;

    const auto options = Options::parse(std::span(argv, argc).subspan(1));
    if (!options) {
        std::cerr << Options::kUsage << '\n';
        return 2;
    }

    try {
        vh::shell::play(*options);
    } catch (const std::runtime_error& error) {
        std::cerr << "varnhollow: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
