/*
 * Takes a purchase in the shop dialog from the tapped button to the goods in the player's packs.
 * checkBtnCallback sends the selection down one of three paths, for items, spells or premium
 * packs, and each makes its own checks before it opens a box or the store. Items and spells come
 * back through an answer callback that compares the agreed price with the present one before
 * postQuest buys. Purchases with a count share nums_, which is filled before the box opens and
 * read again when it closes.
 */
#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "game/hud/pop_item.h"
#include "game/items/kinds/usable_items.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/shop/dialog/shop_dialog.h"
#include "game/shop/goods/shop_normal_item.h"
#include "game/shop/model/goods/shop_goods.h"
#include "game/shop/model/goods/shop_purchases.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "game/shop/model/slots/slots_manager.h"
#include "game/shop/model/store/store_manager.h"
#include "game/shop/zeus/shop_zeus_grid.h"
#include "game/shop/zeus/shop_zeus_item.h"
#include "ui/dialogs/buy_success_message_box.h"
#include "ui/dialogs/consume_boxes.h"
#include "ui/notices/toast.h"
#include "util/hstring.h"

namespace vh {

namespace {

constexpr int kLevelOfToolsAfterTen = 10;
constexpr int kToolForLevelTen = 225;

}  // namespace

// The grid reports the cell under the lifted finger, which need not be the one chosen at touch
// down, so a cell other than the selected one gets no button. On the spells tab a spell that is
// already owned or above the player's level gets none either.
void ShopDialog::showPopBtns(ShopNormalItem* cell) {
    if (!cell || cell != selectedCell() || !cell->getItem()) return;
    if (tab_ == TabType::Spells && cell->disableSpell()) return;

    PopItemBtns::showBtnsPop(cell, {{tr("purchase"), {this, &ShopDialog::checkBtnCallback}}});
}

void ShopDialog::checkBtnCallback() {
    // Cleared first, so that an early return leaves None and not the kind of the previous
    // purchase.
    lastAction_ = Action::None;
    if (!selected_) return;
    // Comes before a price is read, so the boxes opened below start from the prices that hold now.
    followSale();

    if (type_ == ShopType::Premium || tab_ == TabType::Premium) {
        lastAction_ = Action::Premium;
        if (const ShopZeusItem* card = selectedCard()) showBuyZeusDialog(card->getData());
        return;
    }

    PopItemBtns::fadeOut();
    const ShopNormalItem* cell = selectedCell();
    if (!cell || !cell->getItem()) return;
    if (tab_ == TabType::Items) {
        lastAction_ = Action::Item;
        return buyItem(cell->getItem());
    }
    lastAction_ = Action::Spell;
    showBuySkillDialog(cell->getItem());
}

// Goods

void ShopDialog::buyItem(const ItemPtr& item) {
    const int type = item->typeId;
    // Slot coins have a buying dialog of their own and skip the bag check and nums_.
    if (type == item_id::kSlotCoin) return SlotsManager::getInstance()->showBuy();

    BackPackData& bag = *player().getBackpackData();
    const int pieces = item->isMaterial() ? shop_goods::kMaterialPack : 1;
    // The check covers all the pieces of one step: if a material pack held 10, ten pieces would
    // have to fit, not one. A refusal has two causes, the type's own limit or a full bag, and the
    // toast tells them apart.
    if (!bag.canPlaceItemByType(type, pieces)) {
        return Toast::showWarning(
            tr(bag.isItemReachMaxCount(type, pieces) ? "item_reach_limit" : "no_grid_for_item"));
    }

    *nums_ = NumsInfo();
    nums_->item = item;
    // A type the player holds none of gives null here and counts as zero.
    const ItemPtr held = bag.findItemByType(type);
    nums_->usedCount = held ? held->count : 0;
    nums_->unitAmount = pieces;
    nums_->holdLimit = item->isGem() || item->isMaterial() ? -1 : item->maxCount;
    nums_->goodsFrame = item->iconName;
    nums_->goodsName = item->name;
    nums_->count = 0;

    const int step = shop_purchases::stepPrice(*item);
    // The step price goes in as coins or as zeus and the other side stays 0: a step of 30 in zeus
    // is passed as 0 and 30. confirmBuyUsedCallback relies on this when it takes the larger of the
    // two.
    const bool inZeus = shop_purchases::isPricedInZeus(*item);
    purchases().purchaseBuyNums(inZeus ? 0 : step, inZeus ? step : 0, tr("purchase"),
                                tr("confirm_to_purchase"),
                                {this, &ShopDialog::confirmBuyUsedCallback}, nums_);
}

void ShopDialog::confirmBuyUsedCallback(BoxResult result) {
    if (result != BoxResult::Ok || !nums_->confirmed) return;
    // A box that stood while the sale began or ended asks again, at the price that holds now.
    followSale();
    const ItemPtr item = nums_->item;
    const int asked = std::max(nums_->coinPrice, nums_->zeusPrice);
    // If the box was opened at 30 and the step now costs 40, nothing is bought: buyItem fills
    // nums_ afresh and opens a new box at 40.
    if (item && shop_purchases::stepPrice(*item) != asked) return buyItem(item);

    postQuest(Action::Item, nums_->count);
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
}

// Spells

void ShopDialog::showBuySkillDialog(const ItemPtr& item) {
    // Goods that are not a spell end here without a message.
    const auto spell = std::dynamic_pointer_cast<ItemSkill>(item);
    if (!spell) return;
    SpellPackData& pack = *player().getSpellData();
    // A spell is learnt once, while scrolls can be bought again up to their limit, so only a spell
    // is refused for being owned.
    if (!spell->getIsScrollSkill() && pack.isSpellBuyed(spell->typeId)) {
        return Toast::showWarning(tr("spell_already_buyed"));
    }

    if (!spell->getIsScrollSkill()) {
        // The price is captured by value when the box opens, because item->sellPrice may change
        // while the box stands. If it was 50 then and is 80 at the answer, the dialog opens again
        // and nothing is bought.
        const auto answer = [this, item, asked = spell->sellPrice](BoxResult result) {
            if (result != BoxResult::Ok) return;
            followSale();
            if (item->sellPrice != asked) return showBuySkillDialog(item);
            postQuest(Action::Spell, 1);
            SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
        };
        return purchases().purchase(Price(0, spell->sellPrice), tr("purchase"),
                                    tr("confirm_to_purchase"), {this, answer});
    }

    const SpellInfo* scroll = pack.findScrollSpellByID(spell->typeId);
    // Without an entry for this scroll the player holds 0 and the general limit applies. With a
    // limit of 5, holding 4 still opens the box and holding 5 does not.
    const int held = scroll ? scroll->count : 0;
    const int limit = scroll ? scroll->maxCount : SpellInfo::kScrollLimit;
    if (held >= limit) return Toast::showWarning(tr("scroll_spell_count_limit"));

    *nums_ = NumsInfo();
    nums_->item = item;
    nums_->unitAmount = 1;
    nums_->holdLimit = limit;
    nums_->usedCount = held;
    nums_->goodsFrame = item->iconName;
    nums_->goodsName = item->name;
    const auto answer = [this, item](BoxResult result) {
        if (result != BoxResult::Ok || !nums_->confirmed) return;
        followSale();
        // Scrolls are priced in coins, so the agreed price is read from coinPrice alone.
        if (item->sellPrice != nums_->coinPrice) return showBuySkillDialog(item);
        postQuest(Action::Spell, nums_->count);
        SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    };
    purchases().purchaseBuyNums(spell->sellPrice, 0, tr("purchase"), tr("confirm_to_purchase"),
                                {this, answer}, nums_);
}

// Packs

void ShopDialog::showBuyZeusDialog(const ItemPtr& pack) {
    if (!pack) return;
    const ProductIndex index = pack->typeId;

    // Indexes from kFirstGiftPack up are coin packs paid for in zeus. Those below go to
    // StoreManager at the end.
    if (index >= product::kFirstGiftPack) {
        const int zeus = shop_purchases::zeusOfPack(index);
        // With 9000 coins, a cap of 10000 and a pack of 1500, the sum of 10500 is over the cap, so
        // the box offers a higher cap instead. Reaching the cap exactly is allowed. Accepting only
        // raises the cap: the pack is not bought, and the player has to choose it again.
        if (player().getCoin() + shop_purchases::coinsOfPack(index) > player().getMaxCoin()) {
            return showMessageForExCoinLimit({this, [this](BoxResult result) {
                                                  if (result != BoxResult::Ok) return;
                                                  postForExCoinLimit();
                                                  syncData();
                                              }});
        }
        if (!player().isAffordable(0, zeus)) return Toast::showWarning(tr("not_enough_zeus"));

        ConsumeMessageBox::showConfirm(tr("purchase"), tr("confirm_to_purchase"),
                                       {this, &ShopDialog::confirmBuyZeusCallback},
                                       {.price = {zeus, &image_ui_item_zeus}});
        return;
    }
    // The season can be bought again once nothing of the last one remains.
    if (index == product::kSeason && player().getSeasonPurchaseRemain() > 0) {
        return Toast::showWarning(tr("sean_alread_purchased"));
    }
    StoreManager::SharedManager()->purchaseByTypeID(index, 0, this, "", -1);
}

void ShopDialog::confirmBuyZeusCallback(BoxResult result) {
    const ShopZeusItem* card = selectedCard();
    if (result != BoxResult::Ok || !card) return;

    const ItemPtr pack = card->getData();
    // Captured by value below, so the exchange is for the pack confirmed here even if another card
    // is selected before the success box closes.
    const ProductIndex index = pack->typeId;
    // However the box is closed, the coins are bought: the box only tells of the purchase.
    BuySuccessMessageBox::showConfirm(
        tr("buy_success"), "",
        {this, [this, index](BoxResult) { realConfirmBuyZeusCallback(index); }},
        {.amount = shop_purchases::coinsOfPack(index),
         .type = BuySuccessMessageBox::BUYTYPE::Coin,
         .picture = pack->iconName});
}

void ShopDialog::realConfirmBuyZeusCallback(ProductIndex pack) {
    shop_purchases::exchangeCoins(pack);
}

// Reports

void ShopDialog::postQuest(Action kind, int count) {
    const ShopNormalItem* cell = selectedCell();
    const ItemPtr item = cell ? cell->getItem() : nullptr;
    // The goods come from the selected cell and not from the caller, so without a filled selected
    // cell nothing is bought.
    if (!item) return;

    if (kind == Action::Item) {
        // A refused purchase leaves before the refresh and sync at the end.
        if (!shop_purchases::buyGoods(*item, count)) {
            return Toast::showWarning(tr("no_grid_for_item"));
        }
        // The tool is sold at any level, and a player at level 9 is told after the purchase that
        // it has to wait. At level 10 the toast no longer shows.
        if (player().getLevel() < kLevelOfToolsAfterTen && item->typeId == kToolForLevelTen) {
            Toast::showWarning(tr("use_after_lv10"));
        }
    } else if (kind == Action::Spell) {
        // The cast is unchecked: Action::Spell is posted only from showBuySkillDialog, which has
        // tested that its item is an ItemSkill.
        const auto& spell = static_cast<const ItemSkill&>(*item);
        if (spell.getIsScrollSkill()) {
            shop_purchases::buyScrolls(spell, count);
        } else {
            shop_purchases::buySpell(spell);
            // A learnt spell can't be bought twice, so its cell is filled again to turn grey and
            // the dialog hears of the change. Scrolls stay on sale and need neither.
            if (ShopNormalItem* shown = selectedCell()) {
                shown->setData(item);
                activeItemChanged(shown);
            }
        }
    }
    refreshUsedCount();
    syncData();
}

void ShopDialog::onPurchaseSuccess() {
    packGrid_->reloadData();
    if (ShopZeusItem* first = packGrid_->cardAt(0)) first->setData(packs_.front());
    syncData();
}

// The coin capacity

void ShopDialog::showMessageForExCoinLimit(BoxCallback callback) {
    const std::optional<CapacityStep> next = shop_purchases::nextCoinCapacity();
    // Without a further step the cap can't grow, so the player only gets a warning and the
    // callback is dropped.
    if (!next) return Toast::showWarning(tr("buy_coin_overflow"));

    purchases().purchaseByConsume2(0, next->cost, tr("coin_beyond_max"), tr("coin_beyond_max_dis"),
                                   std::move(callback), tr("improve_max_limit"));
}

void ShopDialog::postForExCoinLimit() {
    // Read before the cap is raised, because the notice below needs the value of the step being
    // taken, not of the one after it.
    const std::optional<CapacityStep> next = shop_purchases::nextCoinCapacity();
    if (!next) return;

    shop_purchases::raiseCoinCapacity();
    Toast::showNotice(HString::format(tr("you_get_coin_limit"), next->value));
    SoundManager::sharedManager()->playCampSfx(CampSfx::SpeedUp);
}

}  // namespace vh
