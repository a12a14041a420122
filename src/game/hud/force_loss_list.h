#pragma once

#include <vector>

#include "game/player/model/type_count_data.h"
#include "ui/layout/my_widget_layer.h"
#include "ui/lists/grid_view.h"

namespace vh {

class CircleCounter;

/// The portrait of a troop class with a count.
class ForceLossItem : public MyWidgetLayer {
public:
    static ForceLossItem* create() { return engine::create<ForceLossItem>(); }
    bool init();

    void setData(const ClassType_CountData& entry);
    void setImage(const ClassType* unitClass);

private:
    RefPtr<CircleCounter> counter_;
    RefPtr<engine::Sprite> portrait_;
};

/// A strip of troops with their counts, lost or at hand. The owner keeps it, shows `getContainer`
/// and takes `getInputLayer` into its group.
class ForceLossList : public engine::Ref, public GridViewDelegate, public GridViewDataSource {
public:
    static ForceLossList* create(float width, float height);
    bool init(float width, float height);

    /// With the grid's `setUpdateSizeByContentEnabled`, a strip that is not full is centred in its
    /// parent and stands still.
    void setData(std::vector<ClassType_CountData> entries);

    GridView* getContainer() const { return grid_; }
    InputLayer* getInputLayer() const { return inputLayer_; }
    engine::Size getContentSize() const { return viewSize_; }
    engine::Size getRowSize() const { return rowSize_; }

private:
    void fitToContent();

    int numberOfRowsInGridView() override { return static_cast<int>(entries_.size()); }
    int numberOfColumnsInGridView() override { return 1; }
    engine::Size rowSizeForGridView(GridView*) override { return rowSize_; }
    engine::Node* createCellView(int, int) override { return ForceLossItem::create(); }
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;

    RefPtr<GridView> grid_;
    RefPtr<InputLayer> inputLayer_;
    engine::Size viewSize_;
    engine::Size rowSize_;
    std::vector<ClassType_CountData> entries_;
};

}  // namespace vh
