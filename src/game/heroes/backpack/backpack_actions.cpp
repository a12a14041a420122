// What the backpack's pop-up buttons do with the chosen item, and the purchase of packs.

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "engine/actions/actions.h"
#include "game/guide/lessons/finger_lessons.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/backpack_tab_item.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/heroes/backpack/bp_lengend_grid.h"
#include "game/heroes/blacksmith/gem_operation_helper.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/kinds/item_treasure.h"
#include "game/items/kinds/usable_items.h"
#include "game/items/tables/item_configs.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/place_result_toast.h"
#include "game/shop/dialog/shop_dialog.h"
#include "game/shop/model/goods/shop_purchases.h"
#include "game/shop/model/nums_info.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "game/shop/model/store/store_manager.h"
#include "game/shop/zeus/shop_zeus_grid.h"
#include "game/shop/zeus/shop_zeus_item.h"
#include "game/social/mail/treasure_message_box.h"
#include "ui/dialogs/buy_success_message_box.h"
#include "ui/dialogs/consume_boxes.h"
#include "ui/effects/anim_item.h"
#include "ui/notices/toast.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

/// The seconds that the chest's lid takes to open.
constexpr float kOpenSeconds = 1.0f;

BackPackData& bag() {
    return *player().getBackpackData();
}

void playSound(CampSfx sound) {
    SoundManager::sharedManager()->playCampSfx(sound);
}

bool isEquipType(int type) {
    return type >= 101 && type <= 106;
}

// Both ends belong to the range.
bool inRange(int type, int low, int high) {
    return type >= low && type <= high;
}

}  // namespace

// The pop-up

void BackpackDialog::showPopBtns(BaseItemGrid* cell) {
    // No cell means no item. The legend tab still hands that null on to its own pop-up, while the
    // bag tab stops at the check below.
    const ItemPtr item = cell ? cell->getData() : nullptr;
    if (currentTab_ == kLegendTab) return showLegendPopBtns(dynamic_cast<LengendItemGrid*>(cell));
    if (!item || currentTab_ != kBagTab) return;
    // Set even when no button fits the item and no pop-up appears.
    sellItem_ = cell;

    std::vector<PopItemBtnsData> buttons;
    // Appends one button: the caption is a text key, and the handler is a method bound to this
    // dialog. The order of the calls below is the order of the entries.
    const auto add = [&](const char* caption, void (BackpackDialog::*handler)(),
                         bool highlight = false) {
        buttons.push_back({tr(caption), {this, handler}, highlight});
    };
    const int type = item->typeId;
    // Both the class and the type number have to fit; an `ItemEquip` with a type outside 101 to
    // 106 goes on to the branches further down.
    if (const auto equip = std::dynamic_pointer_cast<ItemEquip>(item); equip && isEquipType(type)) {
        add("sell", &BackpackDialog::sellItemBtnCallback);
        // An unidentified piece can be sold, identified once `isWinforID(3)` holds, and dismantled
        // if it has a gem; wearing, recycling, levelling and resetting need an identified one.
        if (equip->isIdentified()) {
            if (MapHelper::isWinforID(3)) add("recycle", &BackpackDialog::recycleCallback);
            // The map's lesson points its finger at the marked button.
            if (!arrangeOpen_) {
                add("puton", &BackpackDialog::putonEquipBtnCallback,
                    GuideMap2WearEquip::SharedManager()->wantsWearButton());
            }
            if (equip->canLevelUp()) {
                add("update", &BackpackDialog::updateEquipCallBack);
                add("update_top_lvl", &BackpackDialog::updateEquipToTopCallBack);
            }
            if (equip->isLevelUp()) add("reset_equip", &BackpackDialog::resetEquipCallBack);
        } else if (MapHelper::isWinforID(3)) {
            add("identify", &BackpackDialog::identifyBtnCallback);
        }
        if (equip->hasGemAttached()) add("dismantle", &BackpackDialog::dismantleEquipCallBack);
    } else if (inRange(type, 207, 215) || inRange(type, 219, 221) || type == 226) {
        add("use", &BackpackDialog::useUsedBtnCallback);
    } else if (inRange(type, 201, 206) || type == 223) {
        add("sell", &BackpackDialog::sellUsedGemItemBtnCallback);
    } else if (ItemBase::isTreasure(type) && type < 1700) {
        // While `arrangeOpen_` is set a chest gets no button, and so no pop-up at all.
        if (!arrangeOpen_) add("open", &BackpackDialog::openTreasureBtnCallback);
    } else if (ItemBase::isGemItem(type)) {
        add("sell", &BackpackDialog::sellUsedGemItemBtnCallback);
        ItemBase::isGemUnitItem(type)
            ? add("unit_decorate", &BackpackDialog::decorateSoldierCallBack)
            : add("decorate", &BackpackDialog::decorateEquipCallBack);
        // The last two digits of the type are the level: 2107 gives 7. Four gems of level 7 get
        // both compose buttons, four of level 8 only the single step, and from level 9 on there is
        // neither.
        const int level = type % 100;
        if (item->count > 1 && level <= 8) add("compose", &BackpackDialog::composeCallback);
        if (item->count > 3 && level < 8)
            add("compose_to_top", &BackpackDialog::composeToTopCallback);
    } else if (ItemBase::isSummonBossItem(type)) {
        add("use", &BackpackDialog::useSummonBossBtnCallback);
    } else if (const auto* box = dynamic_cast<const ItemLevelBox*>(item.get())) {
        // A box above the player's level ends up without buttons, and tapping it shows nothing.
        if (player().getLevel() >= box->boxLevel && !arrangeOpen_) {
            add("open", &BackpackDialog::openLevelBoxBtnCallback);
        }
    }
    if (buttons.empty()) return;

    PopItemBtns::showBtnsPop(cell, buttons);
    // Reached for every pop-up of the bag tab, also for an item that has no wear button.
    GuideMap2WearEquip::SharedManager()->clickInBackPack(GuideMap2WearEquip::State::OnWearButton);
}

