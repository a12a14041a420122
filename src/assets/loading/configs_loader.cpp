#include "assets/loading/configs_loader.h"

#include <json/value.h>

#include "assets/records/resource_data.h"
#include "engine/services/file_utils.h"
#include "util/file_cipher.h"
#include "util/log.h"

namespace vh {
namespace {

ConfigsLoader::Hooks installedHooks;

}  // namespace

void ConfigsLoader::setHooks(Hooks hooks) {
    installedHooks = std::move(hooks);
}

void ConfigsLoader::load() {
    if (installedHooks.release) installedHooks.release();

    for (const Step& step : installedHooks.steps) {
        Json::Value document;
        loadFile(step.file->filePath(), document);
        step.receive(document);
    }
}

void ConfigsLoader::loadFile(const std::string& path, Json::Value& value) {
    const engine::FileUtils& files = engine::FileUtils::instance();
    const std::string fullPath = files.fullPathForFilename(path);
    const std::string bytes = files.readFile(fullPath).value_or("");
    if (FileCipher::parseJson(bytes, value)) return;

    value = Json::Value();
    logError("Configuration %s cannot be read (%zu bytes)", fullPath.c_str(), bytes.size());
    if (installedHooks.reportFailure) installedHooks.reportFailure(fullPath);
}

}  // namespace vh
