#pragma once

#include "ui/builder/auto_base_message_box.h"

namespace vh {

/// The two ways to hurry work on: to pay zeus, or to share a post. The one taken is answered with
/// `BoxResult::Ok` as the box starts to close; closing it answers neither.
class IdentifyingSpeedupMsgBox : public AutoBaseMessageBox {
public:
    static IdentifyingSpeedupMsgBox* showMessage(int zeus, BoxCallback onShared, BoxCallback onPay);
    bool init(int zeus, BoxCallback onShared, BoxCallback onPay);
    /// A share still under way no longer answers to this box.
    ~IdentifyingSpeedupMsgBox() override;

private:
    WidgetLayout* createRootWidget() override;

    void share();
    void onShareAnswered(const std::string& result, const std::string& message);
    void choose(const BoxCallback& way);

    BoxCallback onShared_;
    BoxCallback onPay_;
};

}  // namespace vh
