/*
 * Builds the badge in one go: once the base class is ready and the layout "counter" is set, a
 * board and then a number starting at 0 are placed by its entries.
 */
#include "ui/badges/circle_counter.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/sprite.h"

namespace vh {

bool CircleCounter::init() {
    if (!MyWidgetLayer::init()) return false;

    setRootLayout("counter", false);
    setCascadeOpacityEnabled(true);

    engine::Sprite* board = ResourceDataHelper::createSpirte(image_ui_number_smallboard);
    UIHelper::addNodeToPosition(this, board, widgetInfo("counter"), true, true);

    number_ = MyNumber::create("0", 20);
    UIHelper::addNodeToPosition(this, number_, widgetInfo("countText"));
    return true;
}

}  // namespace vh
