/*
 * Keeps the operations that a document lists and answers queries on them by type. `load` fills the
 * one shared store through `OperateBase::createOperate`; the queries walk it in loading order and
 * hand out plain pointers, while the store keeps ownership. A type can have several operations:
 * the array queries return all that match, the single ones stop at the first current one. Before
 * `load` the store is empty and the queries find nothing.
 */
#include "game/shop/model/operations/operation_config.h"

#include <algorithm>

#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/shop/model/daily_reward_data.h"
#include "game/shop/model/operations/operate_daily_reward.h"
#include "util/json_util.h"

namespace vh {

OperationConfig& OperationConfig::sharedConfigs() {
    static OperationConfig configs;
    return configs;
}

void OperationConfig::load(const Json::Value& document) {
    release();
    for (const Json::Value& entry : JsonUtil::elements(document, "ops")) {
        // An entry for which `createOperate` returns null is left out, and the rest still load.
        if (auto operation = OperateBase::createOperate(entry)) {
            operations_.push_back(std::move(operation));
        }
    }
}

OperationConfig::Operations OperationConfig::queryOpByType(OperateType type) const {
    Operations found;
    for (const auto& operation : operations_) {
        if (operation->typeId == type) found.push_back(operation.get());
    }
    return found;
}

const OperateBase* OperationConfig::queryCurrentOpByType(OperateType type) const {
    for (const auto& operation : operations_) {
        if (operation->typeId == type && operation->isCurrent()) return operation.get();
    }
    return nullptr;
}

OperationConfig::Operations OperationConfig::queryCurrentOpByTypeGetArray(OperateType type) const {
    Operations found = queryOpByType(type);
    std::erase_if(found, [](const OperateBase* operation) { return !operation->isCurrent(); });
    return found;
}

int64_t OperationConfig::secondsRunning(OperateType type, int64_t from, int64_t to) const {
    std::vector<OperateBase::Window> spans;
    for (const OperateBase* operation : queryOpByType(type)) {
        for (const OperateBase::Window& window : operation->windows()) {
            const int64_t begin = std::max(window.begin, from);
            const int64_t end = std::min(window.end, to);
            // A window outside the asked range is clipped to begin >= end and drops out here.
            if (begin < end) spans.push_back({begin, end});
        }
    }
    std::ranges::sort(spans, {}, &OperateBase::Window::begin);
    int64_t seconds = 0;
    int64_t counted = from;
    for (const OperateBase::Window& span : spans) {
        // In order of begin, only the part past `counted` is new. From 10 to 140, the windows
        // 0-100, 50-80 and 90-150 add 90, 0 and 40, which makes 130; without the outer max, 50-80
        // would take 20 away.
        seconds += std::max<int64_t>(span.end - std::max(span.begin, counted), 0);
        counted = std::max(counted, span.end);
    }
    return seconds;
}

const OperateDailyReward* OperationConfig::queryCurrentDailyRewardOperate() const {
    const bool loops = player().getOwnData()->getDailyRewardData()->hasCandidates;
    // The cast passes a null on, so callers must check for it.
    return dynamic_cast<const OperateDailyReward*>(
        queryCurrentOpByType(loops ? OperateType::DailyRewardLoop : OperateType::DailyReward));
}

}  // namespace vh
