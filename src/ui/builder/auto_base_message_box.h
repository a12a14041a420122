#pragma once

#include "ui/builder/auto_members.h"
#include "ui/dialogs/message_box_base.h"

namespace vh {

/// The base of the boxes that are made from a builder document, which brings their board and their
/// "closeBtn". A subclass returns `loadDocument(...)` from `createRootWidget` and binds its own
/// buttons to `bnOkCallBack` and `bnCancelCallBack`. The box shows itself in `init`.
class AutoBaseMessageBox : public AutoLayer<MessageBoxBase> {
public:
    /// False without a document.
    bool init(BoxCallback callback = {}) {
        return MessageBoxBase::init("", "", std::move(callback));
    }

protected:
    void setContentBackground() override {}
    void addCloseButton(Handler onClose) override {
        setCloseBtn(bindCloseButton(std::move(onClose)));
    }
};

}  // namespace vh
