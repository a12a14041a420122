/*
 * Asks for a name in an edit box and hands it to the callback given to init. The board is the
 * delegate of its own edit box, so the return key leads to editBoxReturn, which either warns or
 * reports the name and closes.
 */
#include "game/battle_ui/formations/layout_name_board.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/nine_slice.h"
#include "ui/notices/toast.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kMaxNameLength = 12;

}  // namespace

bool LayoutNameBoard::init(const Texts& texts, const std::string& name, NameCallback onNamed) {
    if (!CloseButtonDialog::init()) return false;

    // Kept because the warning for an empty name is looked up later. Only the pointers are copied,
    // so the keys must outlive the board, as string literals do.
    texts_ = texts;
    onNamed_ = std::move(onNamed);
    addLabel("title", tr(texts.title), 40);
    addText("msg", tr("naming_convention"), 15);

    const Size size = widget("inputEdit")->getContentSize();
    NineSlice* frame = UIHelper::createBoard(image_ui_boarddown.name, {10, 10, 1, 1}, size);
    editBox_ = place("inputEdit", create<EditBox>(size, frame));
    editBox_->setFont(ccFontName, 24);
    editBox_->setFontColor(ccClorWhiteGray);
    editBox_->setPlaceHolder(tr(texts.placeholder));
    editBox_->setMaxLength(kMaxNameLength);
    editBox_->setReturnType(ReturnType::Done);
    editBox_->setText(name);
    editBox_->setDelegate(this);
    addInput(editBox_);
    return true;
}

WidgetLayout* LayoutNameBoard::createRootWidget() {
    return loadLayout(json_ui_create_hero_dialogs);
}

void LayoutNameBoard::setContentBackground() {
    setContentBg(UIHelper::setUIBoardBackground4090(getRootWidget()));
}

void LayoutNameBoard::toNormal() {
    CloseButtonDialog::toNormal();
    // The keyboard opens without a tap, once the base class has done its own part.
    editBox_->openKeyboard();
}

void LayoutNameBoard::editBoxReturn(EditBox* box) {
    // An empty name keeps the board open for another try, and the callback is not called.
    if (box->getText().empty()) return Toast::showWarning(tr(texts_.emptyName));

    onNamed_(box->getText());
    toFadeOut();
}

}  // namespace vh
