/*
 * Opens two message boxes laid out by builder documents: showMessage() hands the callback to
 * open(), and init() gives it to the base box before it looks up or adds any widget.
 */
#include "app/developer/test_auto_boxes.h"

#include "game/shop/widgets/discount_item.h"
#include "ui/layout/ui_helper.h"
#include "ui/notices/toast.h"
#include "ui/widgets/scale_button.h"

namespace vh {

TestAutoMessageBox* TestAutoMessageBox::showMessage(BoxCallback callback) {
    return open<TestAutoMessageBox>(std::move(callback));
}

bool TestAutoMessageBox::init(BoxCallback callback) {
    AutoBaseMessageBox::init(std::move(callback));

    // A document's buttons are scale buttons; a box without one still opens.
    if ((okButton_ = findMember<ScaleButton>("okBtn"))) {
        okButton_->setCallback({this, &TestAutoMessageBox::bnOkCallBack});
    }
    // The badge is optional: when none can be created the box opens without it, and init() still
    // succeeds.
    if (auto* badge = DiscountItem::create()) {
        UIHelper::addNodeAt(getRootWidget(), badge, Anchor::kCenter);
    }
    return true;
}

void TestAutoMessageBox::bnOkCallBack() {
    Toast::showToast("i am ok button!!", 0.1f, {255, 0, 0}, {74, 33, 32});
}

SoliderUpdateInfoMessageBox* SoliderUpdateInfoMessageBox::showMessage(BoxCallback callback) {
    return open<SoliderUpdateInfoMessageBox>(std::move(callback));
}

bool SoliderUpdateInfoMessageBox::init(BoxCallback callback) {
    AutoBaseMessageBox::init(std::move(callback));
    return true;
}

}  // namespace vh
