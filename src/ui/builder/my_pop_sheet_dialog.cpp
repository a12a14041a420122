/*
 * Shows a board that is as high as its options need, with one button for each. `init` sizes the
 * board first, because the heading is placed from its height, and then adds the buttons. A tap
 * starts the fade and reports the button's tag, which is the option's index, while the result of
 * the box itself arrives through the callback given to the base.
 */
#include "ui/builder/my_pop_sheet_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kWidth = 400;
constexpr float kFrameHeight = 120;
constexpr float kTitleDrop = 45;
constexpr float kTitleSize = 50;
constexpr float kCloseInset = 51;

constexpr Size kOptionSize{250, 75};
constexpr float kOptionFontSize = 24;
constexpr float kFirstOptionY = 80;
constexpr float kOptionPitch = 100;

}  // namespace

MyPopSheetDialog* MyPopSheetDialog::showDialog(const std::string& title,
                                               const std::vector<Option>& options,
                                               ChoiceCallback callback) {
    return open<MyPopSheetDialog>(title, options, std::move(callback));
}

bool MyPopSheetDialog::init(const std::string& title, const std::vector<Option>& options,
                            ChoiceCallback callback) {
    onChoice_ = callback;
    // The base reports only a result, so the lambda, which carries its own copy of the callback,
    // adds `kNoOption`.
    const auto onClosed = [callback](BoxResult result) { callback(result, kNoOption); };
    if (!AutoBaseMessageBox::init(BoxCallback::unbound(onClosed))) return false;

    const int count = static_cast<int>(options.size());
    // Three options give 3 * 100 + 120 = 420.
    resize({kWidth, count * kOptionPitch + kFrameHeight});

    MyLabel* heading = MyLabel::create(title, kTitleSize);
    // That is 400 - 4 * 45 = 220, so the centred heading ends at 310, short of the close button at
    // 349.
    heading->setMaxWidth(kWidth - 4 * kTitleDrop);
    heading->setPosition(kWidth / 2, getHeight() - kTitleDrop);
    member("dialog_bg")->addChild(heading);

    for (int index = 0; index < count; ++index) addOption(options[index], index);
    return true;
}

WidgetLayout* MyPopSheetDialog::createRootWidget() {
    return loadDocument("wg_dialog_bg");
}

void MyPopSheetDialog::resize(Size size) {
    Node* board = member("dialog_bg");
    board->setContentSize(size);
    // The board's parent and the dialog take the same size, so the three stay aligned.
    if (board->getParent()) board->getParent()->setContentSize(size);

    setContentSize(size);
    centerOnScreen();
    member("closeBtn")->setPosition(size.width - kCloseInset, size.height - kTitleDrop);
}

void MyPopSheetDialog::addOption(const Option& option, int index) {
    Node* board =
        UIHelper::createBoard(image_ui_button_biger_longboard.name, {32, 22, 1, 1}, kOptionSize);
    RectTextButton* button = option.plain
                                 ? RectTextButton::createPlain(option.text, board, kOptionFontSize)
                                 : RectTextButton::create(option.text, board, kOptionFontSize);
    button->setCallback({this, &MyPopSheetDialog::btnCallback});
    // Counted from the bottom: index 0 lies at 80, index 2 at 280.
    button->setPosition(kWidth / 2, kFirstOptionY + index * kOptionPitch);

    // The last argument is the tag that `btnCallback` reads back as the choice.
    member("dialog_bg")->addChild(button, 0, index);
    getMyMenuItemGroup()->addMenuItem(button);
}

void MyPopSheetDialog::btnCallback(Node* sender) {
    toFadeOut();
    onChoice_(BoxResult::Ok, sender->getTag());
}

}  // namespace vh
