#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/player/model/reward.h"
#include "util/json_serializable.h"

namespace vh {

class ItemBase;
class ReplayData;

/// One entry of the battle reports: an attack that the player made or withstood.
class WarReportData : public JsonSerializable {
public:
    void fromJson(const Json::Value& report) override { fromJson(report, true); }
    void fromJson(const Json::Value& report, bool attack);
    /// Drops the replay and the lists.
    void reset();
    /// What the fight gave of one kind of reward, such as `Reward::kCoin`; 0 if nothing.
    int amountOf(int kind) const;

    int recordId = -1;
    /// Below 1 while unread.
    int reportState = 0;
    bool isAttack = true;
    /// For the player, on whichever side.
    bool isWin = false;
    int star = -1;
    int revenge = 0;
    float pastTime = 0;

    // Of an attack.
    int round = 0;
    int roundTotal = 0;

    // The opponent.
    int enemyId = -1;
    int level = -1;
    std::string name;
    std::string country;
    std::string league;
    std::vector<ClassType_CountData> enemyUnits;

    bool isMineReport = false;
    int mineType = 0;
    std::vector<std::shared_ptr<ItemBase>> robbedItems;

    RewardList rewards;
    std::shared_ptr<ReplayData> replay;

private:
    void readMineRobbery(const Json::Value& info);
    void readRewards(const Json::Value& report);
};

}  // namespace vh
