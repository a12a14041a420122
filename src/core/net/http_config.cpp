/*
 * Holds the server addresses and the choice between them, set up from the application
 * configuration on first use.
 */
#include "core/net/http_config.h"

#include "core/app_config.h"

namespace vh {

HttpConfig* HttpConfig::sharedHttpConfig() {
    static HttpConfig config;
    return &config;
}

void HttpConfig::init() {
    setServerAddr(kLoginServer, appConfig().loginHost, static_cast<int>(appConfig().loginPort));
    // The entry must exist by now: getLoginServerAddr() reads it with at(), which throws
    // otherwise.
    sendAddr_ = getLoginServerAddr();
    changed_ = false;
}

void HttpConfig::setChangeServerAddr(bool changed, std::string host, int port) {
    changed_ = changed;
    changeAddr_ = {std::move(host), port};
}

void HttpConfig::setServerAddr(int id, std::string host, int port) {
    servers_[id] = {std::move(host), port};
}

}  // namespace vh
