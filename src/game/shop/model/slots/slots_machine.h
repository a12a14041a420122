#pragma once

#include <vector>

#include "config/accum_item_data.h"

namespace vh {

/// A prize. Its `t2` is a base count; but a colour for equipment, and a part for a legend suit.
struct SlotsItem : AccumItemData {
    static constexpr int kRare = 2;

    /// What the player gets at the hero's level.
    int getItemCnt() const;

    float countRatio = 0;
    int color = 0;
};

struct SlotsPool {
    /// The slot coins that a paid spin asks for. It takes one all the same.
    int coin = 0;
    int freeCd = 86400;
    /// The server names a prize by its index here.
    std::vector<SlotsItem> items;
};

/// The slot machine's table.
struct SlotsMachine {
    static SlotsMachine fromJson(const Json::Value& document);

    /// Null for a pool that the table lacks.
    const SlotsPool* getPool(int index) const;

    std::vector<SlotsPool> pools;
};

}  // namespace vh
