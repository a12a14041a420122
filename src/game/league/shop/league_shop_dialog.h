#pragma once

#include <utility>
#include <vector>

#include "game/shop/refreshed/refreshed_goods_dialog.h"

namespace vh {

class ImageNumberPair;
class Reply;

/// The league's shop: goods that a member buys with contribution, if the league's shop is grand
/// enough for them, and new goods for contribution or for free once a day.
class LeagueShopDialog : public RefreshedGoodsDialog {
public:
    bool init();

protected:
    std::string getTitleText() const override;

private:
    WidgetLayout* createRootWidget() override;

    ItemList currentGoods() const override;
    bool maySell(const ItemBase& goods) const override;
    void askForOne(const ItemPtr& goods) override;
    void askForMany(const ItemPtr& goods) override;
    void refreshBtnCallback() override;
    int refreshPrice() const override;
    void showFreeRefresh(bool free) override;
    void afterRefreshItems() override { updateDetailInfo(); }
    void onSyncData() override;

    void postPurchase(const ItemPtr& goods, int count);
    void onPurchaseAnswered(const Reply& reply);
    void postRefresh(int price);
    void onRequestCompleted(const Reply& reply);
    void refreshMemberContribution();
    void keepWhatARequestMayTake();
    void giveBackWhatTheRequestTook();
    void leaveAsPutOut();

    RefPtr<ImageNumberPair> contribution_;
    // What a purchase or a refresh may take, until its reply: the bag grid by grid with each
    // stack's count, the shop's stock with the count of the goods bought, and the free refreshes.
    std::vector<std::pair<ItemPtr, int>> bagBefore_;
    ItemList shopBefore_;
    std::vector<std::pair<ItemPtr, int>> stocksBefore_;
    int freeRefreshesBefore_ = 0;
};

}  // namespace vh
