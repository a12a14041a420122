#include "fuzz/fuzz_support.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/services/file_utils.h"
#include "support/game_driver.h"
#include "support/writable_directory.h"
#include "util/log.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VH_FUZZ_HEAP_STATS 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

namespace vh::fuzz {
namespace {

// Real GL and a real mixer, but no display and no loudspeaker, however the harness is started.
[[maybe_unused]] const bool kHeadless = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();

#ifdef VH_FUZZ_HEAP_STATS
// With VH_FUZZ_HEAP=<seconds>, a line on the error stream every so often tells the heap that is
// live apart from what the allocator holds besides (freed blocks in quarantine, caches): resident
// memory that rises while the live heap stays flat is the sanitizer's, not a leak.
[[maybe_unused]] const bool kHeapReport = [] {
    const char* every = std::getenv("VH_FUZZ_HEAP");
    if (!every || std::atoi(every) <= 0) return false;
    std::thread([seconds = std::atoi(every)] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(seconds));
            std::fprintf(stderr, "heap: live %zu KB, allocator %zu MB, free %zu MB\n",
                         __sanitizer_get_current_allocated_bytes() >> 10,
                         __sanitizer_get_heap_size() >> 20, __sanitizer_get_free_bytes() >> 20);
        }
    }).detach();
    return true;
}();
#endif

}  // namespace

void muteLog() {
    setLogSink([](LogKind, std::string_view) {});
}

test::GameDriver& emptyStage() {
    static test::GameDriver* const game = [] {
        auto* driver = new test::GameDriver;
        driver->showEmptyScene();
        muteLog();
        return driver;
    }();
    return *game;
}

const std::string& scratchDirectory() {
    static const test::WritableDirectory directory;
    static const bool isPackage = [] {
        engine::FileUtils::instance().setPackageRoot(directory.path());
        return true;
    }();
    (void)isPackage;
    return directory.path();
}

std::string writeScratchFile(const std::string& name, std::string_view bytes) {
    const std::string path = scratchDirectory() + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
    engine::FileUtils::instance().clearLookupCache();
    return path;
}

}  // namespace vh::fuzz
