/*
 * Keeps a timed work's helpers as a set of player ids, so that a player counts once towards both
 * the limit and the speed.
 */
#include "game/items/assisted_work.h"

#include "game/items/tables/item_configs.h"
#include "util/json_util.h"

namespace vh {

bool AssistedWork::canAssist(int playerId) const {
    return std::ssize(assistors) < ItemConfigs::maxAssistors && !assistors.contains(playerId);
}

float AssistedWork::getTimeScale() const {
    return 1.0f + ItemConfigs::assistTimeStep * static_cast<float>(assistors.size());
}

void AssistedWork::readAssistors(const Json::Value& ids) {
    // Null ids leave the present helpers alone; a list replaces them.
    if (ids.isNull()) return;

    const std::vector<int> list = JsonUtil::AsVector<int>(ids);
    assistors = {list.begin(), list.end()};
}

}  // namespace vh
