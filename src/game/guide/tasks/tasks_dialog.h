#pragma once

#include "game/hud/my_camp_dialog.h"

namespace vh {

class AchievementInfo;
class DailyTaskTabItem;
class GrowthTaskTabItem;
class MyToggleTab;

/// The tasks: growth tasks, today's tasks and the achievements, each on a tab whose head carries a
/// badge while the tab has a reward to collect and is not the open one.
class TasksDialog : public MyCampDialog {
public:
    enum class Tab { Growth = 0, Daily = 1, Achievement = 2 };
    /// Under this tag on the world map, whose menu stays away while it is open.
    static constexpr int kMapTag = 1111111;

    static TasksDialog* create() { return engine::create<TasksDialog>(); }
    bool init();

    void showTab(Tab tab);
    Tab getCurrentTab() const;
    void update(float dt) override;

    MyToggleTab* getTabs() const { return tabs_; }
    GrowthTaskTabItem* getGrowthTab() const { return growth_; }
    DailyTaskTabItem* getDailyTab() const { return daily_; }
    AchievementInfo* getAchievementTab() const { return achievements_; }

private:
    WidgetLayout* createRootWidget() override;
    std::string getTitleText() const override { return ""; }

    void growthTabCallback();
    void dailyTabCallback();
    void myAchievementCallback();
    /// Only the open tab takes touches.
    void enableOnly(Tab tab);

    MyToggleTab* tabs_ = nullptr;
    RefPtr<GrowthTaskTabItem> growth_;
    RefPtr<DailyTaskTabItem> daily_;
    RefPtr<AchievementInfo> achievements_;
    RefPtr<MyLabel> nothingYet_;
};

}  // namespace vh
