/*
 * Compares a price with what the player holds and opens the box that fits: a confirmation, an
 * offer to pay in zeus, or a step towards the shop. A request is first stored by `remember`,
 * because later steps such as `shortfallCallback`, `showTopUp` and the public callbacks read
 * `price_` and `callback_` instead of taking them as arguments. `holds` asks for the goods
 * themselves, while `zeusToPay` and `canPurchase` convert what is missing. A player who is short
 * may thus go through several boxes before the caller's callback is reached.
 */
#include "game/shop/model/purchase_dialog_helper.h"

#include <algorithm>
#include <vector>

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "game/heroes/model/blacksmith_prices.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/item_ids.h"
#include "game/items/kinds/item_gem.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/shop/model/shop_hooks.h"
#include "ui/dialogs/close_button_dialog.h"
#include "ui/dialogs/consume_boxes.h"
#include "ui/notices/toast.h"

namespace vh {
namespace {

constexpr const char* kPayInZeus = "pay_for_zenus";

// A player with more than `kFewZeus` is asked less often.
constexpr int kFewZeus = 500;
constexpr int kUnaskedWithFew = 50;
constexpr int kUnaskedWithMany = 100;

/// A part of a price that lies in the bag, and what it is worth in zeus.
struct Stock {
    int itemType;
    int32_t (Price::*cost)() const;
    int (*toZeus)(int count);

