#pragma once

#include "ui/layout/my_widget_layer.h"

namespace vh {

class MapTaskData;
class Reward;

/// One mission: its text, perhaps its star, and the row of its rewards.
class MissionTitleReward : public MyWidgetLayer {
public:
    enum class Mode {
        WithStar,
        WithoutStar,
        /// The row is centred, and a tap explains a reward. The owner hands it touches.
        RewardOnly,
    };

    static MissionTitleReward* create(Mode mode) {
        return engine::create<MissionTitleReward>(mode);
    }
    bool init(Mode mode);

    void setData(const MapTaskData& mission);

private:
    static void showPopDesc(Node* view, const Reward& reward);

    void setRewardData(const MapTaskData& mission);
    void addReward(const Reward& reward, bool taken);
    void layOutRewards();
    void adjustChildrenPosition();

    Mode mode_ = Mode::WithStar;
    engine::Sprite* star_ = nullptr;
    engine::TtfLabel* title_ = nullptr;
    Node* rewards_ = nullptr;
};

}  // namespace vh
