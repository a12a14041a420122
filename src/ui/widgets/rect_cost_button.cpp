/*
 * Fills the slots of the `rectCostBtn` layout on a long board with the cost's picture and a
 * number. `init` must have succeeded before `setCostCount`, which uses that number unchecked.
 */
#include "ui/widgets/rect_cost_button.h"

#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/sprite.h"
#include "ui/layout/ui_helper.h"
#include "ui/widgets/my_label.h"

namespace vh {

bool RectCostButton::init(const ImageData& costPicture, bool showCentre) {
    // Must precede the base `init`, which reads the flag when it makes the centre.
    setIsCenterImage(showCentre);
    if (!RectButton::init(costPicture, ButtonType::Long)) return false;

    WidgetMap widgets;
    WidgetLayout* layout = UIHelper::getWidgetLayout("rectCostBtn", false, widgets);
    if (!layout) return false;

    layout->setPosition(0, 0);
    addChild(layout);

    count_ = MyNumber::create("", 20);
    UIHelper::addNodeToCenter(widgets["costImg"], ResourceDataHelper::createSpirte(costPicture));
    UIHelper::addNodeToCenter(widgets["countText"], count_);
    return true;
}

void RectCostButton::setCostCount(int count) {
    count_->setNumber(count);
}

}  // namespace vh
