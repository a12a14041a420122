// A friend's picture as the picture service sends it, under an id that another player chose: the
// first line is the id, the rest the picture. The picture is kept and then drawn as a friend's row
// draws it.

#include "core/services/http_image_manager.h"
#include "engine/render/texture_cache.h"
#include "engine/services/file_utils.h"
#include "fuzz/fuzz_support.h"
#include "support/game_driver.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vh::fuzz::emptyStage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vh::test::GameDriver& game = vh::fuzz::emptyStage();
    const std::string_view input = vh::fuzz::textOf(data, size);
    const size_t cut = std::min(input.find('\n'), input.size());

    const std::string id(input.substr(0, cut));
    game.network().serveDownload("/picture", std::string(input.substr(std::min(cut + 1, size))));

    vh::HttpImageManager::instance()->questFBAvatar(id);
    game.runFrames(2);

    if (const auto path = vh::HttpImageManager::avatarPath(id)) {
        engine::TextureCache::instance().addImage(*path);
        engine::TextureCache::instance().removeTexture(*path);
        std::remove(path->c_str());
    }
    // The manager asks once for each id in a run, and the files' lookups and the downloads on
    // record are kept by name: an input's id is new, and each would grow by it.
    vh::HttpImageManager::instance()->forgetRequests();
    engine::FileUtils::instance().clearLookupCache();
    game.network().forgetRequests();
    return 0;
}
