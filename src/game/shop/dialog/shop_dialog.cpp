/*
 * Builds the shop's tabs and keeps the boards below them in step with the selection. A tab change
 * clears the selection, refills the visible grid and picks its first cell; a cell reported by a
 * grid goes through activeItemChanged. Both paths work on the weak pointer selected_, from which
 * the detail texts and the used count are drawn. The full shop has a goods grid and a pack grid,
 * the premium shop only the latter, so goodsGrid_ may be null. Each update also compares the
 * running sale with the one the goods were priced under.
 */
#include "game/shop/dialog/shop_dialog.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "game/hud/pop_item.h"
#include "game/items/kinds/usable_items.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/goods/shop_normal_item.h"
#include "game/shop/model/goods/shop_goods.h"
#include "game/shop/model/store/store_manager.h"
#include "game/shop/zeus/shop_zeus_grid.h"
#include "game/shop/zeus/shop_zeus_item.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/layout/widget_json_storage.h"
#include "ui/lists/descr_panel.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kGoodsRows = 6;
constexpr int kGoodsColumns = 8;
constexpr int kPackColumns = 13;
// Packs from this index on are brought into sight by scrolling straight to the end of the row.
constexpr int kLastCoinPack = 12;
/// Between the tab's frame and the grids.
constexpr float kMargin = 10;
/// The row of packs is a little higher than a card.
constexpr float kPackRowShare = 1.1f;
// The picture for a used count when the item has no icon of its own.
constexpr int kUsedItemIcon = 1000;
constexpr int kScrollLimit = SpellInfo::kScrollLimit;

/// Until the premium tab has been opened once, it shows a mark during the first-purchase offer.
bool premiumTabUnseen = true;

}  // namespace

ShopDialog* ShopDialog::create(ShopType type, bool flag) {
    return engine::create<ShopDialog>(type, flag);
}

ShopDialog* ShopDialog::openOverScene(ShopType type, int zOrder) {
    ShopDialog* shop = create(type);
    if (!shop) return nullptr;

    shop->setTouchPriority(kOverSceneTouchPriority);
    shop->gotoZeusTab();
    // The caller gets null both when the shop can't be created and when the dialog isn't opened.
    return openDialog(shop, {.zOrder = zOrder, .tag = kTagInCamp}) ? shop : nullptr;
}

// Both listeners were registered with this object in init, and must go before it does, or an event
// would reach a destroyed dialog.
ShopDialog::~ShopDialog() {
    EventUtil::removeListener(this, MyProtocal::Msg_PurchaseSuccess);
    EventUtil::removeListener(this, MyProtocal::Msg_SyncData);
}

WidgetLayout* ShopDialog::createRootWidget() {
    return loadLayout(json_ui_shop);
}

std::string ShopDialog::getTitleText() const {
    return tr("store");
}

bool ShopDialog::init(ShopType type, bool flag) {
    if (!MyCampDialog::init()) return false;

    type_ = type;
    flag_ = flag;
    nums_ = std::make_shared<NumsInfo>();

    addUsedCount();
    addBottom();
    addPackLabels();
    addTabs();
    // The goods tabs go in before the premium tab, so that in the full shop the tab indices 0, 1
    // and 2 match TabType.
    if (type_ == ShopType::Full) addGoodsTabs();
    addPremiumTab();

    // The tab callbacks touch both boards, the used count and the pack grid, so no tab is
    // activated until all of these exist.
    tabs_->setActivatedIndex(0);
    scheduleUpdate();
    EventUtil::addListener(this, &ShopDialog::onPurchaseSuccess, MyProtocal::Msg_PurchaseSuccess);
    EventUtil::addListener(this, &ShopDialog::onSyncData, MyProtocal::Msg_SyncData);
    return true;
}

void ShopDialog::addUsedCount() {
    usedCount_ = place("refreshBtn",
                       ImageMyLabelPair::create(Sprite::createWithFrameName("item_204"),
                                                tr("current_used_count"), 34),
                       Anchor::kRight);
    usedCount_->getIcon()->setScale(0.8f);
    UIHelper::moveNode(usedCount_->getIcon(), {3, 0});
    UIHelper::moveNode(usedCount_, {-20, 0});
    usedCount_->setVisible(false);
}

void ShopDialog::addBottom() {
    UIHelper::setUIBoardDown(widget("bottom"));
    UIHelper::setUIBoardDown(widget("zeus_describe"));
    widget("zeus_describe")->setVisible(false);

    describe_ = addText("describe", "", 24);
    purchaseButton_ =
        addTextButton("checkBtn", tr("purchase"), {this, &ShopDialog::checkBtnCallback});

    Node* bottom = widget("bottom");
    panel_ = engine::create<DescrPanel>(bottom->getContentSize());
    bottom->addChild(panel_, 10);
    addInput(panel_);
}

