#pragma once

#include "ui/layout/touch_groups.h"
#include "ui/lists/grid_view.h"

namespace vh {

class MyWidgetLayer;

/// The grid of a list inside a dialog: one object fills it and hears its cells, its opacity follows
/// its parents', and its touches come from the dialog through `input` rather than straight from
/// the window.
struct DialogGrid {
    /// Filled from the top; call `reloadData` once the list has its data.
    static DialogGrid create(GridViewDataSource* source, GridViewDelegate* delegate,
                             engine::Size size);

    /// Adds the grid to `frame` and its touches to the owner's, if the owner is still there.
    void attachTo(engine::Node* frame, MyWidgetLayer* owner) const;

    RefPtr<GridView> view;
    RefPtr<InputLayer> input;
};

}  // namespace vh
