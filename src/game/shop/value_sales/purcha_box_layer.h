#pragma once

#include "game/shop/model/operations/operate_sales.h"
#include "game/shop/value_sales/activity_base_layer.h"
#include "ui/dialogs/box_result.h"
#include "ui/lists/item_grid.h"

namespace vh {

class MyNumber;
class PurchAccumRewardItem;
class Reply;

/// One good of a box: its picture, its name and how many.
class PurchaBoxItem : public MyWidgetLayer {
public:
    bool init();
    void setData(const OperationPurchaBox::Box* box, int index);

private:
    RefPtr<PurchAccumRewardItem> icon_;
    RefPtr<MyLabel> name_;
    RefPtr<MyNumber> count_;
};

/// A box of goods for zeus. The server grants it, and says what the bag and the purse hold then.
class PurchaBoxLayer : public ActivityBaseLayer {
public:
    /// The server's answer to a box that it sold.
    static constexpr int kBought = 81;

    static PurchaBoxLayer* create(AddedValueSalesDialog* dialog) {
        return engine::create<PurchaBoxLayer>(dialog);
    }
    bool init(AddedValueSalesDialog* dialog);
    void setData(const OperationPurchaBox* operation, int index);

    int getIndex() const { return index_; }

private:
    void buyBtnCallback() override;
    void confirmBuyBoxCallback(BoxResult result);
    /// Says so when the box is no longer sold.
    bool isOnSale() const;
    void onRequestCompleted(const Reply& reply);
    void fillRow(PurchaBoxItem& row, int index);
    const OperationPurchaBox::Box* box() const;

    const OperationPurchaBox* operation_ = nullptr;
    int index_ = -1;
    RefPtr<ImageNumberPair> price_;
    RefPtr<ItemGrid<PurchaBoxItem>> rewards_;
};

}  // namespace vh