void ShopDialog::addTabs() {
    tabs_ = MyToggleTab::create(widget("myTab")->getContentSize(), false);
    place("myTab", tabs_.get());
    tabs_->setHeadActiveSize({118, 72});
    tabs_->setHeadInActiveSize({109, 63});
    tabs_->setActiveScale(0.8f);
    tabs_->setInActiveScale(0.5f);
    addInput(tabs_);
}

void ShopDialog::addGoodsTabs() {
    // Noted before the goods are priced: if the sale changes in between, followSale sees a
    // difference and prices them again.
    pricedUnderSale_ = shop_goods::shopSalePercent();
    itemGoods_ = shop_goods::usedItems();
    spellGoods_ = shop_goods::spells();

    // The tabs centre a view that has no parent yet, and show it only while its tab is active.
    const Size room = tabs_->getContentNodeSize();
    goodsShelf_ = engine::create<Node>();
    goodsShelf_->setContentSize({room.width - 2 * kMargin, room.height - 2 * kMargin});

    // One grid and one shelf serve both goods tabs; the tab callbacks only swap the list it shows.
    goodsGrid_ = ShopNormalGrid::create(goodsShelf_->getContentSize(), this, itemGoods_, kGoodsRows,
                                        kGoodsColumns);

    tabs_->addTab(image_ui_backpack_tab3, {this, [this] { currentTabChanged(TabType::Items); }},
                  goodsShelf_);
    tabs_->addTab(image_ui_campfirebutton_skill,
                  {this, [this] { currentTabChanged(TabType::Spells); }}, goodsShelf_);
    goodsGrid_->attachTo(goodsShelf_);
}

void ShopDialog::addPremiumTab() {
    packs_ = shop_goods::premiumPacks();

    const Size room = tabs_->getContentNodeSize();
    packShelf_ = engine::create<Node>();
    // As high as the cards, under the top of the tab.
    const float cards =
        WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("shop_zues_item").height *
        kPackRowShare;
    packShelf_->setContentSize({room.width - 2 * kMargin, cards});
    packGrid_ = ShopZeusGrid::create(packShelf_->getContentSize(), this, packs_, 1, kPackColumns);

    premiumTab_ = tabs_->addTab(
        image_ui_zenus,
        {this,
         [this] {
             // The flag belongs to the program and not to this dialog, so a shop opened later
             // shows no mark either.
             premiumTabUnseen = false;
             // In the premium shop this is the only tab and reports itself as Items. Code that
             // asks whether packs are showing must therefore test type_ as well as tab_.
             currentTabChanged(type_ == ShopType::Full ? TabType::Premium : TabType::Items);
         }},
        packShelf_);
    // Lifts the centred shelf until only the margin is left above it: with a room 420 high and
    // cards of 220, it moves up by 100 - 10 = 90.
    UIHelper::moveNode(packShelf_, {0, (room.height - cards) / 2 - kMargin});
    packGrid_->attachTo(packShelf_);
}

void ShopDialog::addPackLabels() {
    Node* board = widget("zeus_describe");
    packDescription_ = addText("zeus_describe", "", 20);
    packDescription_->setZOrder(1000);
    packDescription_->setColor(ccClorWhiteGray);

    secondTitle_ = MyLabel::create("", 24, false, board->getWidth(), TextAlignment::Left);
    UIHelper::addNodeAt(board, secondTitle_, Anchor::kLeft, 1000);
    secondTitle_->setColor(ccClorWhiteGray);
    secondTitle_->setVisible(false);
}

// Tabs and selection

void ShopDialog::gotoZeusTab() {
    // The premium shop has a single tab, so index 2 exists only in the full shop.
    if (type_ == ShopType::Full) tabs_->setActivatedIndex(static_cast<int>(TabType::Premium));
}

void ShopDialog::setZeusTabOffsetToIndex(int index) {
    GridView* view = packGrid_->getListView();
    // Done before the card is looked up, as a card far out of sight may not exist yet.
    if (index >= kLastCoinPack) view->setContentOffset(view->minContainerOffset());

    ShopZeusItem* card = packGrid_->cardAt(index);
    // Without a card the row stays where it is and the selection does not change.
    if (!card) return;
    const float x = view->convertToNodeSpace(card->convertToWorldSpace({0, 0})).x;
    // Scrolls to the card but not past the end of the row: with a minimum offset of -600, an x of
    // 250 gives -250 and an x of 900 gives -600.
    view->setContentOffset({-std::min(x, -view->minContainerOffset().x), 0});
    packGrid_->setActiveUI(card);
}

