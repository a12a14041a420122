/*
 * Builds the JSON operations that the packs send to the server: it stamps them with a time, names
 * items in them and escapes text for them.
 */
#include "game/player/model/packs/pack_ops.h"

#include <string_view>

#include "core/net_params.h"
#include "game/items/item_base.h"
#include "game/player/model/data_manager.h"
#include "util/time_util.h"

namespace vh::pack_ops {

Json::Value stamped(JsonUtil::Members members) {
    Json::Value op = JsonUtil::object(members);
    op[NetParams::kCommitTime] = getCurrentTime();
    return op;
}

Json::Value inserted(const ItemBase& item) {
    return JsonUtil::object(
        {{"op", "insert"}, {"item_guid", item.guid}, {"pos_index", item.posIndex}});
}

Json::Value updated(const ItemBase& stack) {
    return JsonUtil::object({{"op", "update"}, {"item_guid", stack.guid}, {"count", stack.count}});
}

Json::Value deleted() {
    return JsonUtil::object({{"op", "delete"}});
}

void name(Json::Value& op, const std::string& key, const ItemBase& item, int grid) {
    op[key] = item.guid;
    constexpr std::string_view kSuffix = "_guid";
    if (item.guid.empty() && key.ends_with(kSuffix)) {
        // An unnamed item in grid 7 under "item_guid" gives an empty "item_guid" and "item_grid":
        // 7.
        op[key.substr(0, key.size() - kSuffix.size()) + "_grid"] = grid;
    }
}

std::string escaped(const std::string& text) {
    const std::string quoted = JsonUtil::toFastString(text);
    // The last quote in the output is the closing one, so inner escaped quotes stay and whatever
    // follows it is dropped.
    return quoted.substr(1, quoted.rfind('"') - 1);
}

}  // namespace vh::pack_ops
