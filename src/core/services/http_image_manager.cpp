/*
 * Fetches the pictures of friends over HTTP and keeps each as a jpg in the "fb" folder of the
 * writable path. questFBAvatar checks the id and sends the request with the id as its tag, from
 * which onFBAvatarResponse works out the file to write.
 */
#include "core/services/http_image_manager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/services/file_utils.h"
#include "engine/services/http_client.h"
#include "util/files.h"
#include "util/hstring.h"

namespace vh {
namespace {

constexpr const char* kPictureService = "https://graph.social.example";

// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// may hold.
bool isIdCharacter(unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-';
}

}  // namespace

HttpImageManager* HttpImageManager::instance() {
    static HttpImageManager manager;
    return &manager;
}

HttpImageManager::HttpImageManager() {
    std::error_code ignored;
    std::filesystem::create_directory(engine::FileUtils::instance().getWritablePath() + "fb",
                                      ignored);
}

std::optional<std::string> HttpImageManager::avatarPath(const std::string& id) {
    if (id.empty() || !std::ranges::all_of(id, isIdCharacter)) return std::nullopt;

    return HString::format("%sfb/%s.jpg", engine::FileUtils::instance().getWritablePath(), id);
}

void HttpImageManager::questFBAvatar(const std::string& id) {
    // An unusable id is turned away before the insert, so requested_ holds only ids that have a
    // path.
    if (!avatarPath(id) || !requested_.insert(id).second) return;

    const std::string url = kPictureService + HString::format("/%s/picture", id) + "?type=normal";
    engine::HttpClient::instance().send({.url = url, .tag = id},
                                        {this, &HttpImageManager::onFBAvatarResponse});
}

void HttpImageManager::onFBAvatarResponse(const engine::HttpResponse& response) {
    if (response.succeeded) writeFileAtomically(*avatarPath(response.tag), response.body);
}

}  // namespace vh
