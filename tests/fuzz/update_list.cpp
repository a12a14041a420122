// The files that a login reply brings ("res_update"), written as the login writes them, and the
// list of those files that an earlier run left ("update.conf"), purged as a new version purges
// it. An odd first byte makes the input that list; an even one, the login's files.

#include <filesystem>
#include <set>

#include "engine/services/file_utils.h"
#include "engine/services/user_defaults.h"
#include "fuzz/fuzz_support.h"
#include "game/player/login/resource_update.h"
#include "support/game_driver.h"
#include "util/json_util.h"

namespace {

vh::test::GameDriver* game = nullptr;
std::set<std::filesystem::path> before;

std::set<std::filesystem::path> filesIn(const std::string& folder) {
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        files.insert(entry.path());
    }
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game = new vh::test::GameDriver;
    game->showEmptyScene();
    before = filesIn(game->files().path());
    vh::fuzz::muteLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [choice, text] = vh::fuzz::choose(data, size);
    if (choice & 1) {
        game->files().write("update.conf", std::string(text));
        engine::UserDefaults::instance().setInt("version", 0);
        vh::ResourceUpdate::first_purge_old_res();
    } else if (const auto files = vh::JsonUtil::parse(text)) {
        vh::ResourceUpdate update(*files);
        while (!update.isDone()) update.writeNext();
    }

    // What the input wrote goes, so that the next starts from the same folder.
    for (const auto& path : filesIn(game->files().path())) {
        if (!before.contains(path)) std::filesystem::remove_all(path);
    }
    engine::FileUtils::instance().clearLookupCache();
    return 0;
}
