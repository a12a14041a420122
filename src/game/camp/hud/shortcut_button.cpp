/*
 * Arranges the page tags in a column at the screen's edge and carries out the jump that a tap asks
 * for. standShortcuts places, turns and shows a whole column in one pass, and followShortcut
 * scrolls the ground and closes the two info popups.
 */
#include "game/camp/hud/shortcut_button.h"

#include "game/camp/ground/camp_ground.h"
#include "game/camp/ground/camp_page.h"
#include "game/hud/unit_info_popup.h"
#include "ui/layout/ui_helper.h"
#include "ui/widgets/button_info_popup.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kPictureWidth = 60;
constexpr float kGap = 5;
/// The league's picture sits lower on its tag.
constexpr int kLowPicturePage = CampPage::kLeague;

/// The stretch of the screen's edge in which a column is centred.
struct Stretch {
    int bottom;
    int height;
};
constexpr Stretch kLeftStretch{134, 246};
constexpr Stretch kRightStretch{270, 360};

}  // namespace

bool ShortcutButton::init(const ImageData& picture, const ImageData& back, int page) {
    if (!RectNotifyButton::init(picture, back)) return false;
    page_ = page;
    return true;
}

void ShortcutButton::placeCenterImage() {
    Node* picture = getCenterImage();
    if (!picture) return;

    picture->setScale(kPictureWidth / picture->getWidth());
    // The league's page gets no upward shift, the other pages get 5.
    UIHelper::moveNode(picture, Vec2(9, page_ == kLowPicturePage ? 0 : 5));
}

void ShortcutButton::setFlipX(bool flip) {
    // The picture and the notify mark turn along with the tag. Their own 180 degrees cancel the
    // 180 they inherit from it, so only the back looks mirrored.
    for (Node* node : {static_cast<Node*>(this), getCenterImage(), getChildByTag(kNotifyTag)}) {
        if (node) node->setRotationY(flip ? 180 : 0);
    }
}

void ShortcutButton::setVisible(bool visible) {
    RectNotifyButton::setVisible(visible);
    // Showing a tag also enables it again, even if it was disabled for another reason.
    setEnabled(visible);
}

void standShortcuts(std::span<ShortcutButton* const> column, ShortcutButton::Side side) {
    if (column.empty()) return;

    const Size size = column.front()->getContentSize();
    const float step = size.height + kGap;
    const float inset = size.width / 2 + kGap;
    const bool onLeft = side == ShortcutButton::Side::Left;
    const Stretch stretch = onLeft ? kLeftStretch : kRightStretch;
    // Three tags 75 high have a step of 80, so 246 - 240 leaves 6 and the first stands at 134 + 3.
    // A column that is too tall makes this negative and starts below the stretch.
    const int spare = stretch.height - static_cast<int>(static_cast<float>(column.size()) * step);

    Vec2 position(onLeft ? inset : UIHelper::getVisibleWidth() - inset,
                  static_cast<float>(stretch.bottom + spare / 2));
    for (ShortcutButton* button : column) {
        button->setPosition(position);
        button->setFlipX(!onLeft);
        button->setVisible(true);
        position.y += step;
    }
}

void followShortcut(CampGround* ground, int page) {
    // While the ground moves the tap is dropped whole, so the popups stay open too.
    if (!ground || ground->getIsMoving()) return;

    ground->scrollToPage(page);
    UnitInfoPopup::forceHide();
    ButtonInfoPopup::forceHide();
}

}  // namespace vh
