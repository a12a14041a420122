#pragma once

#include "game/guide/model/tasks/task_config.h"
#include "game/map_ui/boxes/my_map_dialog.h"

namespace vh {

/// The offer of a task giver on the map: one fight of the task campaign.
class PumpkinTaskDialog : public MyMapDialog {
public:
    /// Null for an unknown task.
    static PumpkinTaskDialog* create(TaskCategory category, int id);
    bool init(TaskCategory category, int id);

    RectTextButton* getStartTaskBtn() const { return start_; }
    void startTaskCallback();

private:
    WidgetLayout* createRootWidget() override;
    std::string getTitleText() const override;

    void showTaskDetail(const TaskConfig& task);
    void showRewardPanelData(const TaskConfig::Rewards& rewards);
    void showMainReward(const Reward& reward);
    void addRewardPair(std::string_view where, const Reward& reward);

    TaskCategory category_ = TaskCategory::Tutorial;
    int id_ = 0;
    RectTextButton* start_ = nullptr;
};

}  // namespace vh
