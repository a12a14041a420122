/*
 * Declares a message box that swaps the base's layout for one with a scrolling text, opened
 * through showMessage.
 */
#pragma once

#include <string>

#include "ui/dialogs/message_box_base.h"

namespace engine {
class TtfLabel;
}

namespace vh {

class ScrollLabel;

/// A mail's text whole, with its title, in a window that scrolls.
class MailContentMessageBox : public MessageBoxBase {
public:
    static MailContentMessageBox* showMessage(const std::string& content,
                                              const std::string& title = {},
                                              BoxCallback callback = {});

    bool init(const std::string& content, const std::string& title, BoxCallback callback);

private:
    // The layout has to hold widgets named "titile" and "text", spelled just so, because init
    // looks them up by name.
    WidgetLayout* createRootWidget() override { return loadLayout("mail_content_box"); }
    void resizeContent();

    RefPtr<engine::TtfLabel> titleLabel_;
    RefPtr<ScrollLabel> text_;
};

}  // namespace vh
