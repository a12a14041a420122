/*
 * Runs the shop on a map: a grid of goods, a description of the chosen one, and the purchase. The
 * choice is kept as an index in active_, and the good is looked up afresh from stock_ at each
 * step, since a dialog may be answered much later. Equipment is bought singly after a
 * confirmation, other items through a dialog that asks for a number. Both ways end in
 * showPurchase(), which brings the resources, the saved data, the grid and the description up to
 * date.
 */
#include "game/map_ui/shop/map_shop.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/sprite.h"
#include "game/hud/pop_item.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/tools/map_bag_mgr.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/shop/model/nums_info.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/lists/descr_panel.h"
#include "ui/notices/toast.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_toggle_tab.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kRows = 3;
constexpr int kColumns = 8;
constexpr float kRowGap = 15;
// The total for both sides: the shelves are centred, so 10 is left at each edge.
constexpr Size kGridMargins(20, 20);
constexpr int kOwnedIconHeight = 36;

BackPackData& bag() {
    return *player().getBackpackData();
}

// Coins come first and zeus second; one of the two is always 0.
Price priceOf(const MapShopGood& good) {
    return good.costsZeus ? Price(0, good.price) : Price(good.price, 0);
}

std::string explainLackOfRoom(const ItemBase& item) {
    // An item that stacks and is already in the bag failed because its stack is full; anything
    // else lacks a free cell.
    const bool hasStack = ItemBase::isUsedItem(item.typeId) && bag().haveItemByType(item.typeId);
    return hasStack ? HString::format(tr("The_package_upper_limit"), item.name)
                    : tr("no_grid_for_item");
}

}  // namespace

WidgetLayout* mapShop::createRootWidget() {
    return loadLayout(json_ui_shop_map);
}

std::string mapShop::getTitleText() const {
    return tr("store");
}

bool mapShop::init(int shopId) {
    if (!MyMapDialog::init()) return false;

    // The stock must exist before addGoods(), whose grid reads it to fill the cells.
    stock_.emplace(shopId);
    ownedCount_ = place("refreshBtn",
                        ImageMyLabelPair::create(Sprite::createWithFrameName("item_204"), "", 24),
                        Anchor::kRight);

    Node* panel = widget("description");
    UIHelper::setUIBoardDown(panel);
    description_ = create<DescrPanel>(panel->getContentSize());
    panel->addChild(description_);
    addInput(description_);

    // The label and the description above have to stand already, because the tab's callback calls
    // select(), which writes to both.
    addGoods();
    // After the tabs, whose callback clears the choice.
    select(0);
    return true;
}

void mapShop::addGoods() {
    MyToggleTab* tabs = MyToggleTab::create(widget("myTab")->getContentSize(), false);
    place("myTab", tabs);
    tabs->setActiveScale(0.8f);
    tabs->setInActiveScale(0.5f);

    const Size room = tabs->getContentNodeSize();
    Node* shelves = create<Node>();
    shelves->setContentSize({room.width - kGridMargins.width, room.height - kGridMargins.height});
    UIHelper::addNodeAt(tabs->getContentNode(), shelves, Anchor::kCenter);

    grid_ = ItemGrid<MapShopItem>::addTo(*this, shelves, {this, &mapShop::fillCell},
                                         {.columns = kColumns, .gap = kRowGap});
    grid_->onTap({this, &mapShop::showPopBtns});
    // Always 24 cells; those beyond the goods are filled with null and stay empty.
    grid_->setCount(kRows * kColumns);

    tabs->addTab(image_ui_backpack_tab3, {this, [this] { select(kNoCell); }}, shelves);
    tabs->setActivatedIndex(0);
}

void mapShop::fillCell(MapShopItem& cell, int index) {
    const MapShopGood* good = stock_->at(index);
    cell.show(good);
    // Taken from active_, so a refilled cell gets its focus back, but an empty one never has it.
    cell.setFocused(good && index == active_);
    cell.onPress({this, [this, index] { select(index); }});
}

void mapShop::toFadeOut() {
    PopItemBtns::fadeOut();
    MyMapDialog::toFadeOut();
}

// Choosing

void mapShop::select(int index) {
    // Before active_ changes, as activeGood() still has to find the old choice. The cell is
    // checked too, since getCell() may have none to give.
    if (MapShopItem* before = activeGood() ? getCell(active_) : nullptr) before->setFocused(false);
    active_ = index;

    const MapShopGood* good = activeGood();
    if (MapShopItem* cell = good ? getCell(index) : nullptr) cell->setFocused(true);
    showMsg(good ? good->item.get() : nullptr);
}

