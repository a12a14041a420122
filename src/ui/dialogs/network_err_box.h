#pragma once

#include "ui/dialogs/message_box_base.h"

namespace vh {

/// Reports a failure, with the ways to reach support. The two pages are the settings
/// "contact.facebook" and "contact.twitter".
class NetworkErrBox : public MessageBoxBase {
public:
    static NetworkErrBox* showMessage(const std::string& title, const std::string& content,
                                      BoxCallback callback = {},
                                      TextAlignment alignment = TextAlignment::Center);
    /// The standard question, where OK means to try again.
    static MessageBoxBase* showRetryMessage(const std::string& title, const std::string& content,
                                            BoxCallback callback,
                                            TextAlignment alignment = TextAlignment::Center);

    bool init(const std::string& title, const std::string& content, BoxCallback callback,
              TextAlignment alignment);

protected:
    WidgetLayout* createRootWidget() override;

private:
    void addContactButton(const std::string& name, Handler handler);
};

}  // namespace vh
