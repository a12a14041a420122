/*
 * Points the engine's process-wide singletons at the generated package, then reads the
 * configuration tables through the root that was set first.
 */
#include "support/sample_package.h"

#include "assets/catalogue/catalogue.h"
#include "config/configs_manager.h"
#include "core/app_config.h"
#include "core/image_cipher.h"
#include "engine/render/texture_cache.h"
#include "engine/services/file_utils.h"
#include "support/paths.h"
#include "util/json_util.h"

namespace vh::test {

void useSamplePackage() {
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setPackageRoot(packageDir());

    APPConfig::_instance.init();
    engine::TextureCache::instance().setDecipherHook(&imageDecrypt);

    // Only the classEquip_l member is passed on; the rest of the parsed document goes when this
    // function returns.
    const Json::Value tables =
        JsonUtil::GetJsonFromString(files.readFile(conf_warconfig.filePath()).value());
    ConfigsManager::sharedInstance().loadClassSkinData(JsonUtil::member(tables, "classEquip_l"));
}

}  // namespace vh::test
