/*
 * Loads a list of JSON files in order and passes each parsed document to its receiver, with files,
 * order and receivers all taken from the installed hooks. prefetch may run beforehand to fill a
 * shared store keyed by full path; loadFile takes from that store first and reads the file itself
 * when it gets nothing there. setHooks must come before prefetch and load, which would otherwise
 * find no steps.
 */
#include "assets/loading/configs_loader.h"

#include <json/value.h>

#include "assets/records/resource_data.h"
#include "engine/services/file_utils.h"
#include "util/file_cipher.h"
#include "util/file_prefetch.h"
#include "util/log.h"

namespace vh {
namespace {

ConfigsLoader::Hooks installedHooks;

FilePrefetch<Json::Value>& prefetched() {
    static FilePrefetch<Json::Value> files;
    return files;
}

std::optional<Json::Value> parseConfiguration(const std::string& /*path*/, std::string_view bytes) {
    Json::Value value;
    if (!FileCipher::parseJson(bytes, value)) return std::nullopt;
    return value;
}

}  // namespace

void ConfigsLoader::setHooks(Hooks hooks) {
    installedHooks = std::move(hooks);
}

const ConfigsLoader::Hooks& ConfigsLoader::hooks() {
    return installedHooks;
}

void ConfigsLoader::load() {
    // The old tables go before the first receiver runs; any later, this would empty the new ones.
    if (installedHooks.release) installedHooks.release();

    static Disposal<Json::Value> documents;
    for (const Step& step : installedHooks.steps) {
        Json::Value document;
        loadFile(step.file->filePath(), document);
        // The receiver only borrows the document, which is moved away right after the call.
        step.receive(document);
        documents.add(std::move(document));
    }
    documents.flush();
    prefetched().clear();
}

void ConfigsLoader::loadFormation() {
    for (const Step& step : installedHooks.steps) {
        if (step.file != installedHooks.formations) continue;
        Json::Value document;
        loadFile(step.file->filePath(), document);
        step.receive(document);
    }
}

void ConfigsLoader::prefetch() {
    constexpr int kThreads = 2;
    const engine::FileUtils& files = engine::FileUtils::instance();

    std::vector<std::string> paths;
    paths.reserve(installedHooks.steps.size());
    for (const Step& step : installedHooks.steps) {
        // loadFile looks a document up by this same full path; a different spelling would miss it.
        paths.push_back(files.fullPathForFilename(step.file->filePath()));
    }
    prefetched().start(
        std::move(paths),
        [](const std::string& path) { return engine::FileUtils::instance().readFile(path); },
        parseConfiguration, kThreads,
        [](const std::string& path) { return engine::FileUtils::instance().stampFile(path); });
}

void ConfigsLoader::dropPrefetched() {
    prefetched().clear();
}

void ConfigsLoader::loadFile(const std::string& path, Json::Value& value) {
    const engine::FileUtils& files = engine::FileUtils::instance();
    const std::string fullPath = files.fullPathForFilename(path);
    if (std::optional<Json::Value> parsed = prefetched().take(fullPath)) {
        value = std::move(*parsed);
        return;
    }
    // An unreadable file goes on as empty text and is judged by the same parse.
    const std::string bytes = files.readFile(fullPath).value_or("");
    if (FileCipher::parseJson(bytes, value)) return;

    // Drops whatever a failed parse may have left behind.
    value = Json::Value();
    logError("Configuration %s cannot be read (%zu bytes)", fullPath.c_str(), bytes.size());
    if (installedHooks.reportFailure) installedHooks.reportFailure(fullPath);
}

}  // namespace vh
