#pragma once

#include "ui/builder/auto_base_message_box.h"

namespace vh {

class ScaleButton;

/// A box to try the builder on: a document with an "okBtn" and the discount badge in its middle.
class TestAutoMessageBox : public AutoBaseMessageBox {
public:
    static TestAutoMessageBox* showMessage(BoxCallback callback = {});
    bool init(BoxCallback callback);

    /// Only says that it was pressed.
    void bnOkCallBack() override;

    /// Null when the document has no such button.
    ScaleButton* getOkButton() const { return okButton_; }

private:
    WidgetLayout* createRootWidget() override { return loadDocument("mg_test_msgbox"); }

    RefPtr<ScaleButton> okButton_;
};

/// The material box's document with nothing bound, to see how it is laid out.
class SoliderUpdateInfoMessageBox : public AutoBaseMessageBox {
public:
    static SoliderUpdateInfoMessageBox* showMessage(BoxCallback callback = {});
    bool init(BoxCallback callback);

    void bnOkCallBack() override {}

private:
    WidgetLayout* createRootWidget() override { return loadDocument("mg_solder_update_info"); }
};

}  // namespace vh