// Starts a purchase on the packs tab only. A selected banner wins over a selected card and passes
// null, which `showBuyZeusDialog` takes for the first purchase.
void BackpackDialog::sellBtnCallback() {
    if (currentTab_ != kPacksTab) return;
    if (bannerSelected_) return showBuyZeusDialog(nullptr);
    ShopZeusItem* card = packGrid_->getActiveUI();
    if (card && card->getData()) showBuyZeusDialog(card->getData());
}

// Selling

void BackpackDialog::sellItemBtnCallback() {
    PopItemBtns::fadeOut();
    const ItemPtr item = sellItemData();
    // `onSellItem` can turn the sale down, and then no box opens.
    if (!item || !bagTab_->onSellItem(item)) return;

    // A levelled piece is turned away with a warning before any price is worked out; the cast
    // gives null for other items, which go on to the box.
    const auto* equip = dynamic_cast<const ItemEquip*>(item.get());
    if (equip && equip->isLevelUp()) return Toast::showWarning(tr("reset_equip_sell"));

    const Price price =
        ItemConfigs::sharedConfigs().getItemPriceConfig().getItemRecyclePrice(item.get(), true);
    ConsumeMessageBox::showConfirm(
        tr("network_title"), HString::format(tr("sell_bags_item"), item->name),
        {this, [this, item](BoxResult result) { confirmToSellCallback(result, item); }},
        {.price = {price.getCoin(), &image_ui_item_coin}, .costTitle = tr("_value")});
}

// Runs when the box closes, which may be long after the tap. The slot is therefore looked up from
// the item now and not remembered from then; a negative slot means the item has left the bag, and
// the sale is dropped.
void BackpackDialog::confirmToSellCallback(BoxResult result, ItemPtr item) {
    const int slot = bag().findItem(*item);
    if (result != BoxResult::Ok || slot < 0) return;

    // The middle argument is the count: a single piece here, the chosen number in the sale of gems
    // below.
    postQuest(slot, 1, 3);
    bagTab_->sellCallback();
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    syncData(true);
    playSound(CampSfx::Sell);
}

