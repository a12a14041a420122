#include "game/shop/refreshed/refreshed_shop_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "game/hud/pop_item.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/inventory_data.h"
#include "game/player/model/packs/purse.h"
#include "game/shop/goods/shop_normal_item.h"
#include "game/shop/model/goods/shop_purchases.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/lists/descr_panel.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kRows = 5;
constexpr int kColumns = 8;
constexpr float kMargin = 10;
/// Its pieces need no room in the bag: they join the legend that they belong to.
constexpr int kLegendFragment = item_id::kLegendFragment;
/// The server's answer to a refresh that it made.
constexpr int kRefreshed = 9;
constexpr float kFadeStep = 0.1f;
constexpr float kFadeWait = 0.2f;

InventoryData& inventory() {
    return *player().getInventoryData();
}

}  // namespace

RefreshedShopDialog* RefreshedShopDialog::create() {
    return engine::create<RefreshedShopDialog>();
}

RefreshedShopDialog::~RefreshedShopDialog() {
    EventUtil::removeListener(this, MyProtocal::Msg_SyncData);
}

WidgetLayout* RefreshedShopDialog::createRootWidget() {
    return loadLayout(json_ui_shop);
}

std::string RefreshedShopDialog::getTitleText() const {
    return tr("store");
}

bool RefreshedShopDialog::init() {
    if (!MyCampDialog::init()) return false;

    nums_ = std::make_shared<NumsInfo>();
    UIHelper::setUIBoardDown(widget("bottom"));
    widget("zeus_describe")->setVisible(false);
    widget("checkBtn")->setVisible(false);
    noItem_ = addText("bottom", tr("no_item_selected"), 24);

    Node* bottom = widget("bottom");
    panel_ = engine::create<DescrPanel>(bottom->getContentSize());
    bottom->addChild(panel_, 10);
    addInput(panel_);

    addRefreshButton();
    addGoods();

    tabs_->setActivatedIndex(0);
    scheduleUpdate();
    EventUtil::addListener(this, &RefreshedShopDialog::onSyncData, MyProtocal::Msg_SyncData);
    return true;
}

void RefreshedShopDialog::addRefreshButton() {
    TtfLabel* cost = addText("refreshLabel", tr("shop_reflash_cost"), 20, TextAlignment::Right);
    cost->setColor(ccClorWhiteGray);

    refreshButton_ =
        addTextButton("refreshBtn", "", {this, &RefreshedShopDialog::refreshBtnCallback});
    refreshPrice_ = ImageNumberPair::create(&image_ui_item_zeus, "0", 28);
    refreshPrice_->setScale(0.8f);
    UIHelper::addNodeToCenter(refreshButton_, refreshPrice_, 1, false);

    refreshNotice_ = ResourceDataHelper::createSpirte(image_ui_notify);
    refreshNotice_->setPosition({refreshButton_->getWidth() - 6, refreshButton_->getHeight() - 6});
    refreshButton_->addChild(refreshNotice_, 2);
}

void RefreshedShopDialog::addGoods() {
    tabs_ = MyToggleTab::create(widget("myTab")->getContentSize(), false);
    place("myTab", tabs_.get());
    tabs_->setHeadActiveSize({118, 72});
    tabs_->setHeadInActiveSize({109, 63});
    tabs_->setActiveScale(0.8f);
    tabs_->setInActiveScale(0.5f);
    addInput(tabs_);

    goods_ = inventory().getShopItems();
    const Size room = tabs_->getContentNodeSize();
    shelf_ = engine::create<Node>();
    shelf_->setContentSize({room.width - 2 * kMargin, room.height - 2 * kMargin});
    grid_ = ShopNormalGrid::create(shelf_->getContentSize(), this, goods_, kRows, kColumns);
    tabs_->addTab(image_ui_black_shop, {this, &RefreshedShopDialog::itemTabCallback}, shelf_);
    grid_->attachTo(shelf_);
}

// Choosing

void RefreshedShopDialog::itemTabCallback() {
    refreshButton_->setVisible(true);
    selected_ = nullptr;
    grid_->refreshData(goods_);
    ShopNormalItem* first = grid_->ItemAtIndex(0);
    if (first && first->getItem()) grid_->setActiveUI(first);
    updateDetailInfo();
    grid_->getListView()->setScrollEnabled(true);
}

void RefreshedShopDialog::activeItemChanged(MyWidgetLayer* cell) {
    auto* goods = dynamic_cast<ShopNormalItem*>(cell);
    if (!goods) return;
    selected_ = goods;
    updateDetailInfo();
}

void RefreshedShopDialog::updateDetailInfo() {
    const ShopNormalItem* cell = selected_.get();
    showMsg(cell ? cell->getItem().get() : nullptr);
}

void RefreshedShopDialog::showMsg(const ItemBase* item) {
    shown_ = item ? const_cast<ItemBase*>(item)->shared_from_this() : nullptr;
    if (item) {
        MyCampDialog::showMsg(item);
        const bool plain = item->color == item_color::kWhite;
        panel_->showDescr(texts_.name, texts_.level, texts_.attributes, texts_.description,
                          plain ? ccClorWhiteGray : item->getColor3B());
    }
    panel_->setVisible(item != nullptr);
    noItem_->setVisible(item == nullptr);
}

void RefreshedShopDialog::showPopBtns(ShopNormalItem* cell) {
    if (!cell || cell != selected_.get() || !cell->getItem()) return;

    std::vector<PopItemBtnsData> buttons{
        {tr("purchase"), {this, [this] { checkBtnCallback(false); }}}};
    if (cell->getItem()->shopStock > 1) {
        buttons.push_back({tr("purchase_all"), {this, [this] { checkBtnCallback(true); }}});
    }
    PopItemBtns::showBtnsPop(cell, buttons);
}

