#include "core/binary_link/net_config.h"

#include "core/app_config.h"

namespace vh {

NetConfig& NetConfig::instance() {
    static NetConfig _instance{
        {{Channel::Login, {appConfig().loginHost, static_cast<int>(appConfig().loginPort)}}},
        static_cast<int>(appConfig().heartBeatGap)};
    return _instance;
}

NetConfig::Channel NetConfig::cmdToChanel(NetCommand command) {
    const int number = static_cast<int>(command);
    return number >= 101 && number <= 199 ? Channel::Login : Channel::Logic;
}

}  // namespace vh
