#pragma once

#include "game/hud/my_camp_dialog.h"
#include "game/shop/goods/shop_normal_grid.h"
#include "game/shop/model/nums_info.h"

namespace engine {
class TtfLabel;
}

namespace vh {

class DescrPanel;
class ImageNumberPair;
class MyToggleTab;
class RectTextButton;
class Reply;

/// The league's shop: goods that a member buys with contribution, if the league's shop is grand
/// enough for them, and new goods for contribution or for free once a day.
class LeagueShopDialog : public MyCampDialog, public ShopGridOwner {
public:
    ~LeagueShopDialog() override;
    bool init();

    void activeItemChanged(MyWidgetLayer* cell) override;
    void showPopBtns(ShopNormalItem* cell) override;
    void update(float dt) override;
    void toFadeOut() override;

    ShopNormalGrid* getGrid() const { return grid_; }
    RectTextButton* getRefreshButton() const { return refreshButton_; }

protected:
    std::string getTitleText() const override;
    void showMsg(const ItemBase* item) override;
    using MyCampDialog::showMsg;

private:
    WidgetLayout* createRootWidget() override;

    void addRefreshButton();
    void addGoods();
    void itemTabCallback();
    void updateDetailInfo();

    void checkBtnCallback(bool buyAll);
    void postPurchase(const ItemPtr& goods, int count);
    void refreshBtnCallback();
    void postRefresh(int price);
    void onRequestCompleted(const Reply& reply);
    void refreshItems();
    void refreshItemGrid();
    void refreshMemberContribution();
    void onSyncData();

    RefPtr<MyToggleTab> tabs_;
    RefPtr<ShopNormalGrid> grid_;
    RefPtr<engine::Node> shelf_;
    RefPtr<DescrPanel> panel_;
    RefPtr<engine::TtfLabel> noItem_;
    RefPtr<ImageNumberPair> contribution_;
    RefPtr<RectTextButton> refreshButton_;
    RefPtr<ImageNumberPair> refreshPrice_;
    NumsInfoPtr nums_;
    WeakPtr<ShopNormalItem> selected_;
    ItemPtr shown_;
    ItemList goods_;
};

}  // namespace vh
