/*
 * Shows a speech bubble whose height follows the length of its text, a veil over the window, or
 * both. `start` rebuilds the bubble on each call and moves the tip, then puts an existing veil
 * back through `setBK`, which counters the tip's new position.
 */
#include "game/guide/widgets/guid_tip.h"

#include <cmath>

#include "engine/sprites/color_layer.h"
#include "game/guide/widgets/speech_board.h"
#include "ui/layout/ui_helper.h"

namespace vh {

using namespace engine;

namespace {

constexpr Color4 kVeilColor{15, 15, 15, 128};
constexpr float kTextWidth = 364;
constexpr float kLineHeight = 29;
constexpr double kBytesPerLine = 28;
constexpr float kMargin = 10;
constexpr float kTriangleOverlap = 6;
constexpr int kVeilOrder = -1;

void aimTriangle(SpeechBoard& board, Vec2 toTarget) {
    Sprite* triangle = board.getTriangle();
    const float x = board.getWidth() / 2 + toTarget.x;

    triangle->setAnchorPoint(Anchor::kTopLeft);
    if (toTarget.y <= 0) {
        triangle->setPosition(x - triangle->getWidth() / 2, kTriangleOverlap);
    } else {
        // The turn is made about the top left corner and swings the triangle to the other side of
        // it, so half the width is added here where the other branch subtracts it.
        triangle->setPosition(x + triangle->getWidth() / 2, board.getHeight() - kTriangleOverlap);
        triangle->setRotation(180);
    }
}

}  // namespace

void GuidTip::setBK() {
    if (!veil_) {
        veil_ = engine::create<ColorLayer>(kVeilColor);
        addChild(veil_.get(), kVeilOrder);
    }
    veil_->setPosition(-getPosition());
}

void GuidTip::start(const std::string& text, Vec2 position, const Node* target) {
    // The bubble is built anew; a veil stays, and keeps covering the window wherever it stands.
    const RefPtr<Node> veil = veil_.get();
    // `veil_` holds the veil only weakly, so without the local reference above it would be
    // destroyed here.
    removeAllChildren();

    // Lines are estimated from bytes, not measured: 60 bytes give 60 / 28 + 0.99 = 3.13, so 3
    // lines and a text box 87 high. An empty text gives 0 lines and a bubble of margins alone.
    const auto lines = static_cast<float>(std::floor(text.size() / kBytesPerLine + 0.99));
    const Size textBox{kTextWidth, kLineHeight * lines};
    const Size size{textBox.width + 2 * kMargin, textBox.height + 2 * kMargin};

    auto* board = engine::create<SpeechBoard>(size, textBox);
    board->setText(text);
    board->setAnchorPoint(Anchor::kBottomLeft);
    addChild(board);

    if (target) aimTriangle(*board, target->getPosition() - position);
    // Has to come before `setBK`, which reads the position.
    setPosition(position.x - size.width / 2, position.y);
    if (veil) {
        addChild(veil.get(), kVeilOrder);
        setBK();
    }
}

}  // namespace vh
