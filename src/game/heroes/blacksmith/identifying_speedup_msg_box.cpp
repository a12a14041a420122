/*
 * Offers paying or sharing as ways to speed work up and runs the callback of the one taken. The
 * pay button goes straight to choose, while sharing goes through the platform and comes back to
 * onShareAnswered, which calls choose only on success.
 */
#include "game/heroes/blacksmith/identifying_speedup_msg_box.h"

#include "assets/catalogue/catalogue.h"
#include "core/my_protocal.h"
#include "core/services/platform_callback_helper.h"
#include "game/player/model/facebook_manager.h"
#include "ui/notices/toast.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/scale_button.h"

namespace vh {

IdentifyingSpeedupMsgBox* IdentifyingSpeedupMsgBox::showMessage(int zeus, BoxCallback onShared,
                                                                BoxCallback onPay) {
    return open<IdentifyingSpeedupMsgBox>(zeus, std::move(onShared), std::move(onPay));
}

bool IdentifyingSpeedupMsgBox::init(int zeus, BoxCallback onShared, BoxCallback onPay) {
    if (!AutoBaseMessageBox::init()) return false;

    onShared_ = std::move(onShared);
    onPay_ = std::move(onPay);

    bindButton("left_btn", {this, &IdentifyingSpeedupMsgBox::share});
    ScaleButton* pay = bindButton("right_btn", {this, [this] { choose(onPay_); }});
    UIHelper::addNodeToCenter(pay,
                              ImageNumberPair::create(&image_ui_item_zeus, std::to_string(zeus)));
    setButtonOk(pay);
    return true;
}

IdentifyingSpeedupMsgBox::~IdentifyingSpeedupMsgBox() {
    // The registered callback is bound to this box, so it is dropped with it.
    PlatformCallbackHelper::shareManager()->dropGoneCallback(MyProtocal::kPlatFbShare);
}

WidgetLayout* IdentifyingSpeedupMsgBox::createRootWidget() {
    return loadDocument(json_ui_identify_speedup);
}

void IdentifyingSpeedupMsgBox::share() {
    // Registered before the share starts, so that an answer finds it in place.
    PlatformCallbackHelper::shareManager()->registerCallback(
        MyProtocal::kPlatFbShare, {this, &IdentifyingSpeedupMsgBox::onShareAnswered}, false);
    FacebookManager::SharedManager()->fb_share_speedup();
}

void IdentifyingSpeedupMsgBox::onShareAnswered(const std::string& result,
                                               const std::string& message) {
    // An error that mentions "cancel" is passed over in silence, and the box stays open for
    // another try or for payment.
    if (result == "success") {
        choose(onShared_);
    } else if (result == "error" && message.find("cancel") == std::string::npos) {
        Toast::showWarning(message);
    }
}

void IdentifyingSpeedupMsgBox::choose(const BoxCallback& way) {
    // The first way taken wins: a share answered after payment runs nothing more.
    if (isAnswered()) return;

    bnOkCallBack();
    way(BoxResult::Ok);
}

}  // namespace vh
