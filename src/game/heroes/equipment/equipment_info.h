#pragma once

#include <array>
#include <memory>

#include "ui/lists/item_grid.h"

namespace vh {

class ItemEquip;
class MyItemUI;

/// A hero's seven equipment positions in a strip of icons: what is worn, or what a saved set
/// names. A tapped icon reports its position.
class EquipmentInfo {
public:
    static constexpr int kPositions = 7;
    using Pieces = std::array<std::shared_ptr<ItemEquip>, kPositions>;

    EquipmentInfo(MyWidgetLayer& owner, std::string_view frame, Callback<void(int)> onTap);

    /// Shows these pieces; an empty one shows the outline of its position.
    void reflashEuipmentData(const Pieces& pieces);
    /// While set, a touch that has moved opens nothing.
    void setIngoreEquip(bool ignore) { ignore_ = ignore; }
    bool getIngoreEquip() const { return ignore_; }
    MyItemUI* ItemAtIndex(int position) const;

private:
    void fill(MyItemUI& icon, int position);

    Pieces pieces_;
    ItemGrid<MyItemUI>* strip_ = nullptr;
    bool ignore_ = false;
};

}  // namespace vh
