/*
 * Builds a bench with a close button in the top right corner and a column of buttons at the left,
 * each of which opens one box. The scene only holds the layer, and the layer does the rest. The
 * close button replaces the whole scene with a new TestScene, so nothing is kept between two
 * visits.
 */
#include "app/developer/test_auto_ui_scene.h"

#include "app/developer/test_auto_boxes.h"
#include "app/developer/test_scene.h"
#include "assets/catalogue/catalogue.h"
#include "engine/scene/director.h"
#include "engine/services/user_defaults.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/menu_item.h"
#include "game/map/scene/rate_view.h"
#include "ui/layout/ui_helper.h"
#include "ui/widgets/rect_text_button.h"

namespace vh {

using namespace engine;

bool TestAutoUIScene::init() {
    if (!MyScene::init()) return false;

    if (auto* layer = create<TestAutoLayer>()) addChild(layer);
    return true;
}

bool TestAutoLayer::init() {
    if (!MyWidgetLayer::init()) return false;

    const Size window = Director::get().getWinSize();
    auto* close =
        create<MenuItemImage>("image/CloseNormal.png", "image/unit_mask_magicfireball.png",
                              Handler(this, &TestAutoLayer::closeCallBack));
    close->setScale(3);
    // In the corner as it is drawn, three times its size, whole.
    const Size drawn = close->getBoundingBox().size;
    // Measured after setScale(), since the bounding box includes the scale: a picture 40 wide is
    // drawn 120 wide, and its centre goes 60 left of the window's edge.
    close->setPosition(window.width - drawn.width / 2, window.height - drawn.height / 2);
    auto* menu = create<Menu>();
    menu->setPosition(0, 0);
    menu->addChild(close);
    addChild(menu);

    initTestButton();
    return true;
}

void TestAutoLayer::initTestButton() {
    struct Placed {
        Vec2 at;
        void (TestAutoLayer::*callback)();
        const char* caption;
    };
    const Placed buttons[] = {
        {{10, 500}, &TestAutoLayer::testDialogCallBack, "Test auto dialog"},
        {{10, 400}, &TestAutoLayer::testMessageBoxCallBack, "test message box"},
        {{10, 300}, &TestAutoLayer::testSoliderUpdateMessageBoxCallBack, "test solider update"},
    };

    for (const Placed& placed : buttons) {
        auto* board =
            UIHelper::createBoard(image_ui_button_biger_longboard.name, {75, 41, 1, 1}, {219, 91});
        auto* button = RectTextButton::createPlain(placed.caption, board, 20);
        button->setCallback({this, placed.callback});
        // With this anchor the table's positions are lower left corners: boards 91 high in steps
        // of 100 leave 9 between them.
        button->setAnchorPoint({0, 0});
        button->setPosition(placed.at);
        addButtonToSelf(button);
    }
}

void TestAutoLayer::closeCallBack() {
    Director::get().replaceScene(create<TestScene>());
}

// Opens the rating view, not a builder dialog. The flag is stored right after the call and does
// not depend on the player's answer.
void TestAutoLayer::testDialogCallBack() {
    RateView::showMessage("something", "nothing", this);
    UserDefaults::instance().setBool("isRated", true);
}

void TestAutoLayer::testMessageBoxCallBack() {
    TestAutoMessageBox::showMessage();
}

void TestAutoLayer::testSoliderUpdateMessageBoxCallBack() {
    SoliderUpdateInfoMessageBox::showMessage();
}

}  // namespace vh