void ShopDialog::currentTabChanged(TabType tab) {
    // Forgets the cell of the tab being left, so that an empty tab can't go on showing or offering
    // it.
    selected_ = nullptr;
    tab_ = tab;
    PopItemBtns::fadeOut();

    const bool goods = type_ == ShopType::Full && tab != TabType::Premium;
    if (goods) {
        goodsGrid_->refreshData(tab == TabType::Items ? itemGoods_ : spellGoods_);
        widget("bottom")->setVisible(true);
        widget("zeus_describe")->setVisible(false);
        ShopNormalItem* first = goodsGrid_->ItemAtIndex(0);
        // With no goods the selection stays null, and updateDetailInfo then says that nothing is
        // selected.
        if (first && first->getItem()) selected_ = first;
        updateDetailInfo();
    } else {
        widget("bottom")->setVisible(false);
        widget("zeus_describe")->setVisible(true);
        describe_->setVisible(false);
        packGrid_->reloadData();
        ShopZeusItem* first = packGrid_->cardAt(0);
        if (first && first->getData()) activeItemChanged(first);
        // No goods cell is selected on this path, so this call hides the used count left over from
        // a goods tab.
        refreshUsedCount();
    }
    // Both grids live on while only one is shown; scrolling is left on for that one alone.
    if (goodsGrid_) goodsGrid_->getListView()->setScrollEnabled(goods);
    packGrid_->getListView()->setScrollEnabled(!goods);
}

// Sorts the reported cell by its actual type, since both grids report here. Goods fill the detail
// panel; packs get a description and the purchase button.
void ShopDialog::activeItemChanged(MyWidgetLayer* cell) {
    if (!cell) return;
    secondTitle_->setVisible(false);

    if (auto* goods = dynamic_cast<ShopNormalItem*>(cell)) {
        // A goods cell reported while packs are showing is ignored, or it would replace the
        // selected pack.
        if (type_ != ShopType::Full || tab_ == TabType::Premium) return;
        selected_ = goods;
        updateDetailInfo();
        packDescription_->setVisible(false);
        return;
    }

    auto* card = dynamic_cast<ShopZeusItem*>(cell);
    if (!card || !card->getData()) return;
    purchaseButton_->setString(tr("purchase"));
    selected_ = card;
    widget("bottom")->setVisible(false);
    widget("zeus_describe")->setVisible(true);
    purchaseButton_->setVisible(true);
    packDescription_->setVisible(true);

    const ProductIndex index = card->getData()->typeId;
    // Gift packs show just their name. They leave before the rate table below, which is indexed by
    // product.
    if (index >= product::kFirstGiftPack) return packDescription_->setString(card->getData()->name);

    std::string text;
    // The season has its own words, which depend on whether the player still has some of it left,
    // and needs no rate.
    if (index == product::kSeason) {
        text = tr(player().getSeasonPurchaseRemain() > 0 ? "season_purchase_describe_remain"
                                                         : "season_purchase_describe");
    } else {
        const StoreManager::Rate rate = StoreManager::SharedManager()->_dollarToZeus[index];
        text =
            HString::format(tr("zeus_purchase_describe"), rate.dollars, static_cast<int>(rate.zeus),
                            static_cast<int>(StoreManager::getIAPZeusBase(index)),
                            static_cast<int>(StoreManager::getIAPZeusBonus(index)));
        if (player().shouldGiftPetWhenPurchase(index)) text += tr("first_purchase_reward_desc");
    }
    packDescription_->setString(text);
}

ShopNormalItem* ShopDialog::selectedCell() const {
    // The cast gives null for an empty selection as well as for a selected pack, so callers need
    // one check for both.
    return dynamic_cast<ShopNormalItem*>(selected_.get());
}

ShopZeusItem* ShopDialog::selectedCard() const {
    return dynamic_cast<ShopZeusItem*>(selected_.get());
}

