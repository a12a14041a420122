#pragma once

#include "game/heroes/backpack/base_item_grid.h"

namespace vh {

class ItemLengendEquip;

/// The cell of one part of a legend suit: the part at its level, or locked with its price or the
/// fragments it still needs, marked when worn, and, if asked, when it can be upgraded now. Only the
/// first suit has rings: the others' sixth and seventh cells are placeholders.
class LengendItemGrid : public BaseItemGrid {
public:
    static LengendItemGrid* create() { return engine::create<LengendItemGrid>(); }
    bool init();
    ~LengendItemGrid() override;

    /// Anything but a legend part empties the cell.
    void setData(ItemPtr item) override;
    void showPriceZeus(bool show);
    /// With the notify mark on, follows the pack's part and marks it while it can be upgraded.
    void update(float dt) override;
    void onMsg_lengendFresh();

    bool getShowNotify() const { return showNotify_; }
    void setShowNotify(bool show);
    /// A suit being looked at, not the player's to wear: no worn mark.
    bool getIsViewLegend() const { return viewOnly_; }
    void setIsViewLegend(bool viewOnly) { viewOnly_ = viewOnly; }

    int getSuitId() const { return suitId_; }
    int getPartId() const { return partId_; }
    /// A sixth or seventh part of a suit that has none.
    bool isPlaceholder() const { return placeholder_; }
    bool isWornMarkShown() const;
    bool isLockShown() const;
    /// The price or the fragments, as shown; empty when neither is.
    std::string getPriceText() const;

private:
    void showLocked(const ItemLengendEquip& part);
    void showPlaceholder();
    void hideMarks();

    int suitId_ = 0;
    int partId_ = 0;
    bool showNotify_ = false;
    bool viewOnly_ = false;
    bool placeholder_ = false;

    RefPtr<engine::Sprite> lock_;
    RefPtr<engine::Sprite> wornMark_;
    RefPtr<engine::Sprite> priceBoard_;
    RefPtr<engine::Sprite> zeusIcon_;
    RefPtr<MyNumber> price_;
    RefPtr<MyNumber> fragments_;
    RefPtr<engine::Sprite> notifyMark_;
};

}  // namespace vh
