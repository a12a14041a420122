#include "fuzz/fuzz_support.h"

#include <cstdlib>
#include <fstream>

#include "engine/services/file_utils.h"
#include "support/game_driver.h"
#include "support/writable_directory.h"
#include "util/log.h"

namespace vh::fuzz {
namespace {

// Real GL and a real mixer, but no display and no loudspeaker, however the harness is started.
[[maybe_unused]] const bool kHeadless = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();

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
