#include "game/league/shop/league_shop_dialog.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "core/net/request.h"
#include "engine/actions/actions.h"
#include "engine/text/ttf_label.h"
#include "game/hud/pop_item.h"
#include "game/items/item_ids.h"
#include "game/league/model/league_spell_type.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/inventory_data.h"
#include "game/shop/goods/shop_normal_item.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/lists/descr_panel.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"
#include "util/time_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kRows = 5;
constexpr int kColumns = 8;
constexpr float kMargin = 10;
constexpr int kRefreshed = 9;
constexpr int kBuyLeagueGoods = 4;
constexpr float kFadeStep = 0.1f;
constexpr float kFadeWait = 0.2f;

InventoryData& inventory() {
    return *player().getInventoryData();
}

BackPackData& bag() {
    return *player().getBackpackData();
}

int contribution() {
    return std::max(bag().getSpecialUsedCount(item_id::kLeagueCoin), 0);
}

}  // namespace

LeagueShopDialog::~LeagueShopDialog() {
    EventUtil::removeListener(this, MyProtocal::Msg_SyncData);
}

WidgetLayout* LeagueShopDialog::createRootWidget() {
    return loadLayout(json_ui_shop);
}

std::string LeagueShopDialog::getTitleText() const {
    return tr("bt_camp_4_3");
}

bool LeagueShopDialog::init() {
    if (!MyCampDialog::init()) return false;

    nums_ = std::make_shared<NumsInfo>();
    widget("resourcePanel")->removeAllChildren();
    contribution_ = place(
        "resourcePanel",
        ImageNumberPair::create(&image_member_contribution_little, std::to_string(contribution())));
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
    EventUtil::addListener(this, &LeagueShopDialog::onSyncData, MyProtocal::Msg_SyncData);
    return true;
}

void LeagueShopDialog::addRefreshButton() {
    TtfLabel* cost = addText("refreshLabel", tr("shop_reflash_cost"), 20, TextAlignment::Right);
    cost->setColor(ccClorWhiteGray);

    refreshButton_ = addTextButton("refreshBtn", "", {this, &LeagueShopDialog::refreshBtnCallback});
    refreshPrice_ = ImageNumberPair::create(&image_member_contribution_little, "0", 28);
    refreshPrice_->setScale(0.8f);
    UIHelper::addNodeToCenter(refreshButton_, refreshPrice_, 1, false);
}

void LeagueShopDialog::addGoods() {
    tabs_ = MyToggleTab::create(widget("myTab")->getContentSize(), false);
    place("myTab", tabs_.get());
    tabs_->setHeadActiveSize({118, 72});
    tabs_->setHeadInActiveSize({109, 63});
    tabs_->setActiveScale(0.8f);
    tabs_->setInActiveScale(0.5f);
    addInput(tabs_);

    goods_ = inventory().getLeagueShopItems();
    const Size room = tabs_->getContentNodeSize();
    shelf_ = engine::create<Node>();
    shelf_->setContentSize({room.width - 2 * kMargin, room.height - 2 * kMargin});
    grid_ = ShopNormalGrid::create(shelf_->getContentSize(), this, {}, kRows, kColumns);
    tabs_->addTab(image_campinfo_league_shop, {this, &LeagueShopDialog::itemTabCallback}, shelf_);
    grid_->attachTo(shelf_);
}

// Choosing

void LeagueShopDialog::itemTabCallback() {
    refreshButton_->setVisible(true);
    selected_ = nullptr;
    grid_->refreshData(goods_);
    ShopNormalItem* first = grid_->ItemAtIndex(0);
    if (first && first->getItem()) {
        grid_->setActiveUI(first);
        selected_ = first;
    }
    updateDetailInfo();
    grid_->getListView()->setScrollEnabled(true);
}

void LeagueShopDialog::activeItemChanged(MyWidgetLayer* cell) {
    auto* goods = dynamic_cast<ShopNormalItem*>(cell);
    if (!goods) return;
    selected_ = goods;
    updateDetailInfo();
}

void LeagueShopDialog::updateDetailInfo() {
    const ShopNormalItem* cell = selected_.get();
    showMsg(cell ? cell->getItem().get() : nullptr);
}

