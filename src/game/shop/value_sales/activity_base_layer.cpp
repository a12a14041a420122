/*
 * Holds what the pages of the value sales share: the layout, an animated picture, a countdown, the
 * buy button with its description, and the table from sale names to products. init has to run
 * first, because the helpers look up widgets by name in the layout it loads. After that, update
 * runs the picture and the countdown, skipping whichever the page did not set up.
 */
#include "game/shop/value_sales/activity_base_layer.h"

#include <algorithm>
#include <map>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/sprite.h"
#include "game/shop/value_sales/added_value_sales_dialog.h"
#include "ui/style.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kHeadingSize = 30;
constexpr float kDescriptionSize = 24;
constexpr float kDescriptionWidth = 560;
constexpr float kTimeShift = 155;
constexpr float kPictureDrop = 23;

}  // namespace

ProductIndex ActivityBaseLayer::getPurchesId(std::string_view name) {
    // The transparent comparator lets find take the string_view directly, without building a
    // string for each lookup. Names must match exactly: "2" is product 1, but "2_gift" is product
    // 9.
    static const std::map<std::string, ProductIndex, std::less<>> kProducts = {
        {"1", 0},        {"2", 1},        {"5", 2},        {"10", 3},       {"15", 4},
        {"30", 5},       {"50", 6},       {"90", 7},       {"2_gift", 9},   {"5_gift", 10},
        {"15_gift", 11}, {"30_gift", 12}, {"50_gift", 13}, {"60_gift", 14}, {"100_gift", 15},
    };
    const auto found = kProducts.find(name);
    return found == kProducts.end() ? 0 : found->second;
}

bool ActivityBaseLayer::init(AddedValueSalesDialog* dialog, std::string_view layout) {
    if (!MyWidgetLayer::init()) return false;
    setRootLayout(layout);
    // The page takes its size from the root widget, so the layout must be set before this line.
    setContentSize(getRootWidget()->getContentSize());
    dialog_ = dialog;
    scheduleUpdate();
    return true;
}

void ActivityBaseLayer::initSpineImage(std::string_view node, const ResourceData& asset) {
    Node* spot = widget(node);
    picture_ = SkeletonFactory::sharedManager()->createSkeletonAndAnimation(asset);
    if (picture_.skeleton) {
        // The skeleton sits at the middle of its spot, lowered by the drop: in a spot of 200 by
        // 200 it stands at (100, 77).
        picture_.skeleton->setPosition(
            {spot->getWidth() / 2, spot->getHeight() / 2 - kPictureDrop});
        spot->addChild(picture_.skeleton);
    }
    if (picture_.player) {
        picture_.player->setLoop(true);
        picture_.player->restart();
    }
}

void ActivityBaseLayer::addTimeAndExtras(const std::string& extrasTitle) {
    UIHelper::setUIBoardDown(widget("remain_time_bg"));
    UIHelper::setUIBoardDown(widget("extern_get_bg"));
    addLabel("remain_time_title", tr("remain_time"), kHeadingSize, Anchor::kLeft);
    addLabel("extern_get_title", extrasTitle, kHeadingSize, Anchor::kLeft);

    // "200" only fills the label until the first update writes the real time over it.
    remainTime_ = place(
        "remain_time_bg",
        ImageNumberPair::create(&image_ui_symble_time, "200", 28, ImageNumberPair::Side::Right, 3),
        Anchor::kLeft);
    UIHelper::moveNode(remainTime_.get(), {kTimeShift, 0});
}

void ActivityBaseLayer::addBuyButtonAndDescription() {
    UIHelper::setUIBoardDown(widget("bottom"));
    // buyBtnCallback is pure virtual, so a press runs the version of the concrete page.
    buyButton_ =
        addTextButton("buy_btn", tr("purchase"), {this, &ActivityBaseLayer::buyBtnCallback});
    description_ = MyLabel::create("none", ccFontName, kDescriptionSize, {kDescriptionWidth, 0},
                                   TextAlignment::Left, VerticalAlignment::Center);
    description_->setColor(ccClorWhiteGray);
    place("bottom", description_.get(), Anchor::kCenter, 1000);
}

void ActivityBaseLayer::update(float dt) {
    MyWidgetLayer::update(dt);
    if (picture_.player) picture_.player->update(dt);
    // A page that never called addTimeAndExtras has no label and stops here, after its picture has
    // moved on.
    if (!remainTime_) return;
    // The time stops at zero instead of going negative, and the cast below drops the fraction:
    // 90.5 seconds less a frame of 0.25 leaves 90.25, shown as 90 seconds.
    timeLeft_ = std::max(timeLeft_ - dt, 0.0f);
    remainTime_->setString(StringUtil::toHourMinSecString(static_cast<int>(timeLeft_)));
}

}  // namespace vh
