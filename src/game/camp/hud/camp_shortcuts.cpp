/*
 * Keeps one shortcut button for each camp page and shows those whose page has a notice. The
 * buttons are made once and belong to the HUD's layout; each page change hides them all and then
 * lines up the due ones, pages to the left on the left side and pages to the right on the right.
 * Notices are read only at that moment, so a new one appears with the next call of onPageChanged.
 */
#include "game/camp/hud/camp_shortcuts.h"

#include "assets/catalogue/catalogue.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/hud/camp_notices.h"

namespace vh {

using namespace engine;

namespace {

// In the order of CampPage::Index. getPageImage does not check its index, so a new page needs a
// picture here.
const ImageData* const sPageImages[] = {
    &image_ui_campbutton_info,  &image_campinfo_barracks, &image_campinfo_pumpkin,
    &image_campinfo_blacksmith, &image_campinfo_hero,     &image_beer,
    &image_campinfo_formation,
};

}  // namespace

CampShortcutButton* CampShortcutButton::createWithPage(int page) {
    return engine::create<CampShortcutButton>(page);
}

const ImageData& CampShortcutButton::getPageImage(int page) {
    return *sPageImages[page];
}

bool CampShortcutButton::init(int page) {
    if (!ShortcutButton::init(getPageImage(page), image_ui_shortcut_bg, page)) return false;
    placeCenterImage();
    return true;
}

CampShortcuts* CampShortcuts::create(MyWidgetLayer& hud, CampGround& ground) {
    return engine::create<CampShortcuts>(hud, ground);
}

bool CampShortcuts::init(MyWidgetLayer& hud, CampGround& ground) {
    ground_ = &ground;

    // Starts at 0 and leaves no page out, because showColumn uses the page number as the index
    // into buttons_.
    for (int page = CampPage::kEdge; page <= CampPage::kDefence; ++page) {
        CampShortcutButton* button = CampShortcutButton::createWithPage(page);
        button->setCallback({this, [this, page] { followShortcut(ground_.get(), page); }});
        hud.addButtonToSelf(button);
        buttons_.emplace_back(button);
    }

    onPageChanged(ground.getCurPage());
    return true;
}

void CampShortcuts::onPageChanged(int page) {
    for (const auto& button : buttons_) button->setVisible(false);
    // On the last page no shortcuts show at all, not even to the left.
    if (page == CampPage::kDefence) return;

    // From the camp's edge the barracks are in sight already.
    const int nextPage = std::max<int>(page, CampPage::kBarracks) + 1;
    // From page 3 the left column covers pages 1 and 2 and the right one 4 to 6. From page 0 the
    // left range is empty and the right one starts at 2, just as from page 1.
    showColumn(ShortcutButton::Side::Left, CampPage::kBarracks, page - 1);
    showColumn(ShortcutButton::Side::Right, nextPage, CampPage::kDefence);
}

void CampShortcuts::showColumn(ShortcutButton::Side side, int firstPage, int lastPage) {
    std::vector<ShortcutButton*> column;
    for (int page = firstPage; page <= lastPage; ++page) {
        if (camp_notice::onPage(page)) column.push_back(buttons_[page]);
    }
    standShortcuts(column, side);
    for (ShortcutButton* button : column) button->showNotify(true);
}

}  // namespace vh
