// A configuration file, as a login's update replaces it: plain, or enciphered as the updates are
// (bit 7 of the first byte). The rest of the first byte chooses the file. Each input is a login's
// load: the tables are emptied, and every file is received in its order, the chosen one from the
// input and every other from the package.

#include "assets/loading/configs_loader.h"
#include "assets/records/resource_data.h"
#include "fuzz/fuzz_support.h"
#include "support/game_driver.h"
#include "support/player_login.h"
#include "util/file_cipher.h"
#include "util/json_util.h"

namespace {

using namespace vh;

test::GameDriver* game = nullptr;
/// The package's document of each step.
std::vector<Json::Value> originals;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game = new test::GameDriver;
    test::logIn(*game);
    for (const ConfigsLoader::Step& step : ConfigsLoader::hooks().steps) {
        ConfigsLoader::loadFile(step.file->filePath(), originals.emplace_back());
    }
    fuzz::muteLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [choice, text] = fuzz::choose(data, size);
    const auto& steps = ConfigsLoader::hooks().steps;
    const size_t index = (choice & 0x7F) % steps.size();
    const std::string bytes = choice & 0x80 ? FileCipher::encipher(text) : std::string(text);

    const std::string file = game->files().write("fuzz/update.conf", bytes);
    Json::Value document;
    ConfigsLoader::loadFile(file, document);
    ConfigsLoader::hooks().release();
    for (size_t step = 0; step < steps.size(); ++step) {
        steps[step].receive(step == index ? document : originals[step]);
    }
    return 0;
}