// Buying

void RefreshedShopDialog::checkBtnCallback(bool buyAll) {
    const ShopNormalItem* cell = selected_.get();
    if (!cell || !cell->getItem()) return;
    PopItemBtns::fadeOut();

    const ItemPtr goods = cell->getItem();
    const int price = goods->shopPrice;
    const Price perPiece = goods->shopUseZeus ? Price(0, price) : Price(price, 0);
    if (goods->typeId != kLegendFragment &&
        !player().getBackpackData()->canPlaceItemByType(goods->typeId, 1)) {
        return Toast::showWarning(tr("no_grid_for_item"));
    }

    if (goods->shopStock < 2) {
        const auto answer = [this, goods](BoxResult result) {
            if (result == BoxResult::Ok) confirmBuyItemCallback(goods, 1);
        };
        return purchases().purchase(perPiece, tr("purchase"), tr("confirm_to_purchase"),
                                    {this, answer});
    }

    *nums_ = NumsInfo();
    nums_->item = goods;
    const ItemPtr held = player().getBackpackData()->findItemByType(goods->typeId);
    nums_->usedCount = held ? held->count : 0;
    nums_->unitAmount = 1;
    nums_->count = buyAll ? goods->shopStock : 1;
    nums_->holdLimit = goods->maxCount;
    nums_->maxCount = goods->shopStock;
    nums_->goodsFrame = goods->iconName;
    nums_->goodsName = goods->name;
    if (goods->typeId == kLegendFragment) {
        nums_->useImageRecord = true;
        nums_->imageRecord = goods->iconImage;
    }
    const auto answer = [this, goods](BoxResult result) {
        if (result == BoxResult::Ok && nums_->confirmed)
            confirmBuyItemCallback(goods, nums_->count);
    };
    purchases().purchaseBuyNums(perPiece.getCoin(), perPiece.getZeus(), tr("purchase"),
                                tr("confirm_to_purchase"), {this, answer}, nums_);
}

void RefreshedShopDialog::confirmBuyItemCallback(const ItemPtr& goods, int count) {
    if (shop_purchases::buyRefreshed(goods, count)) std::erase(goods_, goods);
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    refreshItems();
}

// Refreshing

void RefreshedShopDialog::update(float dt) {
    MyCampDialog::update(dt);
    const int price = player().getRefreshEquipPrice();
    refreshButton_->setString(price > 0 ? "" : tr("free"));
    refreshNotice_->setVisible(price <= 0);
    refreshPrice_->setVisible(price > 0);
    refreshPrice_->setNumber(price);
    grid_->update(dt);
}

void RefreshedShopDialog::refreshBtnCallback() {
    SoundManager::sharedManager()->playCampSfx(CampSfx::TidyBackpack);
    const int price = player().getRefreshEquipPrice();
    const Price cost(0, price);
    if (PurchaseDialogHelper::purchaseWithoutConfirm(cost)) return postRefresh(price);

    const auto answer = [this, price](BoxResult result) {
        if (result != BoxResult::Ok) return;
        postRefresh(price);
        SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    };
    purchases().purchase(cost, tr("refresh_shop"),
                         tr(price == 0 ? "free_this_fresh" : "confirm_to_refresh_weapon"),
                         {this, answer});
}

void RefreshedShopDialog::postRefresh(int price) {
    refreshCost_ = price;
    freeBeforeRefresh_ = inventory().getShopFreeRefreshCount();
    loading_layer::sharedManager()->showLoading(getParent());
    shop_purchases::refreshGoods(price, {this, &RefreshedShopDialog::onRequestCompleted});
}

void RefreshedShopDialog::onRequestCompleted(const Reply& reply) {
    const Json::Value& goods = reply["shop_equips"];
    const bool refreshed = reply.code() == kRefreshed && goods.type() == Json::arrayValue;
    if (!refreshed) {
        // Nothing happened that the server has confirmed: the price goes back, as the total from
        // before the refresh, which is what the server still holds; no purse.
        loading_layer::sharedManager()->hideLoading(true);
        Purse().gainZeus(refreshCost_).store();
        player().setShopFreeRefreshCount(freeBeforeRefresh_);
        MyMessageBox::showMessage(tr("network_title"), tr("shop_refresh_failed"));
    } else {
        inventory().refreshItemsFromJson(goods);
        refreshItemGrid();
    }
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
}

void RefreshedShopDialog::refreshItems() {
    goods_ = inventory().getShopItems();
    grid_->refreshData(goods_);
    if (ShopNormalItem* again = grid_->getItemByData(shown_)) grid_->setActiveUI(again);
}

void RefreshedShopDialog::refreshItemGrid() {
    std::vector<Node*> cells;
    for (int index = 0; index < std::ssize(goods_); ++index) {
        if (ShopNormalItem* cell = grid_->ItemAtIndex(index)) cells.push_back(cell);
    }
    UIHelper::nodesFadeOut(cells, kFadeStep);

    runAction(sequence(delay(kFadeWait),
                       call({this, [this] {
                                 refreshItems();
                                 std::vector<Node*> shown;
                                 for (int index = 0; index < std::ssize(goods_); ++index) {
                                     if (ShopNormalItem* cell = grid_->ItemAtIndex(index)) {
                                         shown.push_back(cell);
                                     }
                                 }
                                 UIHelper::nodesFadeIn(shown, 0.95f, kFadeStep);
                                 loading_layer::sharedManager()->hideLoading();
                             }})));
}

void RefreshedShopDialog::toFadeOut() {
    PopItemBtns::fadeOut();
    MyCampDialog::toFadeOut();
}

void RefreshedShopDialog::onSyncData() {
    syncData();
}

}  // namespace vh
