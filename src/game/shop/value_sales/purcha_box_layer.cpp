/*
 * Draws a page that sells one box of goods for zeus, and carries the purchase through to the
 * server's answer. setData keeps the operation and the index, and box() looks the box up from them
 * each time it is needed. A press on the button checks the sale and the bag, then asks the player;
 * the confirmation checks the sale again and sends the request. The bag and the purse change only
 * in onRequestCompleted, from the values in the reply, and the owning dialog then spreads the
 * news.
 */
#include "game/shop/value_sales/purcha_box_layer.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "core/net/request.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/item_base.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/activities/accum_pages.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "game/shop/value_sales/added_value_sales_dialog.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"
#include "ui/style.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kTitleSize = 30;
/// The box goes into the bag as one chest.
constexpr int kChestRoom = 101;

// Gives an empty name for a currency outside the table or an unknown soldier class, so the row
// shows a blank name and does not fail.
std::string nameOf(const AccumItemData& reward) {
    switch (reward.kind()) {
        case RewardKind::Equipment: return tr("random_equip_name");
        case RewardKind::Currency: {
            // The position is the reward's t1, so the order matters: 1 gives "zeus", and 4 is past
            // the end and gives "".
            constexpr const char* kCurrencies[] = {"silver_coins", "zeus", "fragment", "223_name"};
            return reward.t1 >= 0 && reward.t1 < std::ssize(kCurrencies)
                       ? tr(kCurrencies[reward.t1])
                       : "";
        }
        case RewardKind::Soldier: {
            const ClassType* unitClass = ClassType::Get(reward.t1);
            return unitClass ? tr(unitClass->name()) : "";
        }
        case RewardKind::LegendPiece: {
            // For a legend piece t2 is part of the key and not an amount, which is why
            // PurchaBoxItem::setData does not print it.
            const auto piece = player().getLengendpackData()->getLengendItem(reward.t1, reward.t2);
            return piece ? piece->name : ItemBase::getItemNameByT0T1T2(reward);
        }
        default: return ItemBase::getItemNameByT0T1T2(reward);
    }
}

}  // namespace

// A good of the box

bool PurchaBoxItem::init() {
    if (!MyWidgetLayer::init()) return false;
    setRootLayout("purcha_box_item");
    setContentSize(getRootWidget()->getContentSize());
    icon_ = place("icon", engine::create<PurchAccumRewardItem>());
    addInput(icon_);
    name_ = addLabel("label", "none", 20, Anchor::kLeft);
    name_->setColor(ccClorWhiteGray);
    count_ = addNumber("num", "100", 24);
    UIHelper::setBackground(widget("divider"), "point_grey", {1, 1, 1, 1});
    return true;
}

void PurchaBoxItem::setData(const OperationPurchaBox::Box* box, int index) {
    if (!box || index < 0 || index >= std::ssize(box->items)) return;
    const AccumItemData& reward = box->items[index];
    icon_->setData(&reward);
    // The row prints the amount in its own label, so the icon's is hidden.
    icon_->setShown("num", false);

    // Equipment and legend pieces always show "1". For other goods t2 is the amount: 500 shows
    // "500", while 0 or less hides the number.
    const bool whole =
        reward.kind() == RewardKind::Equipment || reward.kind() == RewardKind::LegendPiece;
    count_->setString(whole ? "1" : HString::format("%d", reward.t2));
    count_->setVisible(whole || reward.t2 > 0);
    name_->setString(nameOf(reward));
}

// The box

bool PurchaBoxLayer::init(AddedValueSalesDialog* dialog) {
    if (!ActivityBaseLayer::init(dialog, "bundle_sales")) return false;
    initSpineImage("image", spine_purcha_box_image);
    title_ = addLabel("title", tr("added_value_title"), kTitleSize);
    price_ = place("price", ImageNumberPair::create(&image_ui_item_zeus, "0000", 28));
    addTimeAndExtras(tr("buy_get_extern"));
    rewards_ =
        ItemGrid<PurchaBoxItem>::addTo(*this, "extern_get_bg", {this, &PurchaBoxLayer::fillRow});
    // One row until setData knows the goods; with no box yet, fillRow keeps it hidden.
    rewards_->setCount(1);
    addBuyButtonAndDescription();
    return true;
}

