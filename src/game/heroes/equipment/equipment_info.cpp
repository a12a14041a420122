#include "game/heroes/equipment/equipment_info.h"

#include "game/hud/my_item_ui.h"
#include "game/items/equipment/item_equip.h"

namespace vh {

EquipmentInfo::EquipmentInfo(MyWidgetLayer& owner, std::string_view frame,
                             Callback<void(int)> onTap) {
    strip_ = ItemGrid<MyItemUI>::addTo(
        owner, frame, {&owner, [this](MyItemUI& icon, int index) { fill(icon, index); }},
        {.direction = ScrollDirection::Horizontal});
    strip_->onTap({&owner, [this, onTap](int position) {
                       if (!ignore_) onTap(position);
                   }});
    strip_->setCount(kPositions);
}

void EquipmentInfo::reflashEuipmentData(const Pieces& pieces) {
    pieces_ = pieces;
    ignore_ = false;
    strip_->refresh();
}

void EquipmentInfo::fill(MyItemUI& icon, int position) {
    icon.setDataWithEquipData(pieces_[position], position);
    icon.setIndexType(position);
}

MyItemUI* EquipmentInfo::ItemAtIndex(int position) const {
    return strip_->viewAt(position);
}

}  // namespace vh
