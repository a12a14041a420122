/*
 * Builds and runs what the shops of changing goods have in common, and leaves the selling to the
 * subclass. A choice comes in through activeItemChanged() or itemTabCallback() and goes on through
 * updateDetailInfo() to showMsg(), which fills or hides the description. A purchase goes from
 * showPopBtns() to checkBtnCallback(), which checks the bag and hands over to askForOne() or
 * askForMany(). goods_ is a copy of the model's list, taken again in refreshItems(), while shown_
 * remembers the described item across such a change.
 */
#include "game/shop/refreshed/refreshed_goods_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "engine/actions/actions.h"
#include "engine/text/ttf_label.h"
#include "game/hud/pop_item.h"
#include "game/items/item_ids.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/shop/goods/shop_normal_item.h"
#include "ui/lists/descr_panel.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kRows = 5;
constexpr int kColumns = 8;
constexpr float kMargin = 10;
constexpr float kFadeStep = 0.1f;
constexpr float kFadeWait = 0.2f;

}  // namespace

RefreshedGoodsDialog::~RefreshedGoodsDialog() {
    EventUtil::removeListener(this, MyProtocal::Msg_SyncData);
}

bool RefreshedGoodsDialog::init(const Look& look) {
    if (!MyCampDialog::init()) return false;

    // Allocated once: checkBtnCallback() overwrites the contents and keeps the pointer, so nums()
    // gives the subclass the same object before and after a question.
    nums_ = std::make_shared<NumsInfo>();
    UIHelper::setUIBoardDown(widget("bottom"));
    widget("zeus_describe")->setVisible(false);
    widget("checkBtn")->setVisible(false);
    noItem_ = addText("bottom", tr("no_item_selected"), 24);

    Node* bottom = widget("bottom");
    panel_ = engine::create<DescrPanel>(bottom->getContentSize());
    bottom->addChild(panel_, 10);
    addInput(panel_);

    addRefreshButton(*look.refreshCurrency);
    addGoods(*look.tab);

    // The tab is activated after everything else is built, because itemTabCallback() touches the
    // refresh button, the grid, the panel and the no-item text.
    tabs_->setActivatedIndex(0);
    scheduleUpdate();
    EventUtil::addListener(this, &RefreshedGoodsDialog::onSyncData, MyProtocal::Msg_SyncData);
    return true;
}

void RefreshedGoodsDialog::addRefreshButton(const ImageData& currency) {
    TtfLabel* cost = addText("refreshLabel", tr("shop_reflash_cost"), 20, TextAlignment::Right);
    cost->setColor(ccClorWhiteGray);

    refreshButton_ = addTextButton("refreshBtn", "", {this, [this] { refreshBtnCallback(); }});
    refreshPrice_ = ImageNumberPair::create(&currency, "0", 28);
    refreshPrice_->setScale(0.8f);
    // Anchored at its middle, the price stays centred whatever its number's width.
    UIHelper::addNodeAt(refreshButton_, refreshPrice_, Anchor::kCenter, 1);
}

void RefreshedGoodsDialog::addGoods(const ImageData& tab) {
    tabs_ = MyToggleTab::create(widget("myTab")->getContentSize(), false);
    place("myTab", tabs_.get());
    tabs_->setHeadActiveSize({118, 72});
    tabs_->setHeadInActiveSize({109, 63});
    tabs_->setActiveScale(0.8f);
    tabs_->setInActiveScale(0.5f);
    addInput(tabs_);

    goods_ = currentGoods();
    const Size room = tabs_->getContentNodeSize();
    shelf_ = engine::create<Node>();
    // A margin is left on both sides: a room of 600 x 400 gives a shelf of 580 x 380.
    shelf_->setContentSize({room.width - 2 * kMargin, room.height - 2 * kMargin});
    grid_ = ShopNormalGrid::create(shelf_->getContentSize(), this, {}, kRows, kColumns);
    tabs_->addTab(tab, {this, &RefreshedGoodsDialog::itemTabCallback}, shelf_);
    grid_->attachTo(shelf_);
}

// Choosing

