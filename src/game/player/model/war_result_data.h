#pragma once

#include <map>

#include "game/player/model/reward.h"
#include "util/json_serializable.h"

namespace vh {

/// The player's fallen troops: for each `UnitSource`, class id to count. A replay has none.
using KillTables = std::vector<std::map<int, int>>;

/// The outcome of one fight, as its controller hands it to the result dialog.
class WarResultData : public JsonSerializable {
public:
    void fromJson(const Json::Value& value) override;
    /// Without the spoils and the replay.
    Json::Value ToJson() const;

    /// From class id, count, class id, count...
    void setLossData(const std::vector<int>& pairs);
    // These two append.
    void setSpoilsData(const RewardList& list);
    void setRewardData(const RewardList& list);

    bool getFromReplay() const { return fromReplay_; }
    void setFromReplay(bool fromReplay) { fromReplay_ = fromReplay; }

    bool win = false;
    /// Stars, from 0 to 3; -1 for none at all.
    int rate = 0;
    Json::Value replay;
    std::vector<ClassType_CountData> losses;
    RewardList spoils;
    RewardList rewards;
    KillTables killTables;

    // How the dialog shows it. None of this is stored.
    bool noReplay = false;
    /// The fight is not rated: `rate` tells nothing, and no pumpkins show.
    bool noStar = false;
    bool noReplayAdvice = false;
    bool isPvp = false;
    bool isSimulation = false;
    bool isMapFight = false;
    bool isGuideMap = false;
    bool mineSuccess = false;
    int mineId = -1;
    int mineType = -1;

private:
    bool fromReplay_ = false;
};

}  // namespace vh
