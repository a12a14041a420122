#pragma once

#include "game/shop/refreshed/refreshed_goods_dialog.h"

namespace vh {

class Reply;

/// The shop whose goods the server chooses. The player buys them one at a time or all at once, and
/// may ask for new goods: free while free refreshes last, then for zeus that grow with the level.
class RefreshedShopDialog : public RefreshedGoodsDialog {
public:
    static RefreshedShopDialog* create();

    bool init();

protected:
    std::string getTitleText() const override;

private:
    WidgetLayout* createRootWidget() override;

    ItemList currentGoods() const override;
    void askForOne(const ItemPtr& goods) override;
    void askForMany(const ItemPtr& goods) override;
    void refreshBtnCallback() override;
    int refreshPrice() const override;
    void showFreeRefresh(bool free) override;

    void confirmBuyItemCallback(const ItemPtr& goods, int count);
    void postRefresh(int price);
    void onRequestCompleted(const Reply& reply);

    RefPtr<engine::Sprite> refreshNotice_;
    /// What the refresh changed at once, to be put back if the server refuses it.
    int refreshCost_ = 0;
    int freeBeforeRefresh_ = 0;
};

}  // namespace vh
