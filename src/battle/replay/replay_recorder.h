#pragma once

#include <json/value.h>

#include "battle/replay/replay_data.h"

namespace vh {

/// Writes the record of a live fight. Its armies share their records with the fighters, so deaths
/// and health arrive in it by themselves.
class ReplayRecorder {
public:
    void start(std::shared_ptr<ArmyInfo> left, std::shared_ptr<ArmyInfo> right, int32_t seed) {
        data_ = std::make_shared<ReplayData>();
        data_->setLeftArmy(std::move(left));
        data_->setRightArmy(std::move(right));
        data_->seed = seed;
    }

    void recordInput(std::shared_ptr<BattleInput> input) {
        data_->inputs.push_back(std::move(input));
    }

    const std::shared_ptr<ReplayData>& getReplayData() const { return data_; }
    Json::Value getReplayJson() const { return data_->ToJson(); }

private:
    std::shared_ptr<ReplayData> data_;
};

}  // namespace vh
