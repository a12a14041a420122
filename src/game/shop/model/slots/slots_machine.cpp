/*
 * Reads the pools of the slot machine from JSON and works out how many of a prize the player gets.
 * A pool's place in `pools` equals its key in the document, which `getPool` relies on.
 */
#include "game/shop/model/slots/slots_machine.h"

#include <cmath>

#include "game/player/model/data_manager.h"
#include "util/json_util.h"

namespace vh {
namespace {

SlotsPool readPool(const Json::Value& json) {
    SlotsPool pool{JsonUtil::getInt(json, "coin"), JsonUtil::getInt(json, "free_cd"), {}};

    for (const Json::Value& prize : JsonUtil::elements(json, "items")) {
        pool.items.push_back({{JsonUtil::getInt(prize, "t0"), JsonUtil::getInt(prize, "t1"),
                               JsonUtil::getInt(prize, "t2")},
                              JsonUtil::getFloat(prize, "count_ratio"),
                              JsonUtil::getInt(prize, "color")});
    }
    return pool;
}

}  // namespace

int SlotsItem::getItemCnt() const {
    const auto level = static_cast<float>(player().getLevel());
    // The count grows with the level and is rounded down: `t2` 10 and a ratio of 0.5 give 13 at
    // level 7.
    return static_cast<int>(std::floor(static_cast<float>(t2) + level * countRatio));
}

SlotsMachine SlotsMachine::fromJson(const Json::Value& document) {
    const Json::Value& pools = JsonUtil::at(document, "slot_machine", "pools");
    const size_t count = JsonUtil::memberNames(pools).size();

    SlotsMachine machine;
    // Keys must run from "0" without gaps, since only their number is counted. Going by number
    // also keeps "10" behind "2".
    for (size_t index = 0; index < count; ++index) {
        machine.pools.push_back(readPool(JsonUtil::member(pools, std::to_string(index))));
    }
    return machine;
}

// Null for a negative index or one past the end.
const SlotsPool* SlotsMachine::getPool(int index) const {
    return index >= 0 && index < std::ssize(pools) ? &pools[index] : nullptr;
}

}  // namespace vh
