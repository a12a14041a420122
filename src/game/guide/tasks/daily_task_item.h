#pragma once

#include "game/guide/model/tasks/daily_task_data.h"
#include "game/guide/model/tasks/growth_task_data.h"
#include "game/guide/tasks/task_progress.h"
#include "ui/layout/my_widget_layer.h"

namespace engine {
class Sprite;
class TtfLabel;
}  // namespace engine

namespace vh {

class ImageNumberPair;
class MyLabel;
class RectTextButton;

/// A card of today's tasks: what to do, what it pays, how far the player has come, and the button
/// that collects once it is done. It shows a copy of its task, since a new list replaces them all.
class DailyTaskItem : public MyWidgetLayer {
public:
    bool init();

    void setData(const DailyTaskData& task);
    virtual void refresh();

    const DailyTaskData& getTask() const { return task_; }
    RectTextButton* getRewardButton() const { return rewardButton_; }

protected:
    struct RewardShown {
        const ImageData* image = nullptr;
        int count = 0;
    };

    void showProgress(int progress, int target);
    void placePairs();
    /// The collect button, or the state text in its place.
    void showState(bool refreshing, bool done, bool rewarded);
    void playCollected(const std::vector<RewardShown>& rewards);

    virtual void rewardBtnCallback();

    RefPtr<MyLabel> title_;
    RefPtr<engine::TtfLabel> description_;
    RefPtr<ImageNumberPair> coins_;
    RefPtr<ImageNumberPair> zeus_;
    RefPtr<RectTextButton> rewardButton_;
    RefPtr<MyLabel> state_;
    RefPtr<engine::Sprite> rewarded_;
    TaskProgress progress_;
    /// From a collection until the card has shown it.
    bool busy_ = false;

private:
    void showRewards();

    DailyTaskData task_;
};

/// The same card for a growth task, which pays coins and zeus and needs no room in the bag.
class GrowthTaskItem : public DailyTaskItem {
public:
    bool init();

    void setData(const GrowthTaskData& task);
    void refresh() override;

    const GrowthTaskData& getGrowthTask() const { return growthTask_; }

private:
    void rewardBtnCallback() override;

    GrowthTaskData growthTask_;
};

}  // namespace vh