// Sells part of a stack. `nums` goes to the dialog and is also held by the callback, which reads
// the chosen count from it after the box closes, hence the shared pointer.
void BackpackDialog::sellUsedGemItemBtnCallback() {
    PopItemBtns::fadeOut();
    const ItemPtr item = sellItemData();
    if (!item) return;

    auto nums = std::make_shared<NumsInfo>();
    nums->goodsFrame = item->iconName;
    nums->goodsName = item->name;
    // Both bounds are the size of the stack, so with 5 gems in it the choice ends at 5.
    nums->maxCount = item->count;
    nums->holdLimit = item->count;
    nums->limitText = tr("no_more_inventory");
    nums->isBuying = false;
    nums->count = 1;
    const Price price =
        ItemConfigs::sharedConfigs().getItemPriceConfig().getItemRecyclePrice(item.get(), true);
    purchases().purchaseBuyNums(price.getCoin(), 0, tr("sell"),
                                HString::format(tr("sell_bags_item"), item->name),
                                {this,
                                 [this, item, nums](BoxResult result) {
                                     // Ok alone does not sell; `nums` has to be marked as
                                     // confirmed too.
                                     if (result == BoxResult::Ok && nums->confirmed) {
                                         confirmToSellUsedGemCallback(result, item, nums->count);
                                     }
                                 }},
                                nums);
}

// The caller has tested the result already, so it stays unnamed. The slot is looked up anew, as in
// `confirmToSellCallback`, and a count of 0 or less sells nothing.
void BackpackDialog::confirmToSellUsedGemCallback(BoxResult, ItemPtr item, int count) {
    const int slot = bag().findItem(*item);
    if (slot < 0 || count <= 0) return;

    postQuest(slot, count, 3);
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    syncData(true);
    bagTab_->sellCallback();
    playSound(CampSfx::Close);
}

// Treasures

void BackpackDialog::openTreasureBtnCallback() {
    PopItemBtns::fadeOut();
    auto treasure = std::dynamic_pointer_cast<ItemTreasure>(sellItemData());
    // `opening_` keeps a second tap from starting another opening until `afterOpenAnimation`
    // clears it. Nothing leaves the bag in this step.
    if (!treasure || opening_) return;

    opening_ = true;
    // Created at the first opening and used again afterwards; in between, the figure is hidden and
    // not removed.
    if (!openAnimation_) {
        openAnimation_ = engine::create<AnimEffectItem>(spine_ui_openbox, false);
        if (Skeleton* figure = openAnimation_->getSkeleton()) {
            getRootWidget()->addChild(figure, 10);
        }
    }
    // Without a figure the delay below still runs, so the chest opens even if there is no
    // animation to show.
    if (Skeleton* figure = openAnimation_->getSkeleton()) {
        figure->setPosition(getRootWidget()->getContentSize().width / 2,
                            getRootWidget()->getContentSize().height / 2);
        figure->setVisible(true);
        openAnimation_->changePlayer("open");
    }
    // The wait goes by `kOpenSeconds` and not by the end of the clip. If the clip gets longer the
    // constant has to follow, or the figure is hidden while its lid still moves.
    runAction(sequence(delay(kOpenSeconds),
                       call({this, [this, treasure] { afterOpenAnimation(treasure); }})));
}

void BackpackDialog::afterOpenAnimation(std::shared_ptr<ItemTreasure> treasure) {
    // Cleared before the box is shown, so a player who cancels there can open a chest again.
    opening_ = false;
    if (openAnimation_ && openAnimation_->getSkeleton()) {
        openAnimation_->getSkeleton()->setVisible(false);
    }
    TreasureMessageBox::showConfirm(*treasure, {this, [this, treasure](BoxResult result) {
                                                    onPickTreasureCallback(result, treasure);
                                                }});
}