void mapShop::showMsg(const ItemBase* item) {
    MyMapDialog::showMsg(item);

    // White items, and no item at all, share the grey text; the others use their own colour.
    const bool isPlain = !item || item->color == item_color::kWhite;
    description_->showDescr(texts_.name, texts_.level, texts_.attributes, texts_.description,
                            isPlain ? ccClorWhiteGray : item->getColor3B());
    showOwnedCount(item);
}

void mapShop::showOwnedCount(const ItemBase* item) {
    // The owned count is only for items of the used kind that the bag already holds, so equipment
    // hides it.
    const bool isUsed = item && ItemBase::isUsedItem(item->typeId);
    const ItemPtr owned = isUsed ? bag().findItemByType(item->typeId) : nullptr;
    ownedCount_->setVisible(owned != nullptr);
    if (!owned) return;

    ownedCount_->setData(owned->iconImage,
                         HString::format(tr("current_used_count"), owned->count, owned->maxCount));
    ownedCount_->setIconScaleByHeight(kOwnedIconHeight);
}

void mapShop::showPopBtns(int index) {
    // A tap on an empty cell offers nothing to buy.
    if (!stock_->at(index)) return;

    PopItemBtns::showBtnsPop(getCell(index),
                             {{tr("purchase"), {this, &mapShop::checkBtnCallback}}});
}

// Buying

void mapShop::checkBtnCallback() {
    PopItemBtns::fadeOut();

    // The checks go from stock to room to kind, and the first that fails gives the message. Room
    // is asked for a single unit; holdLimit bounds larger numbers later.
    const MapShopGood* good = activeGood();
    if (!good || good->stock == 0) return Toast::showWarning(tr("ItemOnEnough"));
    if (!bag().canPlaceItemByType(good->item->typeId, 1)) {
        return Toast::showWarning(explainLackOfRoom(*good->item));
    }
    if (!good->item->isEquip()) return buyNumsUsed(*good);

    purchases().purchase(priceOf(*good), tr("purchase"), tr("confirm_to_purchase"),
                         {this, &mapShop::confirmBuyCallback}, {.offerTopUp = true});
}

void mapShop::buyNumsUsed(const MapShopGood& good) {
    const ItemBase& item = *good.item;

    // Shared between the dialog and the answer below, which reads the chosen count from it once
    // the player has decided.
    const auto nums = std::make_shared<NumsInfo>();
    nums->item = good.item;
    nums->usedCount = bag().querryCountByType(item.typeId);
    // Limits what is held in the end, not what is bought: with 5 in stock, 3 held and a maximum of
    // 6 it is min(8, 6) = 6, which leaves room for 3 more.
    nums->holdLimit = std::min(good.stock + nums->usedCount, item.maxCount);
    nums->goodsFrame = item.iconName;
    nums->goodsName = item.name;
    nums->limitText = tr("no_more_inventory");

    const auto answer = [this, nums](BoxResult result) {
        if (result == BoxResult::Ok && nums->confirmed) confirmBuyUsedCallback(nums->count);
    };
    const Price price = priceOf(good);
    purchases().purchaseBuyNums(price.getCoin(), price.getZeus(), tr("purchase"),
                                tr("confirm_to_purchase"), {this, answer}, nums);
}

void mapShop::confirmBuyUsedCallback(int count) {
    if (!activeGood()) return;

    // The stock sells one unit at a time, so the loop repeats the sale for the good at active_.
    for (int unit = 0; unit < count; ++unit) stock_->buyUsed(active_);
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);

    const PvEMapMenu* menu = PvEMapMenu::current();
    // The bag of tools shows counts of its own, which the purchase may have changed; without a
    // menu there is none to refresh.
    if (MapBagMgr* tools = menu ? menu->getMapBagMgr() : nullptr) tools->refreshNum();
    showPurchase();
}

void mapShop::confirmBuyCallback(BoxResult result) {
    // The sale runs only after Ok, and the views are renewed only if it succeeds.
    if (result == BoxResult::Ok && activeGood() && stock_->buyEquipment(active_)) showPurchase();
}

void mapShop::showPurchase() {
    if (MapMenu::_currentMapMenu) MapMenu::_currentMapMenu->updateResource();
    syncData();

    grid_->refresh();
    // Choosing the same index again renews the description and the owned count, which refreshing
    // the grid does not touch.
    select(active_);
}

}  // namespace vh
