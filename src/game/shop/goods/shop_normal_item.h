#pragma once

#include "game/items/item_base.h"
#include "ui/layout/my_widget_layer.h"

namespace engine {
class Action;
}

namespace vh {

class CircleCounter;
class EquipEffect;
struct AnimatedSkeleton;

/// One place on a shop's shelves: the goods' picture on the frame of their quality, the price with
/// its currency, a level plate, a stock badge and a discount badge. A place without goods is empty.
class ShopNormalItem : public MyWidgetLayer {
public:
    static ShopNormalItem* create();
    ~ShopNormalItem() override;

    bool init();

    /// Null empties the place.
    void setData(ItemPtr item);
    const ItemPtr& getItem() const { return item_; }

    bool getIsLocked() const { return isLocked_; }
    bool getIsFocus() const { return isFocus_; }
    bool getIsEmpty() const { return isEmpty_; }
    int getItemID() const { return itemID_; }
    void setItemID(int id) { itemID_ = id; }
    bool getCanWobble() const { return canWobble_; }
    void setCanWobble(bool canWobble) { canWobble_ = canWobble; }
    /// On by default: discounted goods say by how much.
    void setShowsDiscount(bool shows) { showsDiscount_ = shows; }

    /// A spell that the player is too young for, or owns already.
    bool disableSpell() const;
    /// Whether the price is in zeus.
    bool isPricedInZeus() const;

    void setFocusState();
    void setIdelState();

    /// The grid drives it; the cell's own schedule stays off.
    void update(float dt) override;
    void onEnter() override;
    void cleanup() override;

private:
    void addPriceBoard();
    void addLevelPlate();
    void addDiscountBadge();

    void setBgIcon(int color);
    void refreshIcon();
    void setUpdateState();
    void setDiableState();
    void setEmptyState();
    void showPriceAndLevel();
    void startWobble();
    void stopWobble();

    ItemPtr item_;
    bool isLocked_ = false;
    bool isFocus_ = false;
    bool isEmpty_ = true;
    int itemID_ = -1;
    bool canWobble_ = true;
    bool showsDiscount_ = true;

    RefPtr<engine::Sprite> backlight_;
    RefPtr<engine::Sprite> board_;
    /// Where a gem's grade stands: the board's place, over the picture.
    RefPtr<engine::Node> gradeHost_;
    RefPtr<engine::Sprite> picture_;
    RefPtr<engine::Sprite> priceBoard_;
    RefPtr<engine::Sprite> currency_;
    RefPtr<MyNumber> price_;
    RefPtr<engine::Sprite> levelPlate_;
    RefPtr<engine::Sprite> levelStar_;
    RefPtr<MyNumber> level_;
    RefPtr<CircleCounter> stock_;
    RefPtr<engine::Sprite> unknownMark_;
    RefPtr<engine::Sprite> discountBadge_;
    RefPtr<MyNumber> discount_;
    std::unique_ptr<AnimatedSkeleton> highlight_;
    RefPtr<EquipEffect> glow_;
    WeakPtr<engine::Action> wobble_;
};

}  // namespace vh
