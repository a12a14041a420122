/*
 * Builds the tags at the screen's edges that lead from one mine page to another. A button is made
 * up front for each page, the current one included; a page change then only hides, refreshes and
 * places them. Images are chosen from the mine records at each refresh, so a tag shows the owner
 * and kind as they were at the last page change.
 */
#include "game/camp/mine/mine_shortcuts.h"

#include "assets/catalogue/catalogue.h"
#include "assets/records/resoure_manage.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/model/mine_data_manage.h"

namespace vh {

using namespace engine;

namespace {

// Ordered by main type, which counts from 1: type 1 takes the first name and type 6 the last.
constexpr const char* kKindImages[] = {"ui_mine_dogfood",  "ui_mine_silver", "ui_mine_crystal",
                                       "ui_mine_frogment", "ui_mine_pot",    "ui_mine_zeus"};

const ImageData& backImageOf(int page) {
    const ImageData* blue = MineDataManage::sharedManager()->isMySelfOwnMine(page)
                                ? ResoureManage::sharedManager()->findImage("ui_shortcut_bgblue")
                                : nullptr;
    // Also the way out when the blue image cannot be found by name, so a tag always has a back.
    return blue ? *blue : image_ui_shortcut_bg;
}

}  // namespace

// MineShortcutButton

MineShortcutButton* MineShortcutButton::createWithPage(int page) {
    return engine::create<MineShortcutButton>(page);
}

const ImageData* MineShortcutButton::getPageImage(int page) {
    const int kind = MineDataManage::sharedManager()->getMineMainType(page);
    // Types 1 to 6 pass; 0 or 7 would index outside the table and gives null instead.
    if (kind < 1 || kind > std::ssize(kKindImages)) return nullptr;
    return ResoureManage::sharedManager()->findImage(kKindImages[kind - 1]);
}

bool MineShortcutButton::init(int page) {
    const ImageData& back = backImageOf(page);
    const ImageData* picture = getPageImage(page);
    // The base needs some centre image by reference, so the back stands in for a missing picture
    // and is taken off again just below.
    if (!ShortcutButton::init(picture ? *picture : back, back, page)) return false;

    if (!picture) setCenterImage(nullptr);
    placeCenterImage();
    return true;
}

void MineShortcutButton::reflashBackAndCenterBtn(int page) {
    page_ = page;
    setBackImage(&backImageOf(page));
    setCenterImage(getPageImage(page));
    placeCenterImage();
}

// MineShortcuts

MineShortcuts* MineShortcuts::create(MyWidgetLayer& hud, CampGround& ground, int count) {
    return engine::create<MineShortcuts>(hud, ground, count);
}

bool MineShortcuts::init(MyWidgetLayer& hud, CampGround& ground, int count) {
    ground_ = &ground;
    for (int page = 0; page < count; ++page) {
        MineShortcutButton* button = MineShortcutButton::createWithPage(page);
        // The page is captured by value, so each button keeps its own number after the loop has
        // moved on.
        button->setCallback({this, [this, page] { followShortcut(ground_.get(), page); }});
        hud.addButtonToSelf(button);
        buttons_.emplace_back(button);
    }

    onPageChanged(ground.getCurPage());
    return true;
}

void MineShortcuts::onPageChanged(int page) {
    // The loop below skips the current page's button, which would otherwise stay visible from the
    // page before.
    for (const auto& button : buttons_) button->setVisible(false);
    const int count = static_cast<int>(buttons_.size());
    std::vector<ShortcutButton*> left;
    std::vector<ShortcutButton*> right;
    // With four buttons and page 1 shown, page 0 goes to the left and pages 2 and 3 to the right,
    // in rising order.
    for (int other = 0; other < count; ++other) {
        if (other == page) continue;
        MineShortcutButton* button = buttons_[other];
        button->reflashBackAndCenterBtn(other);
        (other < page ? left : right).push_back(button);
    }
    standShortcuts(left, ShortcutButton::Side::Left);
    standShortcuts(right, ShortcutButton::Side::Right);
}

}  // namespace vh
