/*
 * Builds a star and a number once, then changes both in place when the level changes.
 */
#include "ui/badges/xp_level.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/sprite.h"
#include "ui/widgets/my_label.h"

namespace vh {

bool XpLevel::init() {
    if (!MyWidgetLayer::init()) return false;

    setRootLayout("xp");
    star_ = ResourceDataHelper::createSpirte(image_ui_mainboard_expstar);
    UIHelper::addNodeToCenter(getRootWidget(), star_, -1);
    // The 15 stays on show until the first `setLevel`.
    number_ = addNumber("level", "15", 20);
    return true;
}

void XpLevel::setLevel(int level) {
    number_->setNumber(level);
}

void XpLevel::setLevel(const ImageData& star, int level) {
    // Passing `star_` puts the new picture on the existing sprite, which keeps its place in the
    // layout.
    ResourceDataHelper::createSpirte(star, star_);
    setLevel(level);
}

}  // namespace vh
