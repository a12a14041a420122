/*
 * Lays out a cell with a board, a picture and a count; the picture starts empty and the count at 0
 * until the setters fill them.
 */
#include "game/map_ui/shop/map_grid_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/sprite.h"
#include "ui/widgets/my_label.h"

namespace vh {

bool MapGridItem::init() {
    if (!MyWidgetLayer::init()) return false;

    setRootLayout("map_shop_item");
    board_ = addImage("bg", image_ui_button_middleboard);
    icon_ = place("content", engine::create<engine::Sprite>());

    addImage("level", image_ui_number_smallboard);
    count_ = addNumber("level", "0", 24);
    UIHelper::moveNode(count_, {0, -2});

    // Lets the picture, board and count fade together with the cell.
    setCascadeOpacityEnabled(true);
    return true;
}

void MapGridItem::setContentIcon(const ImageData* picture) {
    ResourceDataHelper::createSpirte(picture, icon_);
    // Repeated for each picture, as the scale depends on the height of the one just set.
    UIHelper::setScaleAsWidagetHeight(widget("content"), icon_);
}

void MapGridItem::setNum(int count) {
    count_->setNumber(count);
}

void MapGridItem::setBoard(const ImageData& picture) {
    ResourceDataHelper::createSpirte(picture, board_);
}

}  // namespace vh
