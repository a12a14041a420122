#pragma once

#include "ui/dialogs/message_box_base.h"

namespace vh {

/// The standard question and message.
///
///     MyMessageBox::showConfirm(tr("title"), tr("question"), {this, &Dialog::onAnswered});
class MyMessageBox : public MessageBoxBase {
public:
    /// With OK and close buttons.
    static MyMessageBox* showConfirm(const std::string& title, const std::string& content,
                                     BoxCallback callback = {},
                                     TextAlignment alignment = TextAlignment::Center);
    /// With a close button only, and `extraText` in a panel in the place of OK.
    static MyMessageBox* showMessage(const std::string& title, const std::string& content,
                                     BoxCallback callback = {},
                                     TextAlignment alignment = TextAlignment::Center,
                                     const std::string& extraText = "");

    bool init(const std::string& title, const std::string& content, BoxCallback callback,
              TextAlignment alignment, bool showOk, const std::string& extraText = "");

protected:
    WidgetLayout* createRootWidget() override;

    RefPtr<engine::Node> titlePair_;

private:
    void addExtraText(const std::string& text);
};

/// The same, with room for a long text.
class MyMessageBoxBig : public MyMessageBox {
public:
    static MyMessageBoxBig* showConfirm(const std::string& title, const std::string& content,
                                        BoxCallback callback = {},
                                        TextAlignment alignment = TextAlignment::Center);
    static MyMessageBoxBig* showMessage(const std::string& title, const std::string& content,
                                        BoxCallback callback = {},
                                        TextAlignment alignment = TextAlignment::Center,
                                        const std::string& extraText = "");

protected:
    WidgetLayout* createRootWidget() override;
};

/// The standard box with worded buttons, as the Kakao edition needs them.
class KakaoPopMessageBox : public MyMessageBox {
public:
    /// With OK and Cancel.
    static KakaoPopMessageBox* showConfirm(bool iconTitle, const std::string& title,
                                           const std::string& content, BoxCallback callback = {},
                                           TextAlignment alignment = TextAlignment::Center);
    /// With OK only.
    static KakaoPopMessageBox* showErrors(bool iconTitle, const std::string& title,
                                          const std::string& content, BoxCallback callback = {},
                                          TextAlignment alignment = TextAlignment::Center,
                                          const std::string& extraText = "");

    bool init(bool iconTitle, const std::string& title, const std::string& content,
              BoxCallback callback, TextAlignment alignment, bool showCancel,
              const std::string& extraText = "");

private:
    engine::MenuItem* addWordButton(std::string_view name, Handler handler);
};

}  // namespace vh
