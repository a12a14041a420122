/*
 * Fills the standard notice boxes and a variant with worded buttons. The static functions differ
 * mainly in the flags that they hand to `init` through `open`. `MyMessageBox::init` places the
 * title, the OK button, an optional extra text and the content. `KakaoPopMessageBox::init` runs it
 * first with the OK button hidden, then swaps the title if asked and puts its own buttons in.
 */
#include "ui/dialogs/my_message_box.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/nine_slice.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"

namespace vh {

using namespace engine;

// MyMessageBox

MyMessageBox* MyMessageBox::showConfirm(const std::string& title, const std::string& content,
                                        BoxCallback callback, TextAlignment alignment) {
    // The last argument shows the OK button. `showMessage` passes false, which leaves the player
    // the close button, the back key or a tap outside.
    return open<MyMessageBox>(title, content, std::move(callback), alignment, true);
}

MyMessageBox* MyMessageBox::showMessage(const std::string& title, const std::string& content,
                                        BoxCallback callback, TextAlignment alignment,
                                        const std::string& extraText) {
    return open<MyMessageBox>(title, content, std::move(callback), alignment, false, extraText);
}

// Runs inside the base class's `init`, before `title_`, `content_` and `callback_` are set, so the
// choice of layout cannot depend on them.
WidgetLayout* MyMessageBox::createRootWidget() {
    return loadLayout("confirmbox");
}

bool MyMessageBox::init(const std::string& title, const std::string& content, BoxCallback callback,
                        TextAlignment alignment, bool showOk, const std::string& extraText) {
    if (!MessageBoxBase::init(title, content, std::move(callback))) return false;

    titlePair_ = addIconTitle("titile");
    addOkButton();
    // Without OK the button is hidden but still made, so `getButtonOk` is not null after a
    // successful `init`.
    getButtonOk()->setVisible(showOk);
    if (!extraText.empty()) addExtraText(extraText);

    // The widget "text" gives the size of the area, while the label itself goes on "content". Both
    // names must be in the layout.
    const Size textSize = widget("text")->getContentSize();
    TtfLabel* label =
        MyLabel::create(content, ccFontName, 20, textSize, alignment, VerticalAlignment::Center);
    place("content", label)->setColor(ccClorWhiteGray);
    return true;
}

void MyMessageBox::addExtraText(const std::string& text) {
    WidgetLayout* panel = widget("buttonPanel");
    UIHelper::setBackground(panel, image_ui_setting_bg, {15, 15, 1, 1});

    // Gives the text the panel's full height and 20 less than its width: a panel of 300 by 80
    // leaves 280 by 80.
    addText("buttonPanel", text, 20, TextAlignment::Left)
        ->setDimensions({panel->getWidth() - 20, panel->getHeight()});
    UIHelper::moveNode(widget("text"), {0, 30});
}

// MyMessageBoxBig

MyMessageBoxBig* MyMessageBoxBig::showConfirm(const std::string& title, const std::string& content,
                                              BoxCallback callback, TextAlignment alignment) {
    return open<MyMessageBoxBig>(title, content, std::move(callback), alignment, true);
}

MyMessageBoxBig* MyMessageBoxBig::showMessage(const std::string& title, const std::string& content,
                                              BoxCallback callback, TextAlignment alignment,
                                              const std::string& extraText) {
    return open<MyMessageBoxBig>(title, content, std::move(callback), alignment, false, extraText);
}

WidgetLayout* MyMessageBoxBig::createRootWidget() {
    return loadLayout("confirmbox_big");
}

// KakaoPopMessageBox

KakaoPopMessageBox* KakaoPopMessageBox::showConfirm(bool iconTitle, const std::string& title,
                                                    const std::string& content,
                                                    BoxCallback callback, TextAlignment alignment) {
    // The last argument asks for a cancel button, unlike the flag of `MyMessageBox`, which
    // concerns OK. `showErrors` passes false and leaves the worded OK alone.
    return open<KakaoPopMessageBox>(iconTitle, title, content, std::move(callback), alignment,
                                    true);
}

KakaoPopMessageBox* KakaoPopMessageBox::showErrors(bool iconTitle, const std::string& title,
                                                   const std::string& content, BoxCallback callback,
                                                   TextAlignment alignment,
                                                   const std::string& extraText) {
    return open<KakaoPopMessageBox>(iconTitle, title, content, std::move(callback), alignment,
                                    false, extraText);
}

bool KakaoPopMessageBox::init(bool iconTitle, const std::string& title, const std::string& content,
                              BoxCallback callback, TextAlignment alignment, bool showCancel,
                              const std::string& extraText) {
    // The false hides the standard OK button, whose place the worded one takes below.
    if (!MyMessageBox::init(title, content, std::move(callback), alignment, false, extraText)) {
        return false;
    }

    if (!iconTitle) {
        // The base has already put its title with the icon here, so it must go before the plain
        // label takes the same place.
        titlePair_->removeFromParent();
        addLabel("titile", title, 40);
    }

    // The standard button stays in the layout, hidden and now disabled too. This must come before
    // `setButtonOk`, after which `getButtonOk` returns the worded button; the shift to the left
    // below relies on that.
    getButtonOk()->setEnabled(false);
    setButtonOk(addWordButton("ok", {this, &MessageBoxBase::bnOkCallBack}));

    if (showCancel) {
        // The layout is shared with the standard box, whose OK stands alone in the middle.
        UIHelper::moveNode(getButtonOk(), {-85, 0});
        addWordButton("cancel", {this, &MessageBoxBase::bnCancelCallBack});
    }
    return true;
}

// The name serves twice, as the widget that holds the button and as the key of its translated
// word, so a new button needs both.
MenuItem* KakaoPopMessageBox::addWordButton(std::string_view name, Handler handler) {
    NineSlice* board =
        UIHelper::createBoard(image_ui_button_biger_longboard.name, {75, 41, 1, 1}, {100, 60});
    return addButton(name, RectTextButton::create(tr(name), board, 24), std::move(handler));
}

}  // namespace vh
