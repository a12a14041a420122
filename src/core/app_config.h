#pragma once

#include <string>

#include "util/simple_config.h"

namespace vh {

/// The settings of "configs/app.conf" and "configs/version.conf"; zero or empty until `init`.
class APPConfig : public SimpleConfig {
public:
    static APPConfig _instance;

    /// False when "configs/app.conf" cannot be read. Also hands `FileCipher` its key.
    bool init();

    float mapInitScale = 0;
    float mapMaxScale = 0;
    float mapMinScale = 0;
    float mapDragLimit = 0;  ///< How far past its edges the map drags, in screens.

    std::string loginHost;
    unsigned loginPort = 0;
    unsigned heartBeatGap = 0;  ///< The seconds that connecting, loading and logins may take.
    std::string signPhrase;     ///< Shared with the server; body keys are derived from it.

    std::string version;
    std::string versionClient;
    unsigned versionCode = 0;

private:
    std::string fullPathOf(const std::string& name) const override;
};

inline const APPConfig& appConfig() {
    return APPConfig::_instance;
}

}  // namespace vh
