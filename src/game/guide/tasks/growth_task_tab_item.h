#pragma once

#include <vector>

#include "game/guide/model/tasks/growth_task_data.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class GrowthTaskItem;
template <class View>
class ItemGrid;

/// The growth tab of the tasks dialog: one card for each line of growth tasks. It asks for a fresh
/// list when it is made, and shows it when it comes.
class GrowthTaskTabItem : public MyWidgetLayer {
public:
    static GrowthTaskTabItem* create() { return engine::create<GrowthTaskTabItem>(); }
    ~GrowthTaskTabItem() override;
    bool init();

    void refreshData(bool keepScroll);
    void refresh() { refreshData(true); }

    ItemGrid<GrowthTaskItem>* getList() const { return list_; }
    InputLayer* getInputLayer() const { return input_; }

private:
    void fillCard(GrowthTaskItem& card, int index);

    ItemGrid<GrowthTaskItem>* list_ = nullptr;
    std::vector<GrowthTaskData> tasks_;
    RefPtr<InputLayer> input_;
};

}  // namespace vh
