#pragma once

#include <string>

#include "shell/java_method_table.h"
#include "shell/pretend_store.h"

namespace vh::shell {

/// What the Java shell offers the game, as far as a desktop can. The social networks, the offer
/// wall and the games services are missing, which the game takes in its stride.
class DesktopServices : public JavaMethodTable {
public:
    /// The identity of this installation is kept in `writableDirectory`.
    explicit DesktopServices(const std::string& writableDirectory);

    const std::string& installationId() const { return installationId_; }
    PretendStore& store() { return store_; }
    bool isExitRequested() const { return exitRequested_; }

private:
    void defineDevice();
    void defineDesktop();
    void defineNotifications();
    void definePublisher();

    std::string installationId_;
    PretendStore store_;
    int publisherLoginState_ = 0;
    bool exitRequested_ = false;
};

}  // namespace vh::shell
