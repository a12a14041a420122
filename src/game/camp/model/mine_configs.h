#pragma once

#include <vector>

#include "config/accum_item_data.h"

namespace vh {

/// One type of mine.
struct MineTypeConfig {
    int type = 0;
    /// The main kind, from 1 to 6, which picks its pictures.
    int itemType = 0;
    /// How many heaps the site shows.
    int itemNum = 0;
    int refreshProb = 0;
    int productTime = 0;
    int productRate = 0;
    AccumItemData product;
    int productMin = 0;
    int productMax = 0;
    int subGroup = 0;
    int subProductProb = 0;
    int creepBaseLevel = 0;
};

/// Something that the mines of a group yield now and then.
struct MineSubConfig {
    int groupId = 0;
    AccumItemData product;
    int productProb = 0;
    int productMin = 0;
    int productMax = 0;
};

/// The types of mine, and what searching for one costs.
struct MineConfigs {
    /// Reads "mine_conf".
    void loadConfig(const Json::Value& config);
    /// Null for an unknown type.
    const MineTypeConfig* queryMineConfigByType(int type) const;

    std::vector<MineTypeConfig> mines;
    std::vector<MineSubConfig> subs;

    /// Up to this many searches are paid in coins.
    int searchTimesMoney = 0;
    int searchMoneyBase = 0;
    int searchZeusBase = 0;
    int searchZeusPlus = 0;
    int searchZeusMax = 0;
    /// The share of a mine's products that a robber wins.
    float robbedRate = 0;
};

}  // namespace vh
