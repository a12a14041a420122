#pragma once

#include "engine/scene/node.h"

namespace vh {

class PumkinScore;

/// A ribbon with pumpkins on it, one for each level of a reward that has been collected.
class RewardPumkin : public engine::Node {
public:
    static RewardPumkin* create(engine::Size size) { return engine::create<RewardPumkin>(size); }
    bool init(engine::Size size);

    void setReward(int reward);
    PumkinScore* getScore() const { return score_; }

private:
    RefPtr<PumkinScore> score_;
};

}  // namespace vh
