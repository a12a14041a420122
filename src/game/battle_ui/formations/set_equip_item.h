#pragma once

#include <memory>

#include "game/items/item_base.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class EquipmentInfo;
class LayoutSaveDialog;
enum class BoxResult;

/// One saved equipment set: its name, the pieces that it names and the player still owns, and the
/// button that puts them on.
class SetEquipItem : public MyWidgetLayer {
public:
    SetEquipItem();
    ~SetEquipItem() override;
    bool init();

    /// A row past the last set shows nothing.
    void setData(LayoutSaveDialog& dialog, int index);

private:
    void equipItemCallback(int position);
    void confirmSetEquipCallback(int position, BoxResult result, const ItemPtr& piece);
    void loadBtnCallback();

    LayoutSaveDialog* dialog_ = nullptr;
    int index_ = -1;
    std::unique_ptr<EquipmentInfo> strip_;
    engine::Node* loadButton_ = nullptr;
};

}  // namespace vh
