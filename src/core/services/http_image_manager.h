#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/services/http_message.h"
#include "util/weak_ptr.h"

namespace vh {

/// Downloads the pictures of Facebook friends into the writable directory, where a friend's row
/// finds them the next time it is drawn.
class HttpImageManager : public Trackable {
public:
    static HttpImageManager* instance();

    /// Where the id's picture is kept. Ids come from other players and go into a path, so one with
    /// anything but letters, digits, "_" and "-" has no picture.
    static std::optional<std::string> avatarPath(const std::string& id);

    /// Asks once in a run, even if that fails.
    void questFBAvatar(const std::string& id);
    /// Asks again for every id, as a new run would.
    void forgetRequests() { requested_.clear(); }

private:
    HttpImageManager();

    void onFBAvatarResponse(const engine::HttpResponse& response);

    std::set<std::string> requested_;
};

}  // namespace vh
