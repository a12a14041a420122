/*
 * Builds three boxes for long texts: an announcement, an activity with its period, and the offer
 * of an update. Each showMessage passes its arguments to open, each createRootWidget names the
 * layout, and each init runs the base init first and then fills that layout's rectangles. All
 * three share addScrollingContent, so their layouts must have a "content" rectangle. They differ
 * in the title style and in what stands beside the text.
 */
#include "ui/dialogs/notice_boxes.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/nine_slice.h"
#include "ui/lists/scroll_label.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kTextSize = 24;

// The label gets exactly the size of the "content" rectangle, and longer text scrolls up and down
// inside it. Its input layer has to join the box's group as well, since adding the label as a
// child only makes it part of the picture. The label is returned so that a caller can still shift
// it.
ScrollLabel* addScrollingContent(MessageBoxBase& box, const std::string& text) {
    WidgetLayout* area = box.widget("content");
    ScrollLabel* label = ScrollLabel::create(area->getContentSize(), ScrollDirection::Vertical,
                                             kTextSize, TextAlignment::Left);

    label->setString(text);
    area->addChild(label);
    box.getInputLayerGroup()->addInputLayer(label->getInputLayer());
    return label;
}

}  // namespace

// ServerMessageBox

ServerMessageBox* ServerMessageBox::showMessage(const std::string& title,
                                                const std::string& content, BoxCallback callback) {
    return open<ServerMessageBox>(title, content, std::move(callback));
}

WidgetLayout* ServerMessageBox::createRootWidget() {
    return loadLayout("server_message_dialog");
}

bool ServerMessageBox::init(const std::string& title, const std::string& content,
                            BoxCallback callback) {
    if (!MessageBoxBase::init(title, content, std::move(callback))) return false;

    // Only the rectangle is named here: the title text was given to the base init, which therefore
    // has to run first.
    addIconTitle("title");
    addScrollingContent(*this, content);
    addOkButton();
    return true;
}

// ActivityMessageBox

ActivityMessageBox* ActivityMessageBox::showMessage(const std::string& title,
                                                    const std::string& content,
                                                    const Period& period, BoxCallback callback) {
    return open<ActivityMessageBox>(title, content, period, std::move(callback));
}

WidgetLayout* ActivityMessageBox::createRootWidget() {
    return loadLayout("activity_message_dialog");
}

bool ActivityMessageBox::init(const std::string& title, const std::string& content,
                              const Period& period, BoxCallback callback) {
    if (!MessageBoxBase::init(title, content, std::move(callback))) return false;

    addText("title", title, 28);
    addScrollingContent(*this, content);

    // Each line's rectangle and pattern go by the same name.
    const auto addLine = [this](const char* name, const std::string& value, TextAlignment side) {
        // For "start_time" this takes the translated pattern of that name, fills in period.start
        // and puts the result on the rectangle "start_time".
        addText(name, HString::format(tr(name), value), kTextSize, side);
    };
    addLine("start_time", period.start, TextAlignment::Left);
    addLine("end_time", period.end, TextAlignment::Right);
    addLine("time_zone", "Unknown", TextAlignment::Left);
    return true;
}

// UpdateMessageBox

UpdateMessageBox* UpdateMessageBox::showMessage(const std::string& title,
                                                const std::string& content, BoxCallback callback,
                                                bool forced) {
    return open<UpdateMessageBox>(title, content, std::move(callback), forced);
}

WidgetLayout* UpdateMessageBox::createRootWidget() {
    return loadLayout("version_update_dialog");
}

bool UpdateMessageBox::init(const std::string& title, const std::string& content,
                            BoxCallback callback, bool forced) {
    if (!MessageBoxBase::init(title, content, std::move(callback))) return false;

    addIconTitle("title");
    // The shift comes after the label has been made to the size of the rectangle, so it moves the
    // whole scrolling area 10 to the right without making it narrower.
    UIHelper::moveNode(addScrollingContent(*this, content), {10, 0});

    UIHelper::setBackground(widget("bottom"), image_ui_boardnew, {10, 10, 1, 1});
    // Registered as the box's OK button, which the button for later is not.
    setButtonOk(addChoice("ok", "update_now", {this, &MessageBoxBase::bnOkCallBack}));
    if (!forced)
        addChoice("updata_later", "update_later", {this, &MessageBoxBase::bnCancelCallBack});
    return true;
}

// The rectangle and the string have separate names because they can differ, as "ok" and
// "update_now" do. The board takes the size of the rectangle, so the layout alone decides how
// large the button is.
MenuItem* UpdateMessageBox::addChoice(std::string_view where, std::string_view key,
                                      Handler handler) {
    NineSlice* board =
        UIHelper::createBoard("ui_button_54_54", {27, 36, 1, 1}, widget(where)->getContentSize());
    return addButton(where, RectTextButton::create(tr(key), board, kTextSize), std::move(handler));
}

}  // namespace vh
