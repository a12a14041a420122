/*
 * Builds a small banner with a picture and a text near the top of the screen, fades it in, and on
 * dismissal fades it out and removes it from its parent.
 */
#include "game/map_ui/tools/op_info_board.h"

#include "assets/sprites/resource_data_helper.h"
#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "ui/layout/screen_layout.h"
#include "ui/layout/ui_helper.h"
#include "ui/style.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kWidth = 480;
constexpr float kDepthBelowTop = 55;
constexpr float kPictureWidth = 35;
constexpr float kPictureLeft = 20;
constexpr float kTextWidth = 385;
constexpr float kTextLeft = 73;
constexpr float kFadeTime = 0.1f;

}  // namespace

bool OpInfoBoard::init(const ImageData* picture, const std::string& text, float height) {
    const Rect screen = ScreenLayout::getVisibleRect();
    setContentSize({kWidth, height});
    setAnchorPoint(Anchor::kCenter);
    // Places the centre, not the top edge: a board 60 high begins 25 below the top of the screen.
    setPosition({screen.center().x, screen.maxY() - kDepthBelowTop});
    // Lets the fades, which run on this node, reach the picture and the text as well.
    setCascadeOpacityEnabled(true);
    UIHelper::setBackground(this, "ui_board_tab9back2", {12, 12, 2, 2});

    Sprite* icon = ResourceDataHelper::createSpirte(picture);
    // Scales to a fixed width, so a picture 70 wide gets 0.5. The test avoids a division by zero.
    if (icon->getWidth() > 0) icon->setScale(kPictureWidth / icon->getWidth());
    UIHelper::addNodeAt(this, icon, Anchor::kLeft);
    UIHelper::moveNode(icon, {kPictureLeft, 0});

    label_ = MyLabel::create(text, ccFontName, 20, {kTextWidth, height}, TextAlignment::Left,
                             VerticalAlignment::Center);
    label_->setColor(ccClorWhiteGray);
    UIHelper::addNodeAt(this, label_, Anchor::kLeft);
    UIHelper::moveNode(label_, {kTextLeft, 0});

    runAction(fadeIn(kFadeTime));
    return true;
}

void OpInfoBoard::setText(const std::string& text) {
    label_->setString(text);
}

void OpInfoBoard::dismiss() {
    // A fade-in that is still running would compete with the fade-out over the opacity.
    stopAllActions();
    runAction(sequence(fadeOut(kFadeTime), removeSelf()));
}

}  // namespace vh
