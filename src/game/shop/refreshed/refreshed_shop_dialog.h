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
class Reply;
class RectTextButton;

/// The shop whose goods the server chooses. The player buys them one at a time or all at once, and
/// may ask for new goods: free while free refreshes last, then for zeus that grow with the level.
class RefreshedShopDialog : public MyCampDialog, public ShopGridOwner {
public:
    static RefreshedShopDialog* create();
    ~RefreshedShopDialog() override;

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
    void confirmBuyItemCallback(const ItemPtr& goods, int count);
    void refreshBtnCallback();
    void postRefresh(int price);
    void onRequestCompleted(const Reply& reply);
    void refreshItems();
    void refreshItemGrid();
    void onSyncData();

    RefPtr<MyToggleTab> tabs_;
    RefPtr<ShopNormalGrid> grid_;
    RefPtr<engine::Node> shelf_;
    RefPtr<DescrPanel> panel_;
    RefPtr<engine::TtfLabel> noItem_;
    RefPtr<RectTextButton> refreshButton_;
    RefPtr<ImageNumberPair> refreshPrice_;
    RefPtr<engine::Sprite> refreshNotice_;
    NumsInfoPtr nums_;
    WeakPtr<ShopNormalItem> selected_;
    ItemPtr shown_;
    ItemList goods_;

    /// What the refresh changed at once, to be put back if the server refuses it.
    int refreshCost_ = 0;
    int freeBeforeRefresh_ = 0;
};

}  // namespace vh