// Shows either the item's details on the bottom board, or one line of text on the other board when
// there is no item or the spell can't be bought. The purchase button is hidden either way.
void ShopDialog::updateDetailInfo() {
    purchaseButton_->setString(tr("purchase"));
    ShopNormalItem* cell = selectedCell();
    const ItemPtr item = cell ? cell->getItem() : nullptr;

    const auto describe = [this](const std::string& text) {
        widget("bottom")->setVisible(false);
        widget("zeus_describe")->setVisible(true);
        describe_->setVisible(true);
        describe_->setString(text);
        purchaseButton_->setVisible(false);
        refreshUsedCount();
    };
    if (!item) return describe(tr("no_item_selected"));

    if (tab_ == TabType::Spells && cell->disableSpell()) {
        // The spell is already known to be unavailable; this only picks the reason. A level 10
        // player sees the required level for a level 12 spell, and a level 12 player reads that it
        // is already bought.
        const bool young = player().getLevel() < item->level;
        return describe(young ? HString::format(tr("spell_required_level"), item->level)
                              : tr("spell_already_buyed"));
    }
    showMsg(item.get());
    widget("bottom")->setVisible(true);
    widget("zeus_describe")->setVisible(false);
    purchaseButton_->setVisible(false);
}

void ShopDialog::showMsg(const ItemBase* item) {
    MyCampDialog::showMsg(item);
    // A null item counts as plain, which also keeps getColor3B from being called on it.
    const bool plain = !item || item->color == item_color::kWhite;
    panel_->showDescr(texts_.name, texts_.level, texts_.attributes, texts_.description,
                      plain ? ccClorWhiteGray : item->getColor3B());
    refreshUsedCount();
}

void ShopDialog::refreshUsedCount() {
    const ShopNormalItem* cell = selectedCell();
    const ItemPtr item = cell ? cell->getItem() : nullptr;
    // Hidden first, so that each early return below leaves no count of an earlier item on screen.
    usedCount_->setVisible(false);
    if (type_ != ShopType::Full || tab_ == TabType::Premium || !item) return;

    if (tab_ == TabType::Items) {
        const int type = item->typeId;
        // The coin slot, gems and materials show no used count.
        if (type == item_id::kSlotCoin || item->isGem() || item->isMaterial()) return;
        const ItemPtr held = player().getBackpackData()->findItemByType(type);
        const ImageData* picture =
            item->iconImage ? item->iconImage : ItemBase::getImageData(kUsedItemIcon);
        // An item missing from the backpack counts as 0, so with a maxCount of 10 the label gets 0
        // and 10.
        usedCount_->setData(picture, HString::format(tr("current_used_count"),
                                                     held ? held->count : 0, item->maxCount));
    } else {
        const auto* spell = dynamic_cast<const ItemSkill*>(item.get());
        // Spells that are not scrolls have no count to show.
        if (!spell || !spell->getIsScrollSkill()) return;
        // A negative count is shown as 0.
        const int held = std::max(player().getSpellData()->getScrollCountById(item->typeId), 0);
        usedCount_->setData(item->iconImage,
                            HString::format(tr("current_used_count"), held, kScrollLimit));
    }
    // Comes after setData, since the scale has to suit the picture just set.
    usedCount_->setIconScaleByHeight(36);
    usedCount_->setVisible(true);
}

// Time and touches

void ShopDialog::followSale() {
    // Runs on each update but does its work only when the percentage differs, as when a sale
    // begins or ends. The premium shop has no goods to price.
    if (!goodsGrid_ || shop_goods::shopSalePercent() == pricedUnderSale_) return;

    pricedUnderSale_ = shop_goods::shopSalePercent();
    // Both lists are priced again, including the one whose tab is not showing, because a tab
    // change refills the grid without pricing.
    shop_goods::reprice(itemGoods_);
    shop_goods::reprice(spellGoods_);
    // The cells out of sight take the new prices as they come into it.
    for (int index = 0; index < std::ssize(goodsGrid_->getData()); ++index) {
        // Setting the same item again makes the cell show its new price.
        if (ShopNormalItem* cell = goodsGrid_->ItemAtIndex(index)) cell->setData(cell->getItem());
    }
}

void ShopDialog::update(float dt) {
    MyCampDialog::update(dt);
    followSale();
    const bool offer = player().getPlayInfoData()->getFirstPurchaseRemain() > 0;
    // The mark needs a running offer, a premium tab not yet opened since the program started, and
    // another tab in front.
    premiumTab_->showNotify(offer && premiumTabUnseen && tab_ != TabType::Premium);
    if (goodsGrid_) goodsGrid_->update(dt);
}

bool ShopDialog::onTouchBegan(const Touch& touch) {
    return MyCampDialog::onTouchBegan(touch);
}

void ShopDialog::toFadeOut() {
    PopItemBtns::fadeOut();
    MyCampDialog::toFadeOut();
}

void ShopDialog::onSyncData() {
    syncData();
}

}  // namespace vh