    // Negative when the bag holds more than the price asks: a cost of 10 with 25 in the bag gives
    // -15. Callers that add shortfalls up must clamp them at 0.
    int shortfall(const Price& price) const {
        return (price.*cost)() - player().getBackpackData()->getSpecialUsedCount(itemType);
    }
};

// `holdsStocks` and `zeusToPay` both walk this table, so a new row changes the check and the
// conversion together. The lines shown in a box are listed separately in `costLines`.
constexpr Stock kStocks[] = {
    {item_id::kMaterialNormal, &Price::getChip, ItemConfigs::materialNormalToZeus},
    {item_id::kMaterialCore, &Price::getAdv_Chip, ItemConfigs::materialCoreToZeus},
    {item_id::kSoldierSoul, &Price::getSoldierSoul, ItemConfigs::soldierSoulToZeus},
    {item_id::kSkillSoul, &Price::getSpellSoul, ItemConfigs::spellSoulToZeus},
    {item_id::kPetSkillSoul, &Price::getPetSkillSoul, ItemConfigs::petSkillToZeus},
};

bool holdsStocks(const Price& price) {
    return std::ranges::all_of(kStocks,
                               [&](const Stock& stock) { return stock.shortfall(price) <= 0; });
}

// Nothing is converted here: one missing coin makes this false, however many zeus the player has.
bool holds(const Price& price) {
    return player().isAffordable(price.getCoin(), price.getZeus()) && holdsStocks(price);
}

std::vector<CostLine> costLines(const Price& price, bool showZeusLine) {
    std::vector<CostLine> lines = {
        {price.getCoin(), &image_ui_item_coin},
        {price.getZeus(), &image_ui_item_zeus},
        {price.getChip(), &image_ui_item_medal},
        {price.getAdv_Chip(), &image_material_adv_little},
        {price.getPetSkillSoul(), &image_ui_pet_food},
    };
    std::erase_if(lines, [&](const CostLine& line) {
        // The zeus line is recognised by the address of its icon. For 100 coins and 0 zeus,
        // `showZeusLine` leaves two lines, and without it only the coins remain. The order of the
        // list decides which line `purchase` shows first.
        return line.amount <= 0 && !(showZeusLine && line.icon == &image_ui_item_zeus);
    });
    return lines;
}

void playCloseSound() {
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
}

}  // namespace

PurchaseDialogHelper* PurchaseDialogHelper::SharedManager() {
    static PurchaseDialogHelper helper;
    return &helper;
}

int PurchaseDialogHelper::zeusToPay(const Price& price) {
    // Only the missing coins are converted. With 30 coins against a price of 100 coins and 20
    // zeus, this starts at 20 plus the worth of 70 coins.
    int zeus = price.getZeus() +
               ItemConfigs::convertToZeus(std::max(price.getCoin() - player().getCoin(), 0));
    // Without the clamp, a surplus of one material would lower the price of another.
    for (const Stock& stock : kStocks) zeus += stock.toZeus(std::max(stock.shortfall(price), 0));
    return zeus;
}

bool PurchaseDialogHelper::canPurchase(Price& price) {
    const bool holdsAllButZeus = player().getCoin() >= price.getCoin() && holdsStocks(price);
    // When everything but zeus is there, no conversion can help, so this leaves early and
    // `totalZeus` keeps its old value. Read that field only after a true result or when something
    // else was short.
    if (holdsAllButZeus && player().getZeus() < price.getZeus()) return false;

    price.totalZeus = zeusToPay(price);
    return player().getZeus() >= price.totalZeus;
}

bool PurchaseDialogHelper::purchaseWithoutConfirm(Price price) {
    // `price` is a copy, so the `totalZeus` that `canPurchase` writes does not reach the caller.
    if (!price.onlyCostZeus() || !canPurchase(price)) return false;

    // A price of 80 zeus passes with 501 zeus in hand, where the limit is 100, but not with
    // exactly 500, where it is 50.
    return price.getZeus() <= (player().getZeus() > kFewZeus ? kUnaskedWithMany : kUnaskedWithFew);
}

void PurchaseDialogHelper::purchase(const Price& price, Text title, Text text, BoxCallback callback,
                                    const PurchaseOptions& options) {
    // This has to come before `showTopUp` and `shortfallCallback` below, since both read `price_`.
    remember(price, std::move(callback));

    // This box has no line for the souls of soldiers and spells, and does not ask for them.
    Price listed = price;
    listed.setSoldierSoul(0);
    listed.setSpellSoul(0);
    const bool payable = holds(listed);

    // Tested before the lines are counted, so a player who is short gets this offer even for a
    // price of more than two currencies.
    if (!payable && options.offerTopUp) {
        showTopUp(kPayInZeus);
        playCloseSound();
        return;
    }

    const std::vector<CostLine> lines = costLines(price, options.showZeusLine);
    // The box has room for two prices. The request stays remembered, but its callback gets no
    // answer.
    if (lines.size() > 2) return;

    // The coin price is the fallback for an empty list, as with a free offer without
    // `showZeusLine`, which then shows 0 coins.
    ConsumeMessageBox::Terms terms{.price = {price.getCoin(), &image_ui_item_coin},
                                   .note = options.note,
                                   .showPriceLine = options.showZeusLine,
                                   .richContent = options.richText};
    if (!lines.empty()) {
        terms.price = lines.front();
        // Two lines animate whenever the price is payable, a single one only without
        // `showZeusLine`.
        terms.payAnimation = payable && (lines.size() == 2 || !options.showZeusLine);
    }
    if (lines.size() == 2) terms.secondPrice = lines.back();

    ConsumeMessageBox::showConfirm(title, text, payable ? callback_ : shortfallCallback(), terms);
}

void PurchaseDialogHelper::purchase(PurchaseParam param) {
    Price price(param.coin, param.zeus);
    price.setSoldierSoul(param.soldierSoul);
    price.setSpellSoul(param.spellSoul);
    price.setPetSkillSoul(param.petSkillSoul);

    // Materials count only once something else is short.
    const bool payable = holds(price);
    // Set after the check, so that missing materials alone do not stop the confirmation, but
    // before `remember`, so that a later top-up includes them in its zeus.
    price.setChip(param.material);
    price.setAdv_Chip(param.coreMaterial);
    remember(price, param.callback);

    if (payable) {
        param.payAnimation = param.coin > 0 || param.zeus > 0;
        // With an empty callback there is nobody to answer, and no box opens.
        if (param.callback) ConsumeMessage3Box::showConfirm(param);
    } else if (!param.silentWhenShort) {
        // The box looks the same, but Ok now leads to the top-up or the shop. The caller's own
        // callback waits in `callback_`.
        param.callback = shortfallCallback();
        ConsumeMessage3Box::showConfirm(param);
    }
}

void PurchaseDialogHelper::purchaseWithCoinAndZeus(int coin, int zeus, Text title, Text text,
                                                   BoxCallback callback,
                                                   const PurchaseOptions& options) {
    // Coins alone take the general path, where a shortfall is offered in zeus only after Ok in the
    // first box.
    if (zeus == 0 && coin > 0) {
        return purchase({coin, 0}, title, text, std::move(callback), {.note = options.note});
    }
    remember({coin, zeus}, std::move(callback));

    // Zeus come first, because converting coins cannot help a player who lacks the price's own
    // zeus. With 40 coins and 25 zeus against 100 coins and 20 zeus, this test is passed by, and
    // the next branch offers 20 zeus plus the worth of 60 coins.
    if (player().getZeus() < zeus) {
        showTopUpBox(kPayInZeus, zeus, {this, &PurchaseDialogHelper::confirmToBuyZeusCallback},
                     false);
    } else if (player().getCoin() < coin) {
        showTopUp(kPayInZeus);
        playCloseSound();
    } else {
        ConsumeMessageBox::showConfirm(title, text, callback_,
                                       {.price = {zeus, &image_ui_item_zeus},
                                        .secondPrice = {coin, &image_ui_item_coin},
                                        .payAnimation = true,
                                        .note = options.note,
                                        .showPriceLine = options.showZeusLine,
                                        .richContent = options.richText});
    }
}

void PurchaseDialogHelper::purchaseByConsume2(int coin, int zeus, Text title, Text text,
                                              BoxCallback callback, Text buttonText) {
    remember({coin, zeus}, std::move(callback));
    // The box shows one currency: zeus from 1 upwards, otherwise coins.
    const CostLine shown =
        zeus < 1 ? CostLine{coin, &image_ui_item_coin} : CostLine{zeus, &image_ui_item_zeus};

    if (holds(price_)) {
        ConsumeMessage2Box::showConfirm(title, text, callback_, shown, buttonText);
    } else {
        ConsumeMessageBox::showConfirm(title, text, shortfallCallback(), {.price = shown});
    }
}

void PurchaseDialogHelper::upgradeSoldier(int coin, int zeus, int souls, Text title, Text text,
                                          BoxCallback callback) {
    Price price(coin, zeus);
    price.setSoldierSoul(souls);
    remember(price, std::move(callback));

    // A shortfall is handled before the callback is looked at, so the offer opens even when the
    // callback is empty.
    if (!holds(price)) return showTopUp("upgrade_soldier_payfor_zenus");
    if (!callback_) return;

    ConsumeMessageBox::showConfirm(
        title, text, callback_,
        {.price = {coin, &image_ui_item_coin}, .secondPrice = {souls, &image_ui_item_soul}});
}

void PurchaseDialogHelper::upgradePetSkill(int coin, int petSkillSouls, BoxCallback callback) {
    Price price(coin, 0);
    price.setPetSkillSoul(petSkillSouls);
    payOrTopUp(price, "upgrade_petskill_payfor_zenus", std::move(callback));
}

void PurchaseDialogHelper::lengendUpgrade(int coin, int zeus, int material, int coreMaterial,
                                          int spellSouls, BoxCallback callback) {
    Price price(coin, zeus);
    price.setChip(material);
    price.setAdv_Chip(coreMaterial);
    price.setSpellSoul(spellSouls);
    payOrTopUp(price, "updateLengend_payfor_zenus", std::move(callback));
}

void PurchaseDialogHelper::lengendBuy(int coin, int zeus, BoxCallback callback) {
    payOrTopUp({coin, zeus}, "goto_shop_buyzeus", std::move(callback));
}

// The cost is read from the player at the moment of the call, so it must be up to date by then.
void PurchaseDialogHelper::pvpFindEnemy(BoxCallback callback) {
    // A search that the player can pay for asks nothing: its price is paid as it starts.
    payOrTopUp({player().getPvpChangePlayerCost(), 0}, kPayInZeus, std::move(callback));
}

// `equip` is dereferenced for its price before any box opens, so it must not be null; the same
// holds for `recycle` and `composeEquip`.
void PurchaseDialogHelper::identify(const EquipPtr& equip, BoxCallback callback) {
    const Price price(BlacksmithPrices::getIdentifyCoin(*equip), 0);
    confirmSmithWork(SmithWork::Identify, price, equip, std::move(callback));
}

void PurchaseDialogHelper::recycle(const EquipPtr& equip, BoxCallback callback) {
    const Price price(BlacksmithPrices::getRecycleCoin(*equip), 0);
    confirmSmithWork(SmithWork::Recycle, price, equip, std::move(callback));
}

void PurchaseDialogHelper::composeEquip(const EquipPtr& equip, BoxCallback callback) {
    Price price(BlacksmithPrices::getComposeEquipCoin(*equip), 0);
    price.setChip(BlacksmithPrices::getComposeEquipNormalMaterial(*equip));
    price.setAdv_Chip(BlacksmithPrices::getComposeEquipCoreMaterial(*equip));
    confirmSmithWork(SmithWork::ComposeEquip, price, equip, std::move(callback));
}

void PurchaseDialogHelper::compose(const GemPtr& gem, bool toTop, BoxCallback callback) {
    // Both prices are looked up by the type one above the gem's own. Only the price to the top
    // level also depends on how many gems are stacked.
    const int nextType = gem->typeId + 1;
    const int coin = toTop ? BlacksmithPrices::getComposeGemCoinToTopLvl(nextType, gem->count)
                           : BlacksmithPrices::getComposeGemCoin(nextType);
    remember({coin, 0}, std::move(callback));

    // The box opens without a check of the coins, unlike the other works of the blacksmith.
    shopHooks().showGemCompose(tr("gem"), gem, toTop, callback_);
}

void PurchaseDialogHelper::purchaseBuyNums(int coin, int zeus, Text title, Text text,
                                           BoxCallback callback, const NumsPtr& nums) {
    // This is the price of one step. `confirmToPayForNumsByZeusCallback` replaces it with the
    // total once a quantity is chosen.
    remember({coin, zeus}, std::move(callback));
    nums->currencyFrame = (zeus < 1 ? image_ui_item_coin : image_ui_item_zeus).name;
    nums->coinPrice = coin;
    nums->zeusPrice = zeus;

    // The empty last argument is a missing label, so the box keeps its own line; `leagueDonate`
    // passes one there.
    shopHooks().askQuantity(QuantityPrice::CoinsOrZeus, title, text, callback_, nums, {});
}

void PurchaseDialogHelper::leagueDonate(int coin, int zeus, Text title, Text label,
                                        BoxCallback callback, const NumsPtr& nums) {
    remember({coin, zeus}, std::move(callback));
    // The goods are the currency given away, and the currency frame shows the contribution instead
    // of a price.
    nums->goodsFrame = (zeus < 1 ? image_ui_item_coin_big : image_ui_item_zeus_big).name;
    nums->currencyFrame = image_league_contribution_little.name;
    nums->coinPrice = coin;
    nums->zeusPrice = zeus;

    shopHooks().askQuantity(QuantityPrice::CoinsOrZeus, title, "", callback_, nums, label);
}

void PurchaseDialogHelper::purchaseBuyNumsWithContribution(const PurchaseParam& param,
                                                           const NumsPtr& nums) {
    // Contribution has no place in a `Price`, so the remembered price is empty and only the
    // callback matters.
    remember({}, param.callback);
    nums->currencyFrame = image_member_contribution_little.name;
    nums->contributionPrice = param.contribution;

    shopHooks().askQuantity(QuantityPrice::Contribution, param.title, param.content, callback_,
                            nums, {});
}

void PurchaseDialogHelper::purchaseWithContribution(const PurchaseParam& param) {
    remember({}, param.callback);
    // When the contribution is short, the toast from `checkContribution` is the only reaction: no
    // box opens and the callback is not called.
    if (checkContribution(param.contribution)) ConsumeMessage3Box::showConfirm(param);
}

void PurchaseDialogHelper::updateLeagueSpell(int contribution, Text title, Text text,
                                             BoxCallback callback, const PurchaseOptions& options) {
    remember({}, std::move(callback));
    // This checks the league's contribution, not the member's. When it is short, no box opens and
    // the callback is not called.
    if (!player().isLeagueAffordable(contribution)) return;

    ConsumeMessageBox::showConfirm(title, text, callback_,
                                   {.price = {contribution, &image_league_contribution_little},
                                    .note = options.note,
                                    .showPriceLine = options.showZeusLine,
                                    .richContent = options.richText});
}

void PurchaseDialogHelper::confirmToPayByZeusCallback(BoxResult result) {
    // Declining here ends the request without telling the caller, whereas
    // `confirmToBuyZeusCallback` passes on a Cancel.
    if (result != BoxResult::Ok) return;

    showTopUp(kPayInZeus, Flight::WhenPayable);
    playCloseSound();
}

void PurchaseDialogHelper::confirmToPayForNumsByZeusCallback(BoxResult result,
                                                             const NumsPtr& nums) {
    if (result != BoxResult::Ok) return;

    // The quantity may have changed since the box opened, so the total is taken now. It must be in
    // `price_` before `showTopUp` reads it.
    price_ = nums->totalPrice();
    if (canPurchase(price_)) nums->confirmed = true;
    confirmToPayByZeusCallback(result);
}

void PurchaseDialogHelper::confirmToBuyZeusCallback(BoxResult result) {
    // A copy, since the answer may start the next request.
    if (result != BoxResult::Ok) return BoxCallback(callback_)(BoxResult::Cancel);

    CloseButtonDialog* dialog = CloseButtonDialog::s_current_dialog.get();
    // The open dialog may itself be the shop, and then changing its tab is enough. Without a
    // dialog the cast gives null, and the last branch opens the shop directly.
    if (auto* shop = dynamic_cast<ShopFront*>(dialog)) {
        shop->gotoZeusTab();
        playCloseSound();
    } else if (dialog && dialog->canCloseByPurchaseDlg() && !dialog->isClosing()) {
        // The shop opens only after the fade-out, so the callback is set before the fade starts. A
        // dialog that is already closing is not asked again.
        dialog->setFinishCallbcak({this, &PurchaseDialogHelper::currentDialogFadeOutEndCallback});
        dialog->toFadeOut();
    } else {
        currentDialogFadeOutEndCallback();
    }
}

void PurchaseDialogHelper::currentDialogFadeOutEndCallback() {
    // The camp and the mine open the store through an event, the map and a fight through the hook
    // with their own z-orders. In other scenes nothing opens.
    switch (SceneManager::sharedManager()->getCurrentSceneType()) {
        case SceneType::Camp:
        case SceneType::Mine: return EventUtil::postEvent(MyProtocal::Msg_OpenStore);
        case SceneType::Map: return shopHooks().openZeusShop(CloseButtonDialog::kZOrder);
        case SceneType::Fight: return shopHooks().openZeusShop(0);
        default: return;
    }
}

// There is a single slot, so a request made while a box is still open changes what the callbacks
// of that box will read.
void PurchaseDialogHelper::remember(const Price& price, BoxCallback callback) {
    price_ = price;
    callback_ = std::move(callback);
}

BoxCallback PurchaseDialogHelper::shortfallCallback() {
    // A price that includes zeus goes on towards the shop. One without zeus first gets a second
    // box, which offers the conversion: 100 missing coins are then shown as their worth in zeus.
    if (price_.getZeus() > 0) return {this, &PurchaseDialogHelper::confirmToBuyZeusCallback};
    return {this, &PurchaseDialogHelper::confirmToPayByZeusCallback};
}

void PurchaseDialogHelper::showTopUp(const char* textKey, Flight flight) {
    // Worked out separately from `totalZeus`, which `canPurchase` leaves unwritten when only zeus
    // are short.
    const int zeus = zeusToPay(price_);

    if (canPurchase(price_)) {
        // Enough zeus: Ok in this box answers the caller directly. Otherwise Ok leads to the shop,
        // and no payment is animated.
        showTopUpBox(textKey, zeus, callback_, flight == Flight::WhenPayable);
    } else {
        showTopUpBox(textKey, zeus, {this, &PurchaseDialogHelper::confirmToBuyZeusCallback}, false);
    }
}

void PurchaseDialogHelper::showTopUpBox(const char* textKey, int zeus, BoxCallback callback,
                                        bool payAnimation) {
    ConsumeMessageBox::showConfirm(
        tr("network_title"), tr(textKey), std::move(callback),
        {.price = {zeus, &image_ui_item_zeus}, .payAnimation = payAnimation});
}

void PurchaseDialogHelper::payOrTopUp(const Price& price, const char* textKey,
                                      BoxCallback callback) {
    // The callback is copied here and the local one is called below. Its answer may start another
    // request, which would overwrite `callback_` while it runs.
    remember(price, callback);
    if (holds(price)) return callback(BoxResult::Ok);

    showTopUp(textKey);
}

void PurchaseDialogHelper::confirmSmithWork(SmithWork work, const Price& price,
                                            const EquipPtr& equip, BoxCallback callback) {
    remember(price, std::move(callback));

    const BoxCallback payInZeus{this, &PurchaseDialogHelper::confirmToPayByZeusCallback};
    // The same box opens in both cases; only what follows its answer differs. The offer in zeus
    // reads the price remembered above.
    shopHooks().showSmithBox(work, equip, holds(price) ? callback_ : payInZeus);
}

bool checkContribution(int cost) {
    const ItemPtr held = player().getBackpackData()->findItemByType(item_id::kLeagueCoin);
    // No such item in the bag counts as too little, and the null test must come before the count
    // is read.
    if (held && held->count >= cost) return true;

    Toast::showWarning(tr("contribution_not_enough"));
    return false;
}

}  // namespace vh
