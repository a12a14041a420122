/*
 * Writes JSON files under the writable path and loads them through the file lookup, enciphered or
 * plain; a failed load ends the login.
 */
#include "core/net/http_util.h"

#include "core/net/http_manager.h"
#include "engine/services/file_utils.h"
#include "util/file_cipher.h"
#include "util/files.h"

namespace vh {

using engine::FileUtils;

HttpUtil* HttpUtil::sharedHttpUtil() {
    static HttpUtil util;
    return &util;
}

bool HttpUtil::writeJsonToFile(const std::string& name, const Json::Value& value,
                               bool encrypt) const {
    if (!isSafeRelativePath(name)) return false;

    const std::string text = value.isString() ? value.asString() : JsonUtil::toStyledString(value);
    FileUtils& files = FileUtils::instance();
    const bool written = writeFileAtomically(files.getWritablePath() + name,
                                             encrypt ? FileCipher::encipher(text) : text);
    // A lookup remembered from before could still lead to the file that this one now shadows.
    files.forgetLookup(name);
    return written;
}

void HttpUtil::loadJsonFromFile(const std::string& name, Json::Value& value) const {
    const std::string path = FileUtils::instance().fullPathForFilename(name);
    // An unreadable file is parsed as empty text, so parseJson() alone decides whether loading
    // failed.
    if (!FileCipher::parseJson(FileUtils::instance().readFile(name).value_or(""), value)) {
        // With `keep` set, the path is left for the login scene even just after the application
        // became active.
        HttpManager::sharedHttpManager()->showErrorMsg(path, true);
    }
}

}  // namespace vh