void RefreshedGoodsDialog::itemTabCallback() {
    refreshButton_->setVisible(true);
    // The selection is emptied before the cells get their goods, so an empty shelf reaches
    // updateDetailInfo() with nothing selected and shows the no-item text.
    selected_ = nullptr;
    grid_->refreshData(goods_);
    ShopNormalItem* first = grid_->ItemAtIndex(0);
    if (first && first->getItem()) grid_->setActiveUI(first);
    updateDetailInfo();
    grid_->getListView()->setScrollEnabled(true);
}

void RefreshedGoodsDialog::activeItemChanged(MyWidgetLayer* cell) {
    auto* goods = dynamic_cast<ShopNormalItem*>(cell);
    if (!goods) return;
    selected_ = goods;
    updateDetailInfo();
}

void RefreshedGoodsDialog::updateDetailInfo() {
    const ShopNormalItem* cell = selected_.get();
    showMsg(cell ? cell->getItem().get() : nullptr);
}

// shown_ shares ownership of the item, so the item must already belong to a shared pointer. The
// const_cast is there because shared_from_this() on a const object would give a pointer to const.
// Null clears shown_ and swaps the panel for the no-item text.
void RefreshedGoodsDialog::showMsg(const ItemBase* item) {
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

void RefreshedGoodsDialog::showPopBtns(ShopNormalItem* cell) {
    if (!cell || cell != selected_.get() || !cell->getItem()) return;
    if (!maySell(*cell->getItem())) return;

    std::vector<PopItemBtnsData> buttons{
        {tr("purchase"), {this, [this] { checkBtnCallback(false); }}}};
    // With a single piece in stock both buttons would buy the same, so the second is left out.
    if (cell->getItem()->shopStock > 1) {
        buttons.push_back({tr("purchase_all"), {this, [this] { checkBtnCallback(true); }}});
    }
    PopItemBtns::showBtnsPop(cell, buttons);
}

// Buying

void RefreshedGoodsDialog::checkBtnCallback(bool buyAll) {
    const ShopNormalItem* cell = selected_.get();
    if (!cell || !cell->getItem()) return;
    PopItemBtns::fadeOut();

    // Legend fragments need no room in the bag: they join the legend that they belong to.
    const ItemPtr goods = cell->getItem();
    BackPackData& bag = *player().getBackpackData();
    if (goods->typeId != item_id::kLegendFragment && !bag.canPlaceItemByType(goods->typeId, 1)) {
        return Toast::showWarning(tr("no_grid_for_item"));
    }
    // A stock of 1 needs no choice of number. With a stock of 5 the question starts at count 5 for
    // buyAll and at 1 otherwise, and maxCount is 5 in both cases.
    if (goods->shopStock < 2) return askForOne(goods);

    *nums_ = NumsInfo();
    // nums_ was just reset as a whole, so nothing of an earlier question carries over, such as the
    // useImageRecord of a legend fragment.
    nums_->item = goods;
    const ItemPtr held = bag.findItemByType(goods->typeId);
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
    askForMany(goods);
}

// New goods

void RefreshedGoodsDialog::update(float dt) {
    MyCampDialog::update(dt);
    // Asked again in each frame, so a price that changes while the dialog is open needs no event.
    // A price of 30 hides the word and shows the number; 0 shows the word and the free mark.
    const int price = refreshPrice();
    refreshButton_->setString(price > 0 ? "" : tr("free"));
    showFreeRefresh(price <= 0);
    refreshPrice_->setVisible(price > 0);
    refreshPrice_->setNumber(price);
    grid_->update(dt);
}

void RefreshedGoodsDialog::refreshItems() {
    goods_ = currentGoods();
    grid_->refreshData(goods_);
    // Cells may hold other goods after the refill, so the described item is looked up again by
    // shown_ and its cell, if there is one, made active.
    if (ShopNormalItem* again = grid_->getItemByData(shown_)) grid_->setActiveUI(again);
    afterRefreshItems();
}

// Expects the model to hold the new goods already. goods_ still lists the old ones at first, so
// the first loop collects the cells to fade out; the list changes in refreshItems(), after the
// wait.
void RefreshedGoodsDialog::refreshItemGrid() {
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

void RefreshedGoodsDialog::toFadeOut() {
    PopItemBtns::fadeOut();
    MyCampDialog::toFadeOut();
}

void RefreshedGoodsDialog::onSyncData() {
    syncData();
}

}  // namespace vh
