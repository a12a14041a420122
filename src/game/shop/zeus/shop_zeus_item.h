#pragma once

#include "game/items/item_base.h"
#include "ui/layout/my_widget_layer.h"

namespace engine {
class NineSlice;
}

namespace vh {

class ImageNumberPair;

/// One pack of the premium tab: a zeus pack for real money, the season pass, or coins for zeus.
/// It shows the picture, the amount with its bonus, the price, and what a first purchase adds.
class ShopZeusItem : public MyWidgetLayer {
public:
    static ShopZeusItem* create();
    bool init();

    /// The pack's type id is its product: 0-7 zeus packs, 8 the season pass, 9-12 coin packs.
    void setData(ItemPtr pack);
    const ItemPtr& getData() const { return pack_; }

    bool getIsFocus() const { return isFocus_; }
    bool getIsEmpty() const { return isEmpty_; }
    int getItemID() const { return itemID_; }
    void setItemID(int id) { itemID_ = id; }
    MyLabel* getTitleLabel() const { return title_; }

    void setFocusState();
    void setIdelState();
    void setEmptyState();

private:
    void updateGiftPetLogic();
    void addRewardBoard();
    void setUpdateState();
    float bonusRate() const;

    ItemPtr pack_;
    bool isFocus_ = false;
    bool isEmpty_ = true;
    int itemID_ = -1;

    RefPtr<engine::NineSlice> glow_;
    RefPtr<engine::NineSlice> board_;
    RefPtr<engine::Sprite> picture_;
    RefPtr<MyLabel> title_;
    RefPtr<engine::Sprite> badge_;
    RefPtr<MyNumber> bonus_;
    RefPtr<ImageNumberPair> price_;
    RefPtr<MyNumber> amount_;
    RefPtr<MyNumber> bonusAmount_;
    RefPtr<MyLabel> remainingDays_;
    RefPtr<engine::Node> rewardBoard_;
};

}  // namespace vh
