#pragma once

#include <map>
#include <string>

#include "core/binary_link/net_frame.h"

namespace vh {

/// Where the binary link's two servers are.
struct NetConfig {
    enum class Channel { Login, Logic };

    struct Address {
        std::string host;
        int port = 0;
    };

    /// Filled from the application's settings on first use. The logic server's address comes with
    /// the authentication reply.
    static NetConfig& instance();

    static Channel cmdToChanel(NetCommand command);

    std::map<Channel, Address> servers;
    int heartbeatSeconds = 0;
};

}  // namespace vh
