/*
 * Sells the goods that the server has chosen and asks it for new ones, on top of what
 * RefreshedGoodsDialog provides. A purchase runs from askForOne() or askForMany() through a
 * question box to confirmBuyItemCallback(). A refresh runs from refreshBtnCallback() through
 * postRefresh() to onRequestCompleted(), with a wait overlay in between. refreshCost_ and
 * freeBeforeRefresh_ carry the values from before the request to the answer, where a failed
 * refresh needs them.
 */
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

/// The server's answer to a refresh that it made.
constexpr int kRefreshed = 9;

InventoryData& inventory() {
    return *player().getInventoryData();
}

}  // namespace

RefreshedShopDialog* RefreshedShopDialog::create() {
    return engine::create<RefreshedShopDialog>();
}

WidgetLayout* RefreshedShopDialog::createRootWidget() {
    return loadLayout(json_ui_shop);
}

std::string RefreshedShopDialog::getTitleText() const {
    return tr("store");
}

bool RefreshedShopDialog::init() {
    if (!RefreshedGoodsDialog::init(
            {.tab = &image_ui_black_shop, .refreshCurrency = &image_ui_item_zeus})) {
        return false;
    }
    RectTextButton* refresh = getRefreshButton();
    refreshNotice_ = ResourceDataHelper::createSpirte(image_ui_notify);
    refreshNotice_->setPosition({refresh->getWidth() - 6, refresh->getHeight() - 6});
    refresh->addChild(refreshNotice_, 2);
    return true;
}

ItemList RefreshedShopDialog::currentGoods() const {
    return inventory().getShopItems();
}

// Buying

void RefreshedShopDialog::askForOne(const ItemPtr& goods) {
    const int price = goods->shopPrice;
    // Price takes coins first and zeus second: a shopPrice of 120 becomes Price(0, 120) with
    // shopUseZeus and Price(120, 0) without.
    const Price perPiece = goods->shopUseZeus ? Price(0, price) : Price(price, 0);
    // The lambda holds its own ItemPtr, so the item lives on while the box is open, even if the
    // shelf changes.
    const auto answer = [this, goods](BoxResult result) {
        if (result == BoxResult::Ok) confirmBuyItemCallback(goods, 1);
    };
    purchases().purchase(perPiece, tr("purchase"), tr("confirm_to_purchase"), {this, answer});
}

void RefreshedShopDialog::askForMany(const ItemPtr& goods) {
    const int price = goods->shopPrice;
    const Price perPiece = goods->shopUseZeus ? Price(0, price) : Price(price, 0);
    // An Ok counts here if nums() has also been marked confirmed. The number is read from it at
    // that moment, not when the question is put.
    const auto answer = [this, goods](BoxResult result) {
        if (result == BoxResult::Ok && nums()->confirmed)
            confirmBuyItemCallback(goods, nums()->count);
    };
    purchases().purchaseBuyNums(perPiece.getCoin(), perPiece.getZeus(), tr("purchase"),
                                tr("confirm_to_purchase"), {this, answer}, nums());
}

void RefreshedShopDialog::confirmBuyItemCallback(const ItemPtr& goods, int count) {
    // The parameter hides the method goods(), hence this->. refreshItems() below reads the list
    // from the inventory again, whether or not the purchase went through.
    if (shop_purchases::buyRefreshed(goods, count)) std::erase(this->goods(), goods);
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    refreshItems();
}

// Refreshing

int RefreshedShopDialog::refreshPrice() const {
    return player().getRefreshEquipPrice();
}

void RefreshedShopDialog::showFreeRefresh(bool free) {
    refreshNotice_->setVisible(free);
}

void RefreshedShopDialog::refreshBtnCallback() {
    SoundManager::sharedManager()->playCampSfx(CampSfx::TidyBackpack);
    const int price = player().getRefreshEquipPrice();
    const Price cost(0, price);
    if (PurchaseDialogHelper::purchaseWithoutConfirm(cost)) return postRefresh(price);

    const auto answer = [this, price](BoxResult result) {
        if (result != BoxResult::Ok) return;
        // The shop's sale began or ended while the box stood: asked again at today's price.
        if (player().getRefreshEquipPrice() != price) return refreshBtnCallback();
        postRefresh(price);
        SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    };
    purchases().purchase(cost, tr("refresh_shop"),
                         tr(price == 0 ? "free_this_fresh" : "confirm_to_refresh_weapon"),
                         {this, answer});
}

void RefreshedShopDialog::postRefresh(int price) {
    // Both values have to be noted before refreshGoods() runs, since the refresh changes the zeus
    // and the free count at once and the old ones could not be read afterwards.
    refreshCost_ = price;
    freeBeforeRefresh_ = inventory().getShopFreeRefreshCount();
    loading_layer::sharedManager()->showLoading(getParent());
    shop_purchases::refreshGoods(price, {this, &RefreshedShopDialog::onRequestCompleted});
}

void RefreshedShopDialog::onRequestCompleted(const Reply& reply) {
    const Json::Value& goods = reply["shop_equips"];
    // Both must hold: an answer with the right code but no array in shop_equips counts as failed,
    // and so does an array under another code.
    const bool refreshed = reply.code() == kRefreshed && goods.type() == Json::arrayValue;
    if (!refreshed) {
        // Nothing happened that the server has confirmed: the price goes back, as the total from
        // before the refresh, which is what the server still holds; no purse.
        loading_layer::sharedManager()->hideLoading(true);
        Purse().refundZeus(refreshCost_).store();
        // Set to the number noted in postRefresh(), not counted up by one, so a paid refresh that
        // took no free one leaves it right as well.
        player().setShopFreeRefreshCount(freeBeforeRefresh_);
        MyMessageBox::showMessage(tr("network_title"), tr("shop_refresh_failed"));
    } else {
        // The inventory is refilled first, because refreshItemGrid() lets refreshItems() read it
        // after the fade. The overlay stays up until then; the other branch has taken it down
        // itself.
        inventory().refreshItemsFromJson(goods);
        refreshItemGrid();
    }
    // Sent after a failure too, so that listeners, this dialog among them, take in the returned
    // zeus.
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
}

}  // namespace vh