void BackpackDialog::onPickTreasureCallback(BoxResult result,
                                            std::shared_ptr<ItemTreasure> treasure) {
    // Anything but Ok leaves the chest in the bag, still unopened. The same holds for each early
    // return below, since the chest is removed only after the last of them.
    if (result != BoxResult::Ok) return;
    const int slot = bag().findItem(*treasure);
    if (slot < 0) return;

    // Room is checked while the chest itself is still in the bag.
    if (const PlaceResult fits = bag().checkPlaceItems(treasure->contents);
        fits != PlaceResult::Fits) {
        return dealOhterPlaceResultExceptOk(fits);
    }
    Json::Value op;
    if (!bag().insertTreasureItems(treasure->contents, op, treasure->guid)) return;
    // The same `op` went through `insertTreasureItems`, so one request carries the contents and,
    // under `consume`, the chest that paid for them.
    pack_ops::name(op["consume"], "item_guid", *treasure, slot);

    bag().removeItem(slot);
    Request(NetParams::kCommitBagOps).stamp().addOperation(op).tag("c2s_getbonus").commit();
    bagTab_->refreshGrids();
    // The selected cell held the chest that is now gone, so the selection goes back to the first
    // cell.
    bagTab_->getBpGroupGrid()->setActiveUI(0);
    syncData(true);
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
}

// Gems

void BackpackDialog::composeGem(bool toTop) {
    PopItemBtns::fadeOut();
    const ItemPtr gem = sellItemData();
    // Checked again here, since the selection may be empty or hold something other than a gem.
    if (!gem || !gem->isGem()) return;
    GemOperationHelper::getInstance()->composeGem(gem, toTop,
                                                  {this, &BackpackDialog::afterGemWork});
}

// Can start from either side: a piece of equipment or a gem may be the selected item, and the
// helper gets whichever it is. An item of another kind does nothing. Both ways end in
// `confirmDecoratedCallback`.
void BackpackDialog::decorateEquipCallBack() {
    PopItemBtns::fadeOut();
    const ItemPtr item = sellItemData();
    if (!item) return;
    // Asks for at least one empty slot up front, so the helper is not started with a full bag.
    if (bag().getEmptyCount() <= 0) return Toast::showWarning(tr("no_slot_for_cancel"));

    if (const auto equip = std::dynamic_pointer_cast<ItemEquip>(item)) {
        return GemOperationHelper::getInstance()->decorateEquip(
            equip, {this, &BackpackDialog::confirmDecoratedCallback}, false);
    }
    if (item->isGem()) {
        GemOperationHelper::getInstance()->decorateEquip(
            item, {this, &BackpackDialog::confirmDecoratedCallback});
    }
}

// Accepts a gem only, and ends in `afterGemWork` directly, so the guide's decorate flag is left
// alone.
void BackpackDialog::decorateSoldierCallBack() {
    PopItemBtns::fadeOut();
    const ItemPtr gem = sellItemData();
    if (!gem || !gem->isGem()) return;
    if (bag().getEmptyCount() <= 0) return Toast::showWarning(tr("no_slot_for_cancel"));
    GemOperationHelper::getInstance()->decorateSoldier(gem, {this, &BackpackDialog::afterGemWork});
}

void BackpackDialog::dismantleEquipCallBack() {
    PopItemBtns::fadeOut();
    // No item, or one that is not equipment, fails the cast and nothing happens.
    if (const auto equip = std::dynamic_pointer_cast<ItemEquip>(actedItem())) {
        GemOperationHelper::getInstance()->dismantleEquip(equip,
                                                          {this, &BackpackDialog::afterGemWork});
    }
}

// Sets the guide's flag at the first successful decoration and then goes on like other gem work.
// The flag is written only while it is unset, so later decorations do not write it again.
void BackpackDialog::confirmDecoratedCallback(BoxResult result) {
    if (result != BoxResult::Ok) return;
    if (!NewbieGuideMgr::SharedManager()->getGuideIsDecorate()) {
        NewbieGuideMgr::SharedManager()->setGuideIsDecorate(true);
    }
    afterGemWork(result);
}

// The common end of composing, decorating and dismantling; a result other than Ok refreshes
// nothing and makes no sound.
void BackpackDialog::afterGemWork(BoxResult result) {
    if (result != BoxResult::Ok) return;
    playSound(CampSfx::Identify);
    bagTab_->refreshGrids();
    // The legend grid is reloaded only while its tab is open, and stays scrolled where it was.
    if (currentTab_ == kLegendTab) legendGrid_->reloadDataKeepingOffset();
    syncData(true);
}

