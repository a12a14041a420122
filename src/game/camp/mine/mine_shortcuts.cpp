#include "game/camp/mine/mine_shortcuts.h"

#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "assets/records/resoure_manage.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/hud/unit_info_popup.h"
#include "ui/widgets/button_info_popup.h"

namespace vh {

using namespace engine;

namespace {

constexpr const char* kKindImages[] = {"ui_mine_dogfood",  "ui_mine_silver", "ui_mine_crystal",
                                       "ui_mine_frogment", "ui_mine_pot",    "ui_mine_zeus"};
constexpr float kPictureWidth = 60;
constexpr float kGap = 5;

/// The stretch of the screen's edge in which a column is centred.
struct Stretch {
    int bottom;
    int height;
};
constexpr Stretch kLeftStretch{134, 246};
constexpr Stretch kRightStretch{270, 360};

const ImageData& backImageOf(int page) {
    const ImageData* blue = MineDataManage::sharedManager()->isMySelfOwnMine(page)
                                ? ResoureManage::sharedManager()->findImage("ui_shortcut_bgblue")
                                : nullptr;
    return blue ? *blue : image_ui_shortcut_bg;
}

}  // namespace

// MineShortcutButton

MineShortcutButton* MineShortcutButton::createWithPage(int page) {
    return engine::create<MineShortcutButton>(page);
}

const ImageData* MineShortcutButton::getPageImage(int page) {
    const int kind = MineDataManage::sharedManager()->getMineMainType(page);
    if (kind < 1 || kind > std::ssize(kKindImages)) return nullptr;
    return ResoureManage::sharedManager()->findImage(kKindImages[kind - 1]);
}

bool MineShortcutButton::init(int page) {
    const ImageData& back = backImageOf(page);
    const ImageData* picture = getPageImage(page);
    if (!RectNotifyButton::init(picture ? *picture : back, back)) return false;

    page_ = page;
    if (!picture) setCenterImage(nullptr);
    placeCenterImage();
    return true;
}

void MineShortcutButton::placeCenterImage() {
    Node* picture = getCenterImage();
    if (!picture) return;

    picture->setScale(kPictureWidth / picture->getWidth());
    UIHelper::moveNode(picture, Vec2(9, page_ == 5 ? 0 : 5));
}

void MineShortcutButton::reflashBackAndCenterBtn(int page) {
    page_ = page;
    setBackImage(&backImageOf(page));
    setCenterImage(getPageImage(page));
    placeCenterImage();
}

void MineShortcutButton::setFlipX(bool flip) {
    for (Node* node : {static_cast<Node*>(this), getCenterImage(), getChildByTag(kNotifyTag)}) {
        if (node) node->setRotationY(flip ? 180 : 0);
    }
}

void MineShortcutButton::setVisible(bool visible) {
    RectNotifyButton::setVisible(visible);
    setEnabled(visible);
}

// MineShortcuts

MineShortcuts* MineShortcuts::create(MyWidgetLayer& hud, CampGround& ground, int count) {
    return engine::create<MineShortcuts>(hud, ground, count);
}

bool MineShortcuts::init(MyWidgetLayer& hud, CampGround& ground, int count) {
    ground_ = &ground;
    for (int page = 0; page < count; ++page) {
        MineShortcutButton* button = MineShortcutButton::createWithPage(page);
        button->setCallback({this, [this, page] { shortcutBtnCallback(page); }});
        hud.addButtonToSelf(button);
        buttons_.emplace_back(button);
    }

    onPageChanged(ground.getCurPage());
    return true;
}

void MineShortcuts::onPageChanged(int page) {
    for (const auto& button : buttons_) button->setVisible(false);
    const int count = static_cast<int>(buttons_.size());
    if (count == 0) return;

    leftCount_ = page;
    rightCount_ = count - page - 1;

    const Size size = buttons_.front()->getContentSize();
    const float step = size.height + kGap;
    const float inset = size.width / 2 + kGap;
    const auto bottomOf = [step](Stretch stretch, int buttons) {
        return (stretch.height - static_cast<int>(std::trunc(buttons * step))) / 2 + stretch.bottom;
    };

    const int leftBottom = bottomOf(kLeftStretch, leftCount_);
    for (int k = 0; k < leftCount_; ++k) {
        MineShortcutButton& button = *buttons_[k];
        button.reflashBackAndCenterBtn(k);
        button.setFlipX(false);
        button.setPosition(inset, leftBottom + k * step);
        button.setVisible(true);
    }

    const int rightBottom = bottomOf(kRightStretch, rightCount_);
    for (int d = 0; d < rightCount_; ++d) {
        MineShortcutButton& button = *buttons_[page + 1 + d];
        button.reflashBackAndCenterBtn(page + 1 + d);
        button.setFlipX(true);
        button.setPosition(UIHelper::getVisibleWidth() - inset, rightBottom + d * step);
        button.setVisible(true);
    }
}

void MineShortcuts::shortcutBtnCallback(int page) {
    if (!ground_ || ground_->getIsMoving()) return;

    ground_->scrollToPage(page);
    UnitInfoPopup::forceHide();
    ButtonInfoPopup::forceHide();
}

}  // namespace vh
