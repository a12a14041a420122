/*
 * Writes the files of a login reply one by one and keeps the list of their timestamps in step. The
 * constructor takes the reply and, if it names files, the existing list; writeNext() is then
 * called until isDone(). Paths pass isUpdatable() before a file is written or deleted. A newer
 * application version removes the listed files and the list.
 */
#include "game/player/login/resource_update.h"

#include <algorithm>
#include <filesystem>

#include "assets/catalogue/catalogue.h"
#include "core/app_config.h"
#include "core/net/http_util.h"
#include "engine/services/file_utils.h"
#include "engine/services/user_defaults.h"
#include "util/files.h"
#include "util/json_util.h"

namespace vh {

using engine::FileUtils;

namespace {

constexpr const char* kListFile = "update.conf";
constexpr const char* kVersionKey = "version";
constexpr std::string_view kPlainFolders[] = {"maps/",  "pvpMaps/", "strings/",
                                              "datas/", "sound/",   "spine/"};

/// The application's settings hold the keys and the server's address, so no server may touch them.
bool isUpdatable(const std::string& path) {
    // The name is compared without its folder, so configs/app.conf is refused like app.conf.
    return isSafeRelativePath(path) && std::filesystem::path(path).filename() != "app.conf";
}

bool isKeptPlain(const std::string& path) {
    // A folder counts only at the start of the path: maps/a.tmx is kept plain, ui/maps/a.png is
    // not.
    const auto holdsIt = [&path](std::string_view folder) { return path.starts_with(folder); };
    return std::ranges::any_of(kPlainFolders, holdsIt) || path.find(".fnt") != std::string::npos;
}

void removeUpdatedFile(const std::string& path) {
    std::error_code alreadyGone;
    std::filesystem::remove(FileUtils::instance().getWritablePath() + path, alreadyGone);
}

}  // namespace

void ResourceUpdate::first_purge_old_res() {
    engine::UserDefaults& defaults = engine::UserDefaults::instance();
    const auto version = static_cast<int>(appConfig().versionCode);
    if (defaults.getInt(kVersionKey) >= version) return;

    for (const std::string& path : JsonUtil::memberNames(readTimestamps())) {
        if (isUpdatable(path)) removeUpdatedFile(path);
    }
    // The list goes after the files it names and the version is stored last, so a purge cut short
    // among the files can be repeated at the next start.
    removeUpdatedFile(kListFile);

    FileUtils::instance().clearLookupCache();
    defaults.setInt(kVersionKey, version);
}

Json::Value ResourceUpdate::readTimestamps() {
    const std::string text = FileUtils::instance().readFile(conf_resinfo.filePath()).value_or("");
    const Json::Value list = JsonUtil::parse(text).value_or(Json::Value());
    // Null stands for a missing or unusable list; JsonCpp turns it into an object at the first
    // timestamps_[path].
    return list.isObject() ? list : Json::Value();
}

ResourceUpdate::ResourceUpdate(const Json::Value& files)
    : files_(files), paths_(JsonUtil::memberNames(files)) {
    if (!paths_.empty()) timestamps_ = readTimestamps();
}

bool ResourceUpdate::writeNext() {
    const HttpUtil& writer = *HttpUtil::sharedHttpUtil();
    // Must not be called once isDone(), or the index runs past the end. Refused files count too.
    const std::string& path = paths_[filesWritten_++];
    const Json::Value& content = JsonUtil::at(files_, path, "content");

    const bool saved =
        isUpdatable(path) && writer.writeJsonToFile(path, content, !isKeptPlain(path));
    if (saved) {
        timestamps_[path] = JsonUtil::at(files_, path, "timestamp");
        stringsChanged_ = stringsChanged_ || path.starts_with("strings/");
    } else {
        allFilesSaved_ = false;
    }

    // After each file, so that a kill leaves no file newer than the list says: the list is what
    // the next login tells the server, which then sends only what is missing.
    if (saved || isDone()) writer.writeJsonToFile(kListFile, timestamps_, false);
    return saved;
}

}  // namespace vh