// The packs

void BackpackDialog::showBuyZeusDialog(const ItemPtr& pack) {
    // The banner sells the first pack, and the first purchase's gift comes with it.
    const ProductIndex index = bannerSelected_ || !pack ? product::kFirstPurchase : pack->typeId;
    // Two ways of paying part here. Packs from `kFirstGiftPack` up cost zeus, give coins and are
    // confirmed in a box; lower indices go to the `StoreManager`.
    if (index >= product::kFirstGiftPack) {
        const int zeus = shop_purchases::zeusOfPack(index);
        // The limit is tested on the sum after the purchase: 900 coins and a pack of 200 make
        // 1100, too many for a purse of 1000, while landing on exactly 1000 is allowed. Coming
        // before the price check, it is what a player with a full purse and too little zeus gets
        // to see.
        if (player().getCoin() + shop_purchases::coinsOfPack(index) > player().getMaxCoin()) {
            return ShopDialog::showMessageForExCoinLimit({this, [this](BoxResult result) {
                                                              if (result != BoxResult::Ok) return;
                                                              ShopDialog::postForExCoinLimit();
                                                              syncData(true);
                                                          }});
        }
        if (!player().isAffordable(0, zeus)) return Toast::showWarning(tr("not_enough_zeus"));

        ConsumeMessageBox::showConfirm(tr("purchase"), tr("confirm_to_purchase"),
                                       {this,
                                        [this, pack](BoxResult result) {
                                            // `pack` is a reference in this method, but the
                                            // lambda's capture copies the pointer, so the pack
                                            // lives until the box closes.
                                            if (result == BoxResult::Ok) confirmToBuyPack(pack);
                                        }},
                                       {.price = {zeus, &image_ui_item_zeus}});
        return;
    }
    // The season can be bought again only when nothing remains of the last one.
    if (index == product::kSeason && player().getSeasonPurchaseRemain() > 0) {
        return Toast::showWarning(tr("sean_alread_purchased"));
    }
    StoreManager::SharedManager()->purchaseByTypeID(index, 0, this, "", -1);
}

// The exchange happens in the box's callback and not here, so the purse does not change while the
// box is open. The callback needs only the index and takes it by value.
void BackpackDialog::confirmToBuyPack(const ItemPtr& pack) {
    const ProductIndex index = pack->typeId;
    // The box only tells of the purchase: however it is closed, the coins are bought.
    BuySuccessMessageBox::showConfirm(tr("buy_success"), "",
                                      {this,
                                       [this, index](BoxResult) {
                                           shop_purchases::exchangeCoins(index);
                                           syncData(true);
                                       }},
                                      {.amount = shop_purchases::coinsOfPack(index),
                                       .type = BuySuccessMessageBox::BUYTYPE::Coin,
                                       .picture = pack->iconName});
}

// Brings the packs tab up to date after a purchase. Whether the first purchase is still open is
// read anew: while it is, reloading the row is enough, otherwise the banner gives up its place.
void BackpackDialog::purchaseZeusSuccess() {
    canFirstPurchase_ = DataManager::getCanFirstPurchase();
    if (canFirstPurchase_) {
        packGrid_->reloadData();
    } else {
        // The first purchase is made: the banner goes, and the row has the whole width again.
        deselectFirstPurchase();
        firstPurchase_->setVisible(false);
        hidePumkinSpine();
        placePackGrid(false);
        GridView* view = packGrid_->getListView();
        // Read before the refresh and set again after it, so the row stays where the player had
        // scrolled it.
        const Vec2 offset = view->getContentOffset();
        packGrid_->refreshData(packs_);
        view->setContentOffset(offset);
    }
    // Done in both cases, once the row has been rebuilt; when there is no card at 0 the step is
    // skipped.
    if (ShopZeusItem* first = packGrid_->cardAt(0)) first->setData(packs_.front());
    syncData(true);
}

}  // namespace vh
