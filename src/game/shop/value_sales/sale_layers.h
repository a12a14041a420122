#pragma once

#include "game/shop/model/operations/operate_sales.h"
#include "game/shop/value_sales/activity_base_layer.h"
#include "ui/lists/item_grid.h"

namespace vh {

class MyNumber;

/// A zeus pack that holds more than usual for a while: the two amounts side by side.
class AddedValueSalesLayer : public ActivityBaseLayer {
public:
    static AddedValueSalesLayer* create(AddedValueSalesDialog* dialog) {
        return engine::create<AddedValueSalesLayer>(dialog);
    }
    bool init(AddedValueSalesDialog* dialog);
    void setData(const OperateAddedValueSales* operation, int index);

    ImageNumberPair* getExtraAmount() const { return extraAmount_; }

private:
    void buyBtnCallback() override;

    RefPtr<MyNumber> extra_;
    std::vector<RefPtr<ImageNumberPair>> prices_;
    RefPtr<ImageNumberPair> amount_;
    RefPtr<ImageNumberPair> extraAmount_;
};

/// One good of a bundle: its picture, its name and how many.
class AddedValueItem : public MyWidgetLayer {
public:
    bool init();
    void setData(const OperateBundleSales::Bundle& bundle, int index);

private:
    RefPtr<engine::Sprite> icon_;
    RefPtr<MyLabel> name_;
    RefPtr<MyNumber> count_;
};

/// A zeus pack with goods beside.
class BundleSalesLayer : public ActivityBaseLayer {
public:
    static BundleSalesLayer* create(AddedValueSalesDialog* dialog) {
        return engine::create<BundleSalesLayer>(dialog);
    }
    bool init(AddedValueSalesDialog* dialog);
    void setData(const OperateBundleSales* operation, int index);

private:
    void buyBtnCallback() override;
    void fillRow(AddedValueItem& row, int index);

    const OperateBundleSales::Bundle* bundle_ = nullptr;
    RefPtr<ImageNumberPair> price_;
    RefPtr<MyNumber> amount_;
    RefPtr<ItemGrid<AddedValueItem>> rewards_;
};

}  // namespace vh
