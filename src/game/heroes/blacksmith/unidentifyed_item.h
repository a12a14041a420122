#pragma once

#include "game/items/item_base.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class CircleCounter;
class EquipEffect;
class ImageNumberPair;
class ItemEquip;
class StarLevel;

/// The square cell of any item, at the blacksmith's and in the item boxes: its picture on a board
/// of its quality, with its level, gem, count or amount.
class UnidentifyedItem : public MyWidgetLayer {
public:
    static UnidentifyedItem* create() { return engine::create<UnidentifyedItem>(); }
    bool init();

    /// Null empties the cell.
    void setData(ItemPtr item);
    const ItemPtr& getData() const { return item_; }
    /// Hides level and count until the next `setData`.
    void onlyShowIcon(bool keepGem);

    void setEmptyState();
    void setUpdateState();
    void setFocusState();
    void setIdelState();

    void setContentIcon(const ImageData& image);
    void setBgIcon(int color);
    void setGemType(int gemType);
    void refreshWeaponEffect();

    bool getIsFocus() const { return focus_; }
    bool getIsEmpty() const { return empty_; }
    /// The index in its grid.
    int getItemID() const { return itemId_; }
    void setItemID(int id) { itemId_ = id; }
    CircleCounter* getCircleCounter() const { return counter_; }

private:
    void addBadges();
    void hideDetails();
    void removeStarLevel();
    void showEquipment(const ItemEquip& equip);
    void showQuantity(const ItemBase& item);
    void showAmount(int amount);

    ItemPtr item_;
    bool focus_ = false;
    bool empty_ = true;
    int itemId_ = -1;

    RefPtr<engine::Sprite> highlight_;
    RefPtr<engine::Sprite> board_;
    RefPtr<engine::Sprite> picture_;
    engine::Vec2 pictureHome_;
    RefPtr<MyNumber> level_;
    RefPtr<ImageNumberPair> unitLevel_;
    RefPtr<MyNumber> amount_;
    RefPtr<CircleCounter> counter_;
    RefPtr<engine::Sprite> gem_;
    RefPtr<engine::Sprite> unknownMark_;
    RefPtr<EquipEffect> effect_;
    RefPtr<StarLevel> starLevel_;
};

}  // namespace vh
