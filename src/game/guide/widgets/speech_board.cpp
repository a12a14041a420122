/*
 * Builds a stretched board with a wrapped label in its middle and, on demand, a triangle at its
 * edge. `pointTo` places the triangle at the left or right, while a caller that wants it elsewhere
 * takes it from `getTriangle` and places it itself. `popIn` runs the same action that other nodes
 * can get from `popInAction`.
 */
#include "game/guide/widgets/speech_board.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/actions/actions.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "ui/layout/ui_helper.h"
#include "ui/widgets/button_info_popup.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr Rect kCapInsets{32, 39, 1, 1};
constexpr float kFontSize = 24;
constexpr float kPopStep = 0.1f;

}  // namespace

Action* SpeechBoard::popInAction() {
    return sequence(spawn(fadeIn(kPopStep), scaleTo(kPopStep, 1.15f)), scaleTo(kPopStep, 1));
}

bool SpeechBoard::init(Size size, Size textBox, TextAlignment alignment) {
    setSpriteFrame(SpriteFrameCache::instance().require(image_ui_clickunitboardnew9.name));
    setCapInsets(kCapInsets);
    setContentSize(size);
    // Lets the label and the triangle fade together with the board.
    setCascadeOpacityEnabled(true);

    label_ =
        MyLabel::create("", ccFontName, kFontSize, textBox, alignment, VerticalAlignment::Center);
    label_->setColor(SELECT_HERO_NAME_COLOR);
    UIHelper::addNodeAt(this, label_, Anchor::kCenter, 1);
    return true;
}

Sprite* SpeechBoard::getTriangle() {
    if (!triangle_) {
        triangle_ = ResourceDataHelper::createSpirte(image_ui_clickunitboardtri2);
        addChild(triangle_);
    }
    return triangle_;
}

void SpeechBoard::pointTo(Side side) {
    Sprite* triangle = getTriangle();
    const float middle = getHeight() / 2;

    triangle->setAnchorPoint(Anchor::kBottomLeft);
    if (side == Side::Left) {
        // Turned by 90 degrees the triangle lies on its side, so its height counts along x: a
        // height of 30 spans from -17 to 13 and overlaps the board by 13.
        triangle->setPosition(13 - triangle->getHeight(), middle + 20);
        triangle->setRotation(90);
    } else {
        triangle->setPosition(getWidth() + triangle->getWidth(), middle - 20);
        triangle->setRotation(270);
    }
}

void SpeechBoard::popIn(float fromScale) {
    // A pop still under way would go on scaling the board against the new one.
    stopAllActions();
    setVisible(true);
    setScale(fromScale);
    runAction(popInAction());
}

}  // namespace vh
