#pragma once

#include "game/hud/my_camp_dialog.h"
#include "game/shop/goods/shop_normal_grid.h"
#include "game/shop/model/nums_info.h"
#include "game/shop/model/shop_hooks.h"
#include "game/shop/model/store/products.h"

namespace engine {
class TtfLabel;
}

namespace vh {

class DescrPanel;
class ImageMyLabelPair;
class MyTabBtn;
class MyToggleTab;
class RectTextButton;
class ShopZeusGrid;
class ShopZeusItem;

/// The main shop. The full shop has three tabs: goods, spells and premium packs; the premium shop
/// has only the last. Goods and spells are bought from a button that pops up over the cell, packs
/// from the purchase button below them.
class ShopDialog : public MyCampDialog, public ShopFront, public ShopGridOwner {
public:
    enum class ShopType { Full = 0, Premium = 1 };
    enum class TabType { Items = 0, Spells = 1, Premium = 2 };
    enum class Action { None = -1, Spell = 0, Item = 1, Premium = 2 };

    /// Over other dialogs, which a shop opened by a shortfall must be.
    static constexpr int kOverSceneZOrder = 1000;
    static constexpr int kOverSceneTouchPriority = -131;

    static ShopDialog* create(ShopType type, bool flag = false);
    /// Opens it over the running scene, on the premium packs, above every dialog there.
    static ShopDialog* openOverScene(ShopType type, int zOrder);
    ~ShopDialog() override;

    bool init(ShopType type, bool flag);

    void gotoZeusTab() override;
    /// Scrolls the packs until that one is in sight, and selects it.
    void setZeusTabOffsetToIndex(int index);

    TabType getCurrentTab() const { return tab_; }
    /// Null in the premium shop.
    ShopNormalGrid* getGoodsGrid() const { return goodsGrid_; }
    ShopZeusGrid* getPackGrid() const { return packGrid_; }
    RectTextButton* getPurchaseButton() const { return purchaseButton_; }
    MyToggleTab* getTabs() const { return tabs_; }
    MyWidgetLayer* getSelection() const { return selected_.get(); }

    /// Offers to raise the coin capacity for zeus; the callback hears the answer.
    static void showMessageForExCoinLimit(BoxCallback callback);
    /// Raises it one level.
    static void postForExCoinLimit();

    // The grids report here.
    void activeItemChanged(MyWidgetLayer* cell) override;
    void showPopBtns(ShopNormalItem* cell) override;

    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void toFadeOut() override;

protected:
    std::string getTitleText() const override;
    void showMsg(const ItemBase* item) override;
    using MyCampDialog::showMsg;

private:
    WidgetLayout* createRootWidget() override;

    void addUsedCount();
    void addBottom();
    void addTabs();
    void addGoodsTabs();
    void addPremiumTab();
    void addPackLabels();

    void currentTabChanged(TabType tab);
    void updateDetailInfo();
    void refreshUsedCount();
    ShopNormalItem* selectedCell() const;
    ShopZeusItem* selectedCard() const;
    /// Prices the goods and spells again, and shows them so, when the shop's sale began or ended
    /// since they were priced: what the shop shows and charges follows the sale as it stands.
    void followSale();

    // Buying; in shop_dialog_buying.cpp.
    void checkBtnCallback();
    void buyItem(const ItemPtr& item);
    void confirmBuyUsedCallback(BoxResult result);
    void showBuySkillDialog(const ItemPtr& item);
    void showBuyZeusDialog(const ItemPtr& pack);
    void confirmBuyZeusCallback(BoxResult result);
    void realConfirmBuyZeusCallback(ProductIndex pack);
    void postQuest(Action kind, int count);
    void onSyncData();
    void onPurchaseSuccess();

    ShopType type_ = ShopType::Full;
    bool flag_ = false;
    TabType tab_ = TabType::Items;
    Action lastAction_ = Action::None;

    ItemList itemGoods_;
    ItemList spellGoods_;
    /// The sale's change of the prices when the goods and spells were priced.
    int pricedUnderSale_ = 0;
    ItemList packs_;
    RefPtr<ShopNormalGrid> goodsGrid_;
    RefPtr<ShopZeusGrid> packGrid_;
    WeakPtr<MyWidgetLayer> selected_;
    NumsInfoPtr nums_;

    RefPtr<MyToggleTab> tabs_;
    RefPtr<MyTabBtn> premiumTab_;
    RefPtr<engine::Node> goodsShelf_;
    RefPtr<engine::Node> packShelf_;
    RefPtr<DescrPanel> panel_;
    RefPtr<engine::TtfLabel> describe_;
    RefPtr<RectTextButton> purchaseButton_;
    RefPtr<ImageMyLabelPair> usedCount_;
    RefPtr<engine::TtfLabel> packDescription_;
    RefPtr<MyLabel> secondTitle_;
};

}  // namespace vh
