#include "game/guide/tasks/task_progress.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/nine_slice.h"
#include "ui/layout/my_widget_layer.h"
#include "ui/layout/ui_helper.h"
#include "ui/lists/item_grid.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

/// The well shows this much on either side of the fill.
constexpr float kInset = 5;
constexpr float kTextSize = 20;
constexpr float kTextDrop = 3;
constexpr int kTextZ = 1000;

}  // namespace

void TaskProgress::build(MyWidgetLayer& card, const char* where) {
    Node* holder = card.widget(where);
    holder_ = holder;
    UIHelper::setBackground(holder, image_ui_input_bg, {15, 6, 1, 1});

    // The fill keeps its caps, so it never gets narrower than they are, and it is cut to the
    // height of the well that holds it.
    const Rect picture = ResourceDataHelper::getTextureRect(image_yellow_selected2);
    fillMinWidth_ = std::min(picture.size.width, 2 * kInset + 10);
    fillHeight_ = std::max(holder->getHeight() - 2 * kTextDrop, 1.0f);
    NineSlice* fill = NineSlice::createWithFrameName(image_yellow_selected2.name, {9, 19, 1, 1});
    fill->setAnchorPoint(Anchor::kLeft);
    fill->setPosition(kInset, holder->getHeight() / 2);
    holder->addChild(fill);
    fill_ = fill;

    MyNumber* text = MyNumber::create("0/0", kTextSize);
    text->setPosition(holder->getWidth() / 2, holder->getHeight() / 2 - kTextDrop);
    holder->addChild(text, kTextZ);
    text_ = text;
}

void TaskProgress::show(float ratio, const std::string& text) {
    if (!holder_ || !fill_ || !text_) return;

    ratio = std::clamp(ratio, 0.0f, 1.0f);
    const float room = holder_->getWidth() - 2 * kInset;
    fill_->setContentSize({std::max(ratio * room, fillMinWidth_), fillHeight_});
    fill_->setVisible(ratio > 0);

    // A long text is drawn smaller rather than past the ends of the bar.
    text_->setString(text);
    text_->setScale(text_->getMyScale());
    const float width = text_->getContentSize().width;
    if (width > room) text_->setScale(text_->getMyScale() * room / width);
}

void TaskProgress::setVisible(bool visible) {
    if (holder_) holder_->setVisible(visible);
}

float TaskProgress::ratioOf(int progress, int target) {
    if (target < 1) return 1;
    return std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f);
}

void showCardInView(ItemGridBase& list, int index) {
    if (index <= 0 || index >= list.getCount()) return;

    const float content = list.getContentSize().width;
    const float view = list.getViewSize().width;
    const float cell = list.getRowSize().width;
    const float past = (index + 1) * cell - view;
    if (content <= view || past <= 0) return;

    // Not beyond the last card, so that no empty stretch shows after it.
    Vec2 offset = list.getContentOffset();
    offset.x = std::max(offset.x - (past + view / 2 - cell / 2), view - content);
    list.setContentOffset(offset);
}

}  // namespace vh
