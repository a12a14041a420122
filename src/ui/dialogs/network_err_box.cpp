/*
 * Builds the box that reports a failure and offers mail and two web pages as ways to reach
 * support. The init method fills the rectangles of the net_error_dialog layout and gives each
 * contact picture its handler. Those handlers capture nothing, so they hold no pointer to the box.
 * A retry question is not built here but passed on to MyMessageBox, which is why it comes back as
 * the base type.
 */
#include "ui/dialogs/network_err_box.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/app_config.h"
#include "engine/sprites/sprite.h"
#include "platform/java/android_helper.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/widgets/scale_button.h"

namespace vh {
namespace {

void openFeedbackMail() {
    AndroidHelper::feedback();
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
}

// The address is looked up at the tap, not when the box is built.
void openContactPage(std::string_view setting) {
    AndroidHelper::openURL(appConfig().getValue(setting));
}

}  // namespace

NetworkErrBox* NetworkErrBox::showMessage(const std::string& title, const std::string& content,
                                          BoxCallback callback, TextAlignment alignment) {
    return open<NetworkErrBox>(title, content, std::move(callback), alignment);
}

MessageBoxBase* NetworkErrBox::showRetryMessage(const std::string& title,
                                                const std::string& content, BoxCallback callback,
                                                TextAlignment alignment) {
    return MyMessageBox::showConfirm(title, content, std::move(callback), alignment);
}

WidgetLayout* NetworkErrBox::createRootWidget() {
    return loadLayout("net_error_dialog");
}

bool NetworkErrBox::init(const std::string& title, const std::string& content, BoxCallback callback,
                         TextAlignment alignment) {
    if (!MessageBoxBase::init(title, content, std::move(callback))) return false;

    addLabel("titile", title, 40);
    addText("text", content, 20, alignment);
    // This rectangle may be absent from the layout, so it is searched for and checked.
    if (WidgetLayout* panel = findWidget("buttonPanel")) panel->setVisible(false);

    UIHelper::setBackground(widget("feedbackBg"), image_ui_setting_bg, {15, 15, 1, 1});
    addText("contact_label", tr("contact_us2"), 20);
    addContactButton("email", &openFeedbackMail);
    addContactButton("facebook", [] { openContactPage("contact.facebook"); });
    addContactButton("twitter", [] { openContactPage("contact.twitter"); });
    return true;
}

// One name picks both the rectangle and the picture: "email" goes to the rectangle "email" with
// image/spIcon/email.png, so the two must be named alike.
void NetworkErrBox::addContactButton(const std::string& name, Handler handler) {
    auto* picture = engine::create<engine::Sprite>("image/spIcon/" + name + ".png");
    addButton(name, ScaleButton::create(picture), std::move(handler));
}

}  // namespace vh
