#include "game/camp/hud/camp_shortcuts.h"

#include "assets/catalogue/catalogue.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/hud/camp_notices.h"
#include "game/hud/unit_info_popup.h"
#include "ui/widgets/button_info_popup.h"

namespace vh {

using namespace engine;

namespace {

const ImageData* const sPageImages[] = {
    &image_ui_campbutton_info,  &image_campinfo_barracks, &image_campinfo_pumpkin,
    &image_campinfo_blacksmith, &image_campinfo_hero,     &image_beer,
    &image_campinfo_formation,
};

constexpr float kPictureWidth = 60;
constexpr float kGap = 5;

/// The stretch of the screen's edge in which a column is centred.
struct Stretch {
    int bottom;
    int height;
};
constexpr Stretch kLeftStretch{134, 246};
constexpr Stretch kRightStretch{270, 360};

}  // namespace

CampShortcutButton* CampShortcutButton::createWithPage(int page) {
    return engine::create<CampShortcutButton>(page);
}

const ImageData& CampShortcutButton::getPageImage(int page) {
    return *sPageImages[page];
}

bool CampShortcutButton::init(int page) {
    if (!RectNotifyButton::init(getPageImage(page), image_ui_shortcut_bg)) return false;
    page_ = page;

    Node* picture = getCenterImage();
    picture->setScale(kPictureWidth / picture->getWidth());
    UIHelper::moveNode(picture, Vec2(9, page == CampPage::kLeague ? 0 : 5));
    return true;
}

void CampShortcutButton::setFlipX(bool flip) {
    for (Node* node : {static_cast<Node*>(this), getCenterImage(), getChildByTag(kNotifyTag)}) {
        node->setRotationY(flip ? 180 : 0);
    }
}

void CampShortcutButton::setVisible(bool visible) {
    RectNotifyButton::setVisible(visible);
    setEnabled(visible);
}

CampShortcuts* CampShortcuts::create(MyWidgetLayer& hud, CampGround& ground) {
    return engine::create<CampShortcuts>(hud, ground);
}

bool CampShortcuts::init(MyWidgetLayer& hud, CampGround& ground) {
    ground_ = &ground;

    for (int page = CampPage::kEdge; page <= CampPage::kDefence; ++page) {
        CampShortcutButton* button = CampShortcutButton::createWithPage(page);
        button->setCallback({this, [this, page] { shortcutBtnCallback(page); }});
        hud.addButtonToSelf(button);
        buttons_.emplace_back(button);
    }

    onPageChanged(ground.getCurPage());
    return true;
}

void CampShortcuts::onPageChanged(int page) {
    for (const auto& button : buttons_) button->setVisible(false);
    if (page == CampPage::kDefence) return;

    // From the camp's edge the barracks are in sight already.
    const int nextPage = std::max<int>(page, CampPage::kBarracks) + 1;
    showColumn(Side::Left, CampPage::kBarracks, page - 1);
    showColumn(Side::Right, nextPage, CampPage::kDefence);
}

void CampShortcuts::showColumn(Side side, int firstPage, int lastPage) {
    std::vector<CampShortcutButton*> column;
    for (int page = firstPage; page <= lastPage; ++page) {
        if (camp_notice::onPage(page)) column.push_back(buttons_[page]);
    }

    const Size size = buttons_.front()->getContentSize();
    const float step = size.height + kGap;
    const float inset = size.width / 2 + kGap;
    const Stretch stretch = side == Side::Left ? kLeftStretch : kRightStretch;
    const int spare = stretch.height - static_cast<int>(column.size() * step);

    Vec2 position(side == Side::Left ? inset : UIHelper::getVisibleWidth() - inset,
                  stretch.bottom + spare / 2);
    for (CampShortcutButton* button : column) {
        button->setPosition(position);
        button->setFlipX(side == Side::Right);
        button->showNotify(true);
        button->setVisible(true);
        position.y += step;
    }
}

void CampShortcuts::shortcutBtnCallback(int page) {
    if (!ground_ || ground_->getIsMoving()) return;

    ground_->scrollToPage(page);
    UnitInfoPopup::forceHide();
    ButtonInfoPopup::forceHide();
}

}  // namespace vh
