#pragma once

#include "game/items/item_base.h"
#include "ui/builder/auto_base_dialog.h"

namespace vh {

/// Shows the items that do not fit into the bag. The player makes room for them, or sells them.
class PackageArrange : public AutoBaseDialog {
public:
    /// Places what fits now; with `sell`, it sells the rest.
    using Done = Callback<void(bool sell)>;

    static bool isOpened() { return static_cast<bool>(s_instance); }

    bool init(Done done, const ItemList& items);

    /// Arranges.
    void OkCallback();
    /// Sells.
    void CancelCallback();
    /// Whoever opened it waits for a choice, so it cannot be dismissed.
    void closeCallback() override {}
    void closeByBackKey() override;

private:
    WidgetLayout* createRootWidget() override;

    void showItems(const ItemList& items);
    void offerSaleOnly(const ItemBase& overLimit);
    void offerBoth(int itemCount);

    static inline WeakPtr<PackageArrange> s_instance;

    Done done_;
    int totalCoins_ = 0;
    /// Coins among the items, which go into the purse as the sale is made, ahead of it.
    int64_t coinsBeforeSale_ = 0;
};

}  // namespace vh