// Null before setData, or when the index is outside the operation's boxes. The pointer leads into
// the operation's own list, so it is good only as long as that list stays unchanged.
const OperationPurchaBox::Box* PurchaBoxLayer::box() const {
    if (!operation_ || index_ < 0 || index_ >= std::ssize(operation_->boxes)) return nullptr;
    return &operation_->boxes[index_];
}

void PurchaBoxLayer::setData(const OperationPurchaBox* operation, int index) {
    // Both fields are set before box() is called, since it reads them.
    operation_ = operation;
    index_ = index;
    const OperationPurchaBox::Box* shown = box();
    if (!shown) return;

    title_->setString(tr("purchaes_box_title"));
    description_->setString(tr("purchaes_box_des"));
    price_->setString(HString::format("%d", shown->price));
    startCountdown(operation->getRemainTime());
    // The grid gets at least one row. For a box without goods, fillRow hides that row because 0 <
    // 0 is false.
    rewards_->setCount(std::max<int>(std::ssize(shown->items), 1));
}

void PurchaBoxLayer::fillRow(PurchaBoxItem& row, int index) {
    const OperationPurchaBox::Box* shown = box();
    row.setVisible(shown && index < std::ssize(shown->items));
    if (row.isVisible()) row.setData(shown, index);
}

bool PurchaBoxLayer::isOnSale() const {
    if (operation_ && operation_->isCurrent()) return true;
    // The page stays open past its operation's end, after which nothing is sold.
    Toast::showWarning(tr("can_not_purchase"));
    return false;
}

void PurchaBoxLayer::buyBtnCallback() {
    const OperationPurchaBox::Box* sold = box();
    // The box is tested first, so a page without one stays silent and the warning is kept for a
    // sale that has ended.
    if (!sold || !isOnSale()) return;
    // Room is checked before the player is asked to pay.
    if (!player().getBackpackData()->canPlaceItemByType(kChestRoom, 1)) {
        return Toast::showWarning(tr("no_slot_for_cancel"));
    }
    purchases().purchase(Price(0, sold->price), tr("purchase"), tr("confirm_to_purchase"),
                         {this, &PurchaBoxLayer::confirmBuyBoxCallback}, {.showZeusLine = true});
}

void PurchaBoxLayer::confirmBuyBoxCallback(BoxResult result) {
    // The sale can end while the question is open, so it is checked again here.
    if (result != BoxResult::Ok || !box() || !isOnSale()) return;
    loading_layer::sharedManager()->showLoading(Director::get().getRunningScene(),
                                                loading_layer::kRequestTimeout, false);
    // Of the box, only its index is put in the request, neither price nor goods.
    Request("BuyActivityBox")
        .set("index", index_)
        .tag("AsynchManager")
        .commit({this, &PurchaBoxLayer::onRequestCompleted}, false);
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
}

void PurchaBoxLayer::onRequestCompleted(const Reply& reply) {
    // Comes before any return, so a failed purchase does not leave the loading layer up.
    loading_layer::sharedManager()->hideLoading(true);

    // Only a sale that the server confirms, in full, changes the bag and the purse.
    const Json::Value& items = reply["item_ops"];
    const Json::Value& zeus = reply["player_zeus"];
    // Both fields may be absent, but a field of the wrong type fails the whole reply. With kBought
    // and a balance of 350 the purse becomes 350; with "350" as a string nothing changes and the
    // message is shown.
    const bool whole =
        reply.code() == kBought && (items.isNull() || items.type() == Json::arrayValue) &&
        (zeus.isNull() || zeus.type() == Json::intValue || zeus.type() == Json::uintValue);
    if (!whole) {
        MyMessageBox::showMessage(tr("network_title"), tr("purchaes_box_failed"));
        return;
    }

    if (!items.empty()) player().getBackpackData()->updateJson(items);
    // Without a balance the purse stays as it was; the next login tells it.
    if (!zeus.isNull()) player().getPlayInfoData()->setZeus(zeus.asInt());
    // Comes last, so that those who hear of the sync read the new bag and purse.
    if (AddedValueSalesDialog* owner = dialog()) owner->synchData();
}

}  // namespace vh
