/*
 * Builds the common base of the developer's battle dialogs. Its init keeps the controller and the
 * prepare screen and hides the resource bar; derived dialogs call it first, then place their boxes
 * and buttons on the root widget by bottom-left corner. What was typed comes back through
 * numberIn. On finishing, the prepare screen is restored before the base dialog finishes itself.
 */
#include "game/battle_ui/setup/setup_dialog.h"

#include <algorithm>
#include <cstdlib>
#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/fight/controllers/war_controller.h"
#include "game/hud/resources_bar.h"
#include "ui/layout/ui_helper.h"
#include "ui/style.h"
#include "ui/widgets/rect_text_button.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kMaxCharacters = 24;
constexpr float kBoxFont = 20;

}  // namespace

// Both arguments are kept as plain pointers, so the controller and the screen must outlive the
// dialog.
bool SetupDialog::init(WarController& controller, PrepareUI& screen) {
    controller_ = &controller;
    screen_ = &screen;
    if (!MyCampDialog::init()) return false;

    if (getResourceBar()) getResourceBar()->setVisible(false);
    return true;
}

std::string SetupDialog::getTitleText() const {
    return tr("layout_save_title");
}

WidgetLayout* SetupDialog::createRootWidget() {
    return loadLayout(json_ui_league_army_dialog);
}

EditBox* SetupDialog::addBox(Vec2 place, Size size) {
    NineSlice* frame = UIHelper::createBoard(image_ui_dark_area.name, {15, 8, 1, 1}, size);
    auto* box = create<EditBox>(size, frame);
    box->setFont(ccFontName, kBoxFont);
    box->setFontColor(ccClorWhiteGray);
    box->setMaxLength(kMaxCharacters);
    box->setDelegate(this);
    box->setAnchorPoint(Anchor::kBottomLeft);
    box->setPosition(place);
    getRootWidget()->addChild(box);
    addInput(box);
    return box;
}

RectTextButton* SetupDialog::addCaptioned(const std::string& caption, Vec2 place, Handler handler,
                                          Size size) {
    RectTextButton* button = RectTextButton::create(caption, image_ui_button_biger_longboard);
    button->setCallback(std::move(handler));
    addButton(getRootWidget(), button);

    // The board's own size is larger than the developer's layout allows.
    const Size board = button->getContentSize();
    // One factor for both axes keeps the board's proportions: a board of 250 by 80 asked into 100
    // by 50 gives 0.4 and 0.625, takes 0.4 and is drawn 100 by 32.
    button->setScale(std::min(size.width / board.width, size.height / board.height));
    button->setAnchorPoint(Anchor::kBottomLeft);
    button->setPosition(place);
    return button;
}

int SetupDialog::numberIn(const EditBox* box) {
    // Leading digits count, so "12ab" gives 12, and a typed 0 looks the same as an empty box.
    return box ? std::atoi(box->getText().c_str()) : 0;
}

void SetupDialog::toFinish() {
    if (screen_) {
        screen_->toNormal();
        screen_->toFadeIn_save();
    }
    MyCampDialog::toFinish();
}

}  // namespace vh
