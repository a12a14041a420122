/*
 * Holds the one shared manager and measures its login wait against the configured heartbeat gap.
 */
#include "core/services/amazon_manager.h"

#include "core/app_config.h"

namespace vh {

AmazonManager* AmazonManager::SharedManager() {
    static AmazonManager manager;
    return &manager;
}

bool AmazonManager::loginTimeOut() const {
    return loginWait_ > static_cast<float>(appConfig().heartBeatGap);
}

}  // namespace vh
