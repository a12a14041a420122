#pragma once

#include <map>
#include <string>

namespace vh {

struct ServerAddr {
    std::string host;
    int port = 0;

    bool operator==(const ServerAddr&) const = default;
};

/// Where requests go: to the login server, until it names another.
class HttpConfig {
public:
    static constexpr int kLoginServer = 0;

    static HttpConfig* sharedHttpConfig();

    /// Starts from the address in the application configuration.
    void init();

    const ServerAddr& getServerAddr() const { return changed_ ? changeAddr_ : sendAddr_; }
    void setChangeServerAddr(bool changed, std::string host = {}, int port = 0);
    void setSendMsgAddr(std::string host, int port) { sendAddr_ = {std::move(host), port}; }

    void setServerAddr(int id, std::string host, int port);
    const ServerAddr& getLoginServerAddr() const { return servers_.at(kLoginServer); }

private:
    HttpConfig() { init(); }

    std::map<int, ServerAddr> servers_;
    ServerAddr sendAddr_;
    ServerAddr changeAddr_;
    bool changed_ = false;
};

}  // namespace vh