void LeagueShopDialog::showMsg(const ItemBase* item) {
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

void LeagueShopDialog::showPopBtns(ShopNormalItem* cell) {
    if (!cell || cell != selected_.get() || !cell->getItem()) return;

    const ItemPtr goods = cell->getItem();
    if (player().getLeagueSpellValue(LeagueSpellType::LeagueStore) < goods->shopLevel) {
        return Toast::showWarning(tr("league_level_is_too_low"));
    }
    std::vector<PopItemBtnsData> buttons{
        {tr("purchase"), {this, [this] { checkBtnCallback(false); }}}};
    if (goods->shopStock > 1) {
        buttons.push_back({tr("purchase_all"), {this, [this] { checkBtnCallback(true); }}});
    }
    PopItemBtns::showBtnsPop(cell, buttons);
}

// Buying

void LeagueShopDialog::checkBtnCallback(bool buyAll) {
    const ShopNormalItem* cell = selected_.get();
    if (!cell || !cell->getItem()) return;
    PopItemBtns::fadeOut();

    const ItemPtr goods = cell->getItem();
    if (goods->typeId != item_id::kLegendFragment && !bag().canPlaceItemByType(goods->typeId, 1)) {
        return Toast::showWarning(tr("no_grid_for_item"));
    }

    PurchaseParam param;
    param.title = tr("purchase");
    param.content = tr("confirm_to_purchase");
    param.contribution = goods->shopPrice;
    if (goods->shopStock < 2) {
        param.callback = {this, [this, goods](BoxResult result) {
                              if (result == BoxResult::Ok) postPurchase(goods, 1);
                          }};
        return purchases().purchaseWithContribution(param);
    }

    *nums_ = NumsInfo();
    nums_->item = goods;
    const ItemPtr held = bag().findItemByType(goods->typeId);
    nums_->usedCount = held ? held->count : 0;
    nums_->count = buyAll ? goods->shopStock : 1;
    nums_->holdLimit = goods->maxCount;
    nums_->maxCount = goods->shopStock;
    nums_->goodsFrame = goods->iconName;
    nums_->goodsName = goods->name;
    if (goods->typeId == item_id::kLegendFragment) {
        nums_->useImageRecord = true;
        nums_->imageRecord = goods->iconImage;
    }
    param.callback = {this, [this, goods](BoxResult result) {
                          if (result == BoxResult::Ok && nums_->confirmed) {
                              postPurchase(goods, nums_->count);
                          }
                      }};
    purchases().purchaseBuyNumsWithContribution(param, nums_);
}

void LeagueShopDialog::postPurchase(const ItemPtr& goods, int count) {
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    const int cost = goods->shopPrice * count;
    const int index = goods->shopIndex;
    goods->createGUID();

    OpList spent;
    if (!bag().reduceItemByTypeID(item_id::kLeagueCoin, cost, spent)) return;
    Json::Value consumed(Json::arrayValue);
    for (Json::Value& op : spent) consumed.append(std::move(op));

    Json::Value placed;
    bool soldOut = false;
    bag().insertRefreshedShopItem(goods, count, placed, soldOut);
    Json::Value itemOps(Json::arrayValue);
    itemOps.append(placed);
    if (soldOut) {
        std::erase(goods_, goods);
        inventory().removeLeagueShopItem(goods);
    }

    Request("CommitShopOps")
        .addOperation(JsonUtil::object({{"op", kBuyLeagueGoods},
                                        {"commit_time", getCurrentTime()},
                                        {"index", index},
                                        {"num", count},
                                        {"cost", cost},
                                        {"consume_item_ops", consumed},
                                        {"item_ops", itemOps}}))
        .stamp()
        .tag(AsynchManager::kTag)
        .commit();
    refreshItems();
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    refreshMemberContribution();
}

// Refreshing

void LeagueShopDialog::update(float dt) {
    MyCampDialog::update(dt);
    const int price = player().getRefreshEquipPriceInLeagueStore();
    refreshButton_->setString(price > 0 ? "" : tr("free"));
    refreshButton_->showNotify(price <= 0);
    refreshPrice_->setVisible(price > 0);
    refreshPrice_->setNumber(price);
    grid_->update(dt);
}

void LeagueShopDialog::refreshBtnCallback() {
    const int price = player().getRefreshEquipPriceInLeagueStore();
    if (contribution() < price) return Toast::showWarning(tr("contribution_not_enough"));

    SoundManager::sharedManager()->playCampSfx(CampSfx::TidyBackpack);
    // A refresh needs no question.
    postRefresh(price);
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
}

void LeagueShopDialog::postRefresh(int price) {
    player().setLeagueStoreFreeRefreshCount(0);
    loading_layer::sharedManager()->showLoading(getParent());

    OpList spent;
    if (price > 0) bag().reduceItemByTypeID(item_id::kLeagueCoin, price, spent);
    Json::Value itemOps(Json::arrayValue);
    for (Json::Value& op : spent) itemOps.append(std::move(op));

    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    Request("RefreshLeagueShop", {{"cost", price}, {"free", price < 1 ? 1 : 0}})
        .set("item_ops", itemOps)
        .stamp()
        .tag(AsynchManager::kTag)
        .commit({this, &LeagueShopDialog::onRequestCompleted});
    refreshMemberContribution();
}

void LeagueShopDialog::onRequestCompleted(const Reply& reply) {
    if (reply.code() == kRefreshed && reply["shop_equips"].type() == Json::arrayValue) {
        inventory().refreshLeagueItemsFromJson(reply["shop_equips"]);
        refreshItemGrid();
    }
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
}

void LeagueShopDialog::refreshItems() {
    goods_ = inventory().getLeagueShopItems();
    grid_->refreshData(goods_);
    if (ShopNormalItem* again = grid_->getItemByData(shown_)) {
        grid_->setActiveUI(again);
        selected_ = again;
    }
    updateDetailInfo();
}

void LeagueShopDialog::refreshItemGrid() {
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

void LeagueShopDialog::refreshMemberContribution() {
    contribution_->setString(std::to_string(contribution()));
}

void LeagueShopDialog::toFadeOut() {
    PopItemBtns::fadeOut();
    MyCampDialog::toFadeOut();
}

void LeagueShopDialog::onSyncData() {
    syncData();
    refreshMemberContribution();
}

}  // namespace vh
