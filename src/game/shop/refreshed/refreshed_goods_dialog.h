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

/// What the shops of changing goods share: the shelves on one tab, the goods' description, the
/// buying of one or all of a stock, and the button that brings new goods with its price. Each shop
/// says what it sells, how a purchase is paid and how new goods come.
class RefreshedGoodsDialog : public MyCampDialog, public ShopGridOwner {
public:
    ~RefreshedGoodsDialog() override;

    void activeItemChanged(MyWidgetLayer* cell) override;
    void showPopBtns(ShopNormalItem* cell) override;
    void update(float dt) override;
    void toFadeOut() override;

    ShopNormalGrid* getGrid() const { return grid_; }
    RectTextButton* getRefreshButton() const { return refreshButton_; }

protected:
    struct Look {
        const ImageData* tab;
        const ImageData* refreshCurrency;
    };

    bool init(const Look& look);

    void showMsg(const ItemBase* item) override;
    using MyCampDialog::showMsg;

    /// The goods as the model has them now.
    virtual ItemList currentGoods() const = 0;
    /// Null when the goods may be bought; a refusal is the shop's to show.
    virtual bool maySell(const ItemBase& /*goods*/) const { return true; }
    /// A question about one piece, or about a number of them in `nums()`.
    virtual void askForOne(const ItemPtr& goods) = 0;
    virtual void askForMany(const ItemPtr& goods) = 0;
    virtual void refreshBtnCallback() = 0;
    virtual int refreshPrice() const = 0;
    /// The mark of a free refresh.
    virtual void showFreeRefresh(bool free) = 0;
    virtual void afterRefreshItems() {}

    const NumsInfoPtr& nums() const { return nums_; }
    ItemList& goods() { return goods_; }
    ImageNumberPair* getRefreshPrice() const { return refreshPrice_; }
    void updateDetailInfo();
    void refreshItems();
    /// The old goods fade out and the new in; then the wait overlay goes.
    void refreshItemGrid();
    virtual void onSyncData();

private:
    void addRefreshButton(const ImageData& currency);
    void addGoods(const ImageData& tab);
    void itemTabCallback();
    void checkBtnCallback(bool buyAll);

    RefPtr<MyToggleTab> tabs_;
    RefPtr<ShopNormalGrid> grid_;
    RefPtr<engine::Node> shelf_;
    RefPtr<DescrPanel> panel_;
    RefPtr<engine::TtfLabel> noItem_;
    RefPtr<RectTextButton> refreshButton_;
    RefPtr<ImageNumberPair> refreshPrice_;
    NumsInfoPtr nums_;
    WeakPtr<ShopNormalItem> selected_;
    ItemPtr shown_;
    ItemList goods_;
};

}  // namespace vh
