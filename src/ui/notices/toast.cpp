#include "ui/notices/toast.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/nine_slice.h"
#include "ui/layout/ui_helper.h"
#include "ui/widgets/super_label_ttf.h"

namespace vh {

using namespace engine;

namespace {

constexpr size_t kMaxToasts = 4;
constexpr int kZOrder = 99999;
constexpr float kFontSize = 28;
constexpr float kLongTextWidth = 650;
/// Around the text on its board.
constexpr Size kPadding{36, 14};
constexpr Rect kBoardInsets{18, 16, 1, 1};

/// Between a board and the window's side.
constexpr float kWindowMargin = 10;

/// A toast lands over whatever the screen shows, dialogs' texts and fields among them, so its text
/// stands in a dark well of its own, the purse's, and stays readable over any of them. A text too
/// long for the window, a long name in it or a narrow window, shrinks until its board fits; the
/// board keeps the height of the text's own line, as the toasts stack by their heights.
Node* onBoard(Node* text) {
    const float room = Director::get().getVisibleSize().width - 2 * kWindowMargin - kPadding.width;
    if (text->getWidth() > room) text->setScale(room / text->getWidth());

    const Size size{std::ceil(text->getWidth() * text->getScaleX() + kPadding.width),
                    std::ceil(text->getHeight() + kPadding.height)};
    NineSlice* board = UIHelper::createBoard("ui_purse_well", kBoardInsets, size);
    board->setCascadeOpacityEnabled(true);
    board->setAnchorPoint(Anchor::kCenter);
    UIHelper::addNodeToCenter(board, text, 1);
    return board;
}

}  // namespace

Toast* Toast::getInstance() {
    static Toast toast;
    return &toast;
}

void Toast::showToast(const std::string& text, float step, Color3 color, Color3 outline) {
    getInstance()->post(text, step, color, outline);
}

void Toast::post(const std::string& text, float step, Color3 color, Color3 outline) {
    Scene* scene = Director::get().getRunningScene();
    if (!scene) return;

    // Those of an earlier scene went with it.
    std::erase_if(toasts_, [scene](auto& toast) { return !toast || toast->getParent() != scene; });
    if (toasts_.size() >= kMaxToasts) return;

    TtfLabel* label = SuperLabelTTF::textAddOutline(text, ccFontName, kFontSize, color, 2, outline);
    Node* toast = onBoard(label);
    scene->addChild(toast, kZOrder);
    toasts_.push_back(toast);

    const bool needsLonger = label->getWidth() > kLongTextWidth && step != kUsualStep;
    runToastAction(needsLonger ? step * 2 : step);
}

bool Toast::isShowing() {
    const Scene* scene = Director::get().getRunningScene();
    return scene && std::ranges::any_of(getInstance()->toasts_, [scene](const auto& toast) {
               return toast && toast->getParent() == scene;
           });
}

void Toast::restack() {
    const Size screen = Director::get().getVisibleSize();

    size_t rowsBelow = toasts_.size();
    for (const WeakPtr<Node>& toast : toasts_) {
        const float height = toast->getHeight();
        const float lowest = screen.height - kMaxToasts * height - 5;
        toast->setPosition(screen.width / 2, lowest + --rowsBelow * height);
    }
}

void Toast::runToastAction(float step) {
    restack();
    toasts_.back()->runAction(sequence(scaleTo(step, 0.85f), scaleTo(step, 1), delay(20 * step),
                                       fadeOut(10 * step), call({this, &Toast::removeToast})));
}

void Toast::removeToast(Node* toast) {
    std::erase(toasts_, toast);
    toast->removeFromParent();
}

}  // namespace vh
