#pragma once

#include <string>

#include "engine/text/ttf_label.h"
#include "ui/layout/touch_groups.h"
#include "ui/lists/grid_view.h"
#include "ui/style.h"

namespace vh {

/// A label as the only cell of a grid, so that it can be dragged.
class GridLabel : public Trackable, public GridViewDelegate, public GridViewDataSource {
public:
    GridView* getContainer() const { return grid_; }
    InputLayer* getInputLayer() const { return inputLayer_; }
    void setColor(engine::Color3 color) { label_->setColor(color); }

protected:
    GridLabel(const std::string& font, float fontSize, engine::Size viewSize,
              TextAlignment alignment);

    const engine::Size viewSize_;
    engine::Size rowSize_;
    RefPtr<engine::TtfLabel> label_;
    RefPtr<GridView> grid_;

private:
    int numberOfRowsInGridView() override { return 1; }
    int numberOfColumnsInGridView() override { return 1; }
    engine::Size rowSizeForGridView(GridView*) override { return rowSize_; }
    engine::Node* createCellView(int index, int column) override;
    void updateCellViewPosition(engine::Node*, int, int) override {}
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;

    RefPtr<InputLayer> inputLayer_;
};

/// Text that scrolls up and down.
class ScrollTextLabel : public GridLabel {
public:
    /// With `fit` the view shrinks to a text that is shorter than it.
    ScrollTextLabel(const std::string& text, const std::string& font, float fontSize,
                    engine::Size viewSize, TextAlignment alignment, bool fit);

    void setString(const std::string& text);

private:
    bool fit_;
};

/// Text that can be slid a tenth of its window.
class SlideLabel : public GridLabel {
public:
    SlideLabel(const std::string& text, const std::string& font, float fontSize,
               engine::Size viewSize, TextAlignment alignment);

    void setDirection(ScrollDirection direction);
    void setString(const std::string& text);
};

}  // namespace vh
