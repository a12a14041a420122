/*
 * Builds a tab head from two stacked boards, one for each state, with a caption or an icon as its
 * face and a badge on top. Both `init` overloads call `initBoards` first, then set the face and
 * end with `setActivated(false)`, because the face and the badge are placed by the size of a
 * board. A change of state swaps the visible board, takes over its size and places badge and face
 * again.
 */
#include "ui/widgets/my_tab_btn.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "ui/effects/anima_helper.h"
#include "ui/layout/ui_helper.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/my_toggle_tab.h"

namespace vh {

using namespace engine;

namespace {

enum ZOrder { kActiveBoardZ = 1, kInactiveBoardZ, kFaceZ, kBadgeZ };

constexpr float kCaptionMargins = 16;

// Only a size equal to `Size()` gives way to the usual one. The two are never mixed, so a size
// with just one dimension set is used as it is.
Size orDefault(Size wanted, Size usual) {
    return wanted == Size() ? usual : wanted;
}

}  // namespace

bool MyTabBtn::init(MyToggleTab* bar, const std::string& text, Handler handler) {
    initBoards(bar, std::move(handler), {181, 77}, {178, 55});
    setString(text);
    setActivated(false);
    return true;
}

bool MyTabBtn::init(MyToggleTab* bar, Sprite* icon, Handler handler) {
    initBoards(bar, std::move(handler), {103, 66}, {76, 44});
    // Set before `switchToIcon`, which would otherwise create an empty sprite of its own.
    icon_ = icon;
    switchToIcon();
    setActivated(false);
    return true;
}

void MyTabBtn::initBoards(MyToggleTab* bar, Handler handler, Size activeSize, Size inactiveSize) {
    bar_ = bar;
    handler_ = std::move(handler);
    setCascadeOpacityEnabled(true);

    activeBoard_ = UIHelper::createBoard(image_ui_board_tabup1815.name, {18, 15, 1, 1},
                                         orDefault(bar->getHeadActiveSize(), activeSize));
    inactiveBoard_ = UIHelper::createBoard(image_ui_board_tabup2015.name, {20, 15, 1, 1},
                                           orDefault(bar->getHeadInActiveSize(), inactiveSize));
    UIHelper::addNodeAt(this, activeBoard_, Anchor::kBottomLeft, kActiveBoardZ);
    UIHelper::addNodeAt(this, inactiveBoard_, Anchor::kBottomLeft, kInactiveBoardZ);

    badge_ = ResourceDataHelper::createSpirte(image_ui_notify);
    badge_->setVisible(false);
    addChild(badge_, kBadgeZ);
}

// The tab takes the size of the board it shows, by default 181 by 77 or 178 by 55 for a text, so
// its width changes with its state and the bar has to lay out its row afterwards.
void MyTabBtn::setActivated(bool active) {
    active_ = active;
    activeBoard_->setVisible(active);
    inactiveBoard_->setVisible(!active);
    setContentSize((active ? activeBoard_ : inactiveBoard_)->getContentSize());

    // Placed from the corner each time, so that the shift by 4 does not add up over several calls.
    UIHelper::setNodeToRightTop(this, badge_);
    UIHelper::moveNode(badge_, {4, 0});
    placeFace();
    playActiveEffect(active);
}

void MyTabBtn::placeFace() {
    if (!bar_) return;

    const float scale = active_ ? bar_->getActiveScale() : bar_->getInActiveScale();
    const Vec2 middle = getContentSize().center();

    if (label_) {
        // The label's own factor is multiplied in, so that the tab's scale does not wipe it out:
        // 0.7 for an inactive tab and 0.8 for the label give 0.56.
        label_->setScale(scale * label_->getMyScale());
        label_->setPosition(middle + Vec2(0, -3));
    }
    if (icon_) {
        icon_->setScale(scale);
        icon_->setPosition(middle + Vec2(0, bar_->getIconOffsetY()));
    }
}

void MyTabBtn::playActiveEffect(bool active) {
    // A bounce that is still running would go on changing the scale after the reset to 1. The
    // whole bounce takes 0.25 seconds and ends at 1 too.
    stopAllActions();
    if (!active) return setScale(1);

    runAction(sequence(scaleTo(0.1f, 0.85f), scaleTo(0.05f, 1.2f), scaleTo(0.05f, 0.9f),
                       scaleTo(0.05f, 1)));
}

void MyTabBtn::showNotify(bool show) {
    AnimaHelper::showBadge(badge_, show);
}

bool MyTabBtn::isNotifyShown() const {
    return badge_ && badge_->isVisible();
}

void MyTabBtn::setString(const std::string& text) {
    if (!label_) {
        label_ = MyLabel::create("", 28);
        // The limit comes from the active board, 181 - 16 = 165 by default, and is set only when
        // the label is made. `initBoards` must have run by then.
        label_->setMaxWidth(activeBoard_->getWidth() - kCaptionMargins);
        addChild(label_, kFaceZ);
    }

    label_->setString(text);
    // The icon is only hidden, so `switchToIcon` can bring it back, whereas a caption is removed
    // for good and made anew here.
    if (icon_) icon_->setVisible(false);
    placeFace();
}

void MyTabBtn::setIcon(const ImageData& image) {
    switchToIcon();
    ResourceDataHelper::createSpirte(image, icon_);
}

void MyTabBtn::setIcon(SpriteFrame* frame) {
    switchToIcon();
    // A null frame still replaces the caption by the icon, which keeps the picture it had.
    if (frame) icon_->setSpriteFrame(frame);
}

void MyTabBtn::switchToIcon() {
    if (label_) std::exchange(label_, nullptr)->removeFromParent();

    if (!icon_) icon_ = create<Sprite>();
    // An icon handed to `init` has no parent yet, while one that was hidden by `setString` is
    // still a child and must not be added twice.
    if (!icon_->getParent()) addChild(icon_, kFaceZ);
    icon_->setVisible(true);
    placeFace();
}

bool MyTabBtn::hitTest(Vec2 point) const {
    return UIHelper::hitTest(point, this);
}

}  // namespace vh
