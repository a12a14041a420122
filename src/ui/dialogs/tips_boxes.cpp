/*
 * Builds two boxes that carry a tip: a plain message, and the step from one rank stage to the
 * next. Each init runs the base init, fills the layout, adds OK and hides the close button. Both
 * narrow the tip with narrowTip once addText has made the label, because the new width is worked
 * out from the current one.
 */
#include "ui/dialogs/tips_boxes.h"

#include "assets/catalogue/catalogue.h"
#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kTipMargins = 65;

// Takes the margins off the width and keeps the height: a label 400 wide becomes 335 wide. Each
// further call would take off another 65.
void narrowTip(TtfLabel* tip) {
    tip->setDimensions({tip->getWidth() - kTipMargins, tip->getHeight()});
}

}  // namespace

// TipsMessageBox

TipsMessageBox* TipsMessageBox::showMessage(const std::string& title, const std::string& content,
                                            BoxCallback callback, TextAlignment alignment,
                                            const std::string& tip) {
    return open<TipsMessageBox>(title, content, std::move(callback), alignment, tip);
}

WidgetLayout* TipsMessageBox::createRootWidget() {
    return loadLayout("comfirm_with_tips");
}

bool TipsMessageBox::init(const std::string& title, const std::string& content,
                          BoxCallback callback, TextAlignment alignment, const std::string& tip) {
    if (!MessageBoxBase::init(title, content, std::move(callback))) return false;

    const MyLabel* titleLabel = addLabel("title", title, 40);
    Sprite* icon = addImage("title", image_ui_notify);
    // Both lie on the rectangle "title", so the icon moves left by half of the two widths
    // together. With a label 200 wide and an icon 40 wide that is 120, which puts the icon's right
    // edge at the label's left edge, 100 from the middle.
    UIHelper::moveNode(icon, {-(titleLabel->getWidth() + icon->getWidth()) / 2, 0});

    addText("content", content, 20, alignment);
    addOkButton();
    getCloseBtn()->setVisible(false);

    UIHelper::setBackground(widget("tip"), image_ui_setting_bg, {15, 15, 1, 1});
    TtfLabel* tipLabel = addText("tip", tip, 20, TextAlignment::Left);
    narrowTip(tipLabel);
    // Has to follow narrowTip, as it uses the new width. For a label 335 wide, x is 177.5, and the
    // left edge of the centred label lies at 10.
    tipLabel->setPositionX(tipLabel->getWidth() / 2 + 10);
    return true;
}

// RankStageMessageBox

RankStageMessageBox* RankStageMessageBox::showMessage(const std::string& title, int rankStage,
                                                      const std::string& tip,
                                                      BoxCallback callback) {
    return open<RankStageMessageBox>(title, rankStage, tip, std::move(callback));
}

WidgetLayout* RankStageMessageBox::createRootWidget() {
    return loadLayout("msg_rankstage");
}

bool RankStageMessageBox::init(const std::string& title, int rankStage, const std::string& tip,
                               BoxCallback callback) {
    if (!MessageBoxBase::init(title, "", std::move(callback))) return false;

    addLabel("title", title, 40);
    addCups(rankStage);
    narrowTip(addText("tip", tip, 20));
    addOkButton();
    getCloseBtn()->setVisible(false);
    return true;
}

// A stage of 3 shows the frames ui_cups3 and ui_cups4, so a frame must exist for the stage after
// the given one too.
void RankStageMessageBox::addCups(int rankStage) {
    const auto cupOf = [](int stage) {
        return Sprite::createWithFrameName(HString::format("ui_cups%d", stage));
    };

    place("fromStage", cupOf(rankStage));
    place("arrow", Sprite::createWithFrameName("ui_unitarrowgreen"))->setRotation(-90);
    place("toStage", cupOf(rankStage + 1));

    // Shares the rectangle with the next stage's cup, and z order -1 puts it behind. It makes a
    // full turn every 2 seconds for as long as it exists.
    Sprite* halo = place("toStage", Sprite::createWithFrameName("ui_halo"), Anchor::kCenter, -1);
    halo->setScale(0.4f);
    halo->runAction(repeatForever(rotateBy(2, 360)));
}

}  // namespace vh
