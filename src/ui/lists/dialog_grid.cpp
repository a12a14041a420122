/*
 * Creates a grid together with its touch input, then hangs both into a dialog.
 */
#include "ui/lists/dialog_grid.h"

#include "ui/layout/my_widget_layer.h"

namespace vh {

DialogGrid DialogGrid::create(GridViewDataSource* source, GridViewDelegate* delegate,
                              engine::Size size) {
    DialogGrid grid;
    grid.view = GridView::create(source, size);
    grid.view->setDelegate(delegate);
    grid.view->setVerticalFillOrder(engine::FillOrder::TopDown);
    grid.view->setCascadeOpacityEnabled(true);
    grid.input = InputLayer::create(grid.view);
    return grid;
}

void DialogGrid::attachTo(engine::Node* frame, MyWidgetLayer* owner) const {
    frame->addChild(view);
    // Touches are left to come through input, so without an owner the grid is shown but not
    // registered for them here.
    view->setTouchEnabled(false);
    if (owner) owner->getInputLayerGroup()->addInputLayer(input);
}

}  // namespace vh
