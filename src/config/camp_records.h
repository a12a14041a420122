#pragma once

#include <vector>

#include "config/accum_item_data.h"

namespace vh {

/// One level of the camp, which is the hero's level too.
class CampLeveConfig {
public:
    void fromJson(const Json::Value& entry);

    int getLevel() const { return level_; }
    int getXp() const { return xp_; }
    int getPopupper() const { return popupper_; }
    int getLeaguePopupper() const { return leaguePopupper_; }
    int getMoneyPerDay() const { return moneyPerDay_; }
    int getZeusPerDay() const { return zeusPerDay_; }
    int getMoneyUpper() const { return moneyUpper_; }

private:
    int level_ = 0;
    int xp_ = 0;
    int popupper_ = 0;
    int leaguePopupper_ = 0;
    int moneyPerDay_ = 0;
    int zeusPerDay_ = 0;
    int moneyUpper_ = 0;
};

/// The camp's wall at one level.
class CampWallLeveConfig {
public:
    void fromJson(const Json::Value& entry);

    int getLevel() const { return level_; }
    int getDefence() const { return defence_; }
    int getHP() const { return hp_; }

private:
    int level_ = 0;
    int defence_ = 0;
    int hp_ = 0;
};

/// The price of opening one of the blacksmith's identification slots.
class EquipIdentityGridConfig {
public:
    void fromJson(const Json::Value& entry);

    int getCoin() const { return coin_; }
    int getZeus() const { return zeus_; }

private:
    int coin_ = 0;
    int zeus_ = 0;
};

/// The salary of one band of ranks.
class MedalSalaryConfig {
public:
    void fromJson(const Json::Value& entry);

    int getMinRank() const { return minRank_; }
    int getMaxRank() const { return maxRank_; }
    int getCoin() const { return coin_; }
    int getZeus() const { return zeus_; }
    int getColor() const { return color_; }
    int getBoxNum() const { return boxNum_; }
    int getBoxType() const { return boxType_; }
    int getRandomGemNum() const { return randomGemNum_; }
    const std::vector<AccumItemData>& getBonus() const { return bonus_; }

private:
    int minRank_ = 0;
    int maxRank_ = 0;
    int coin_ = 0;
    int zeus_ = 0;
    int color_ = -1;
    int boxNum_ = -1;
    int boxType_ = -1;
    int randomGemNum_ = 0;
    std::vector<AccumItemData> bonus_;
};

/// One offer of the camp's box shop.
struct ShopBoxStruct {
    int getPrice(int playerLevel) const { return step * (playerLevel - 1) + price; }

    int boxType = 0;
    int cd = 0;
    int price = 0;
    int count = 1;
    /// What the offer is worth against the same number of single boxes.
    int valuePercent = 100;
    int step = 0;
};

/// The offers of the box shop: the free box, one box, three boxes.
struct ShopBoxConfig {
    void fromJson(const Json::Value& shop);

    std::vector<ShopBoxStruct> boxes;
};

}  // namespace vh
