#pragma once

#include "engine/widgets/table_view.h"

namespace vh {

class InputLayer;
class MyWidgetLayer;

using engine::ScrollDirection;

/// What grids and lists share: the switches for touches, and a place on a screen.
class TouchTable : public engine::TableView {
public:
    bool init(WeakPtr<engine::TableViewDataSource> dataSource, engine::Size viewSize);

    /// Adds the view to `frame` and routes the owner's touches into it.
    InputLayer* attachTo(MyWidgetLayer& owner, engine::Node* frame);

    /// While off, the view takes no touches at all.
    bool getScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }

    /// While off, touches are reported but do not scroll.
    bool getMoveEnable() const { return moveEnabled_; }
    void setMoveEnable(bool enabled) { moveEnabled_ = enabled; }

    /// Whether the present or last touch scrolled the view. Unlike `isTouchMoved` it still answers
    /// during a touch-up report, which comes after drags as well as after taps.
    bool wasDragged() const { return dragged_; }

    std::vector<engine::TableViewCell*> getCellsUesed() const { return getUsedCells(); }

    /// Brings a row to the top (or left) of the view, as far as the content allows.
    void scrollToRow(int row, bool animated = false);

protected:
    bool takesTouches() const { return scrollEnabled_ && isVisible(); }

    /// The view hears a touch itself and from its owner too; only the first telling counts.
    bool hasHeard(const engine::Touch& touch) const;

    /// Starts to follow the touch and highlights the row under it. False if it is not on the view.
    bool beginTouch(const engine::Touch& touch);
    void scrollWith(const engine::Touch& touch);

private:
    bool scrollEnabled_ = true;
    bool moveEnabled_ = true;
    bool dragged_ = false;
};

}  // namespace vh
