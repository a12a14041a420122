/*
 * Runs a text field made of two parts in one place: a label that shows the text at rest, and an
 * edit box that is visible only while the player types. A touch on the field brings up the box and
 * is handed on to it; the end of editing copies the text to the label and swaps them back. The
 * buttons store the text in the shared result, and OK then calls back.
 */
#include "game/hud/request_union_solider_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "engine/text/ttf_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kFontSize = 20;

}  // namespace

RequestUnionSoliderDialog* RequestUnionSoliderDialog::create(Result result,
                                                             const std::string& initialText) {
    return engine::create<RequestUnionSoliderDialog>(std::move(result), initialText);
}

bool RequestUnionSoliderDialog::init(Result result, const std::string& initialText) {
    if (!MyCampDialog::init()) return false;

    result_ = std::move(result);
    // Leaves OK and Cancel as the buttons to go by, and both store the text.
    getCloseBtn()->setVisible(false);
    addTextButton("ok", tr("ok"), {this, &RequestUnionSoliderDialog::bnOkCallBack});
    addTextButton("cancel", tr("cancel"), {this, &RequestUnionSoliderDialog::bnCancelCallBack});
    addTextField(initialText);
    return true;
}

WidgetLayout* RequestUnionSoliderDialog::createRootWidget() {
    return loadLayout(json_ui_union_request_solider);
}

std::string RequestUnionSoliderDialog::getTitleText() const {
    return tr("ask_reinforce");
}

std::string RequestUnionSoliderDialog::getPlaceHolderText() const {
    return tr("ask_reinforce_placeholder");
}

// Runs from `init` and not from a constructor, so a subclass's `getMaxLength` and
// `getPlaceHolderText` are the ones used.
void RequestUnionSoliderDialog::addTextField(const std::string& initialText) {
    UIHelper::setBackground(widget("text"), image_ui_input_bg, {15, 8, 1, 1});

    editBox_ = place("text", engine::create<EditBox>(widget("text")->getContentSize()));
    editBox_->setFont(ccFontName, kFontSize);
    editBox_->setFontColor(ccClorWhite);
    editBox_->setPlaceHolderColor(ccClorWhite);
    editBox_->setMaxLength(getMaxLength());
    editBox_->setReturnType(ReturnType::Done);
    editBox_->setText(initialText);
    if (initialText.empty()) editBox_->setPlaceHolder(getPlaceHolderText());
    editBox_->setDelegate(this);

    // Makes the same choice between text and placeholder as the box, since it stands in for it
    // until the first touch.
    label_ = addText("text", initialText.empty() ? getPlaceHolderText() : initialText, kFontSize);
    showEditBox(false);
}

void RequestUnionSoliderDialog::showEditBox(bool shown) {
    editBox_->setVisible(shown);
    label_->setVisible(!shown);
}

bool RequestUnionSoliderDialog::onTouchBegan(const Touch& touch) {
    // The base's answer is what is returned; the field's share in the touch does not change it.
    const bool taken = MyCampDialog::onTouchBegan(touch);
    if (acceptsTouches() && hitTest(touch.getLocation())) {
        // Made visible before it gets the touch that starts the typing.
        showEditBox(true);
        editBox_->onTouchBegan(touch);
    }
    return taken;
}

void RequestUnionSoliderDialog::onTouchEnded(const Touch& touch) {
    MyCampDialog::onTouchEnded(touch);
    // Goes by where the finger lifts: off the field, the box does not hear of the end.
    if (acceptsTouches() && hitTest(touch.getLocation())) editBox_->onTouchEnded(touch);
}

void RequestUnionSoliderDialog::editBoxEditingDidEnd(EditBox*) {
    // An emptied field shows the placeholder again, where the bare text would leave the label
    // blank.
    label_->setString(getText().empty() ? editBox_->getPlaceHolder() : getText());
    showEditBox(false);
}

void RequestUnionSoliderDialog::storeText() {
    if (result_) *result_ = getText();
}

void RequestUnionSoliderDialog::bnOkCallBack() {
    // Must come before the callback, which may read the result: `ReinforceRequest` sends its
    // message from there.
    storeText();
    callback_(BoxResult::Ok);
    toFadeOut();
}

void RequestUnionSoliderDialog::bnCancelCallBack() {
    storeText();
    toFadeOut();
}

}  // namespace vh
