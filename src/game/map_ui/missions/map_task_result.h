#pragma once

#include <vector>

#include "ui/builder/auto_base_dialog.h"

namespace vh {

class AnimEffectItem;
class MapTaskData;
class MissionTitleReward;

/// The stars and rewards of a map that has been won. It collects the rewards by itself, stays until
/// it has, and then hands over to the overview.
class MapTaskResult : public AutoBaseDialog {
public:
    static MapTaskResult* create() { return engine::create<MapTaskResult>(); }
    bool init();

    bool isClosable() const { return closable_; }

    void closeCallback() override;
    void toFadeIn() override;
    void toNormal() override;
    void toFinish() override;
    void update(float dt) override;

private:
    WidgetLayout* createRootWidget() override;

    MissionTitleReward* addRewards(std::string_view where, const MapTaskData& mission);
    void addAssistMission(int number, const MapTaskData& mission);
    void addBurst(const Node& star);
    void fetchReward();
    void onFetchRewardComplete();

    std::vector<MissionTitleReward*> assistRewards_;
    /// For the stars that are new.
    std::vector<RefPtr<AnimEffectItem>> bursts_;
    bool closable_ = false;
};

}  // namespace vh
