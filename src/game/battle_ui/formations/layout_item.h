#pragma once

#include "ui/dialogs/box_result.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class ForceLossList;
class LayoutSaveDialog;

/// One slot of the saved formations: its name, its troops, and the buttons to load and to save it.
class LayoutItem : public MyWidgetLayer {
public:
    LayoutItem();
    ~LayoutItem() override;
    bool init();

    void setData(LayoutSaveDialog& dialog, int slot);

private:
    bool isInUse() const;
    void loadBtnCallback();
    void saveBtnCallback();
    void coverCallback(BoxResult answer);
    void showInputUI();

    LayoutSaveDialog* dialog_ = nullptr;
    int slot_ = 0;

    RefPtr<ForceLossList> troops_;
    engine::TtfLabel* name_ = nullptr;
    RectTextButton* saveButton_ = nullptr;
};

}  // namespace vh
