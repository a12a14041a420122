#pragma once

#include <vector>

#include "ui/builder/auto_base_dialog.h"
#include "ui/builder/auto_ui_base_node.h"
#include "ui/lists/item_grid.h"

namespace vh {

class ActivityBase;
class ActivityBaseItem;

/// One button of the activities list: its name, a highlight while selected and a red dot.
class ActivityButtonItem : public AutoUiBaseNode {
public:
    bool init();
    void setData(ActivityBase* activity);
    void setSelect(bool selected);
};

/// The activities behind the camp's and the map's button: a list of them on one side, and the page
/// of the chosen one beside it. While a page waits for the server, it keeps the dialog open.
class AllActivitiesDialog : public AutoBaseDialog {
public:
    static AllActivitiesDialog* create();
    ~AllActivitiesDialog() override;

    bool init();

    void viewActivity(ActivityBase* activity);
    ActivityBaseItem* getPage() const { return page_.get(); }
    const std::vector<WeakPtr<ActivityBase>>& getActivities() const { return activities_; }

    void closeCallback() override;
    void toFadeIn() override;
    /// A dot that a page has cleared, by taking the last of its rewards, goes from its button.
    void update(float dt) override;
    void toFadeOut() override;

private:
    WidgetLayout* createRootWidget() override { return loadDocument("dg_new_activities"); }

    static ActivityBaseItem* createActiveItem(ActivityBase* activity);
    void fillButton(ActivityButtonItem& button, int index);
    void onButtonTapped(int index);

    std::vector<WeakPtr<ActivityBase>> activities_;
    RefPtr<ItemGrid<ActivityButtonItem>> buttons_;
    RefPtr<ActivityBaseItem> page_;
    InputLayer* pageInput_ = nullptr;
    /// The dots that the buttons show.
    std::vector<bool> dots_;
};

}  // namespace vh
