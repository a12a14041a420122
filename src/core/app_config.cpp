#include "core/app_config.h"

#include "engine/services/file_utils.h"
#include "util/file_cipher.h"

namespace vh {

APPConfig APPConfig::_instance;

bool APPConfig::init() {
    if (!open("configs/app.conf")) return false;

    mapInitScale = valueBy<float>("map.init_scale");
    mapMaxScale = valueBy<float>("map.max_scale");
    mapMinScale = valueBy<float>("map.min_scale");
    mapDragLimit = valueBy<float>("map.drag_limit");

    loginHost = getValue("net.login_host");
    loginPort = valueBy<unsigned>("net.login_port");
    heartBeatGap = valueBy<unsigned>("net.heart_beat_gap");

    signPhrase = getValue("cipher.sign_phrase");
    FileCipher::setKey(getValue("cipher.file_key"), getValue("cipher.file_iv"));

    if (open("configs/version.conf")) {
        version = getValue("version");
        versionClient = getValue("version_client");
        versionCode = valueBy<unsigned>("versioncode");
    }
    return true;
}

std::string APPConfig::fullPathOf(const std::string& name) const {
    return engine::FileUtils::instance().fullPathForFilename(name);
}

}  // namespace vh
