/*
 * Chooses a sale for the camp's pop-ups, opens its dialog and starts its offer. tryPopDialogInCamp
 * runs the choices in turn, passes each chosen key to openSalesDialog and ends in finishPopDialog,
 * which asks for the next pop-up. The setters for materials, suits and troops all lead to
 * startOffer, which tells the server, changes the player's pack state and announces an activity.
 * The count of lost fights gates the sales of suits and troops. No dialog opens unless
 * currentScene is the camp or the world map.
 */
#include "game/shop/model/gift_packs/limited_sales_manager.h"

#include <algorithm>
#include <span>

#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/scene/my_scene.h"
#include "core/shared_map_manager.h"
#include "game/player/model/local_server.h"
#include "game/shop/model/activities/activities_manager.h"
#include "game/shop/model/gift_packs/gift_pack_data.h"
#include "game/shop/model/gift_packs/item_gift_pack_config.h"
#include "game/shop/model/shop_hooks.h"
#include "ui/dialogs/modal_layer.h"

namespace vh {
namespace {

using Keys = std::span<const char* const>;

// Takes the check as a pointer to a member, so one loop serves money, suits and troops. The order
// of the keys is their priority, as the first that passes wins.
std::optional<std::string> firstToShow(Keys keys,
                                       bool (GiftPackData::*mayShow)(const std::string&) const) {
    for (const char* key : keys) {
        if ((playerGiftPacks().*mayShow)(key)) return key;
    }
    return std::nullopt;
}

bool beginsWithOneOf(const std::string& key, Keys prefixes) {
    return std::ranges::any_of(prefixes, [&](const char* each) { return key.starts_with(each); });
}

}  // namespace

LimitedSalesManager* LimitedSalesManager::getInstance() {
    static LimitedSalesManager manager;
    return &manager;
}

void LimitedSalesManager::addFightFailCount(int count) {
    storeFightFailCount(fightFailCount_ + count);
}

void LimitedSalesManager::resetFightFailCount() {
    storeFightFailCount(0);
}

// Sets the count here and in LocalServer before the upload, so that both hold the new value when
// it is sent. reset and setFightFailCount change only the count in memory.
void LimitedSalesManager::storeFightFailCount(int count) {
    fightFailCount_ = count;
    LocalServer::Instance()->setFightFailCount(count);
    LocalServer::Instance()->upload(true);
}

void LimitedSalesManager::tryPopDialogInCamp() {
    ModalLayer* dialog = nullptr;

    if (const auto sale = chooseSaleAfterDefeats()) {
        dialog = openSalesDialog(*sale);
        // The count is spent only when a dialog did open. Otherwise it stays at the threshold or
        // above, and the next visit to the camp can try again.
        if (dialog) resetFightFailCount();
    }
    if (const auto pack =
            firstToShow(GiftPackData::kMoneyPacks, &GiftPackData::isShowLimitedMoney)) {
        dialog = openSalesDialog(*pack);
    }
    if (const auto pack = chooseLimitPack()) dialog = openSalesDialog(*pack);

    if (dialog) {
        dialog->setFinishCallbcak({this, &LimitedSalesManager::finishPopDialog});
    } else {
        // With no dialog there is nothing whose closing would call this, and the chain of pop-ups
        // would stop here.
        finishPopDialog();
    }
}

std::optional<std::string> LimitedSalesManager::chooseSaleAfterDefeats() const {
    // With 9 lost fights nothing is offered; from 10 on, suits are tried before troops.
    if (fightFailCount_ < fightFailThreshold) return std::nullopt;

    const auto suit = firstToShow(GiftPackData::kSuitSales, &GiftPackData::isShowLimitedSuit);
    return suit ? suit : firstToShow(GiftPackData::kTroopSales, &GiftPackData::isShowLimitedTroop);
}

/// The pack of whatever the player lacks most.
std::optional<std::string> LimitedSalesManager::chooseLimitPack() const {
    if (giftPackShown) return std::nullopt;

    std::optional<std::string> chosen;
    float lowest = 1;
    for (const auto& [key, pack] : ItemGiftPackConfig::Instance().getLimitPacks()) {
        if (!playerGiftPacks().isShowLimitPack(key)) continue;

        if (const float ratio = playerGiftPacks().resourceLackRatio(key); ratio < lowest) {
            lowest = ratio;
            chosen = key;
        }
    }
    return chosen;
}

ModalLayer* LimitedSalesManager::openSalesDialog(const std::string& key) {
    // This test comes before any offer is started, so a call from another scene leaves the pack
    // still available.
    if (!currentScene || !(currentScene->isCampScene() || currentScene->isMapScene())) {
        return nullptr;
    }

    // Keys are matched by their beginning, so a longer key that starts with "pvp_attack" also
    // counts as a suit sale. What matches neither list is treated as a gift pack.
    if (beginsWithOneOf(key, GiftPackData::kSuitSales)) {
        // The offer starts before the dialog is asked for, so the pack's clock and the blackboard
        // are already set when showSale runs.
        setLimiteSuitSalesParam(key);
        return shopHooks().showSale(SaleKind::Suit, key);
    }
    if (beginsWithOneOf(key, GiftPackData::kTroopSales)) {
        setLimiteTroopSalesParam(key);
        return shopHooks().showSale(SaleKind::Troops, key);
    }

    // On the world map the dialog is shown without starting the offer or setting giftPackShown.
    if (currentScene->isCampScene()) setMaterialParam(key);
    return shopHooks().showSale(SaleKind::GiftPack, key);
}

void LimitedSalesManager::finishPopDialog() {
    shopHooks().nextPopUp();
}

void LimitedSalesManager::setMaterialParam(const std::string& key) {
    startOffer(key, ActivityType::StuffSales);
    giftPackShown = true;
}

void LimitedSalesManager::setLimiteSuitSalesParam(const std::string& key) {
    // A key without a sale record starts nothing and sends nothing.
    if (const auto* sale = ItemGiftPackConfig::Instance().getSuitSale(key)) {
        startOffer(sale->getPackId(), ActivityType::SuitSales);
    }
}

void LimitedSalesManager::setLimiteTroopSalesParam(const std::string& key) {
    if (const auto* sale = ItemGiftPackConfig::Instance().getTroopSale(key)) {
        startOffer(sale->getPackId(), ActivityType::TroopSales);
    }
}

void LimitedSalesManager::postData(const std::string& packId) {
    Request("OnShowGiftpack").set("pack_id", packId).commit();
}

void LimitedSalesManager::startOffer(const std::string& packId, ActivityType kind) {
    // Sent first, so the server hears of the showing even when the player has no record of the
    // pack.
    postData(packId);

    GiftPackState* pack = playerGiftPacks().find(packId);
    if (!pack) return;

    // From here on isAvailable refuses the pack, which keeps a running offer from being made a
    // second time.
    pack->isTimeAvail = false;
    pack->leftShowTime = pack->totalShowTime;
    // An offer without a running time gets no activity, but it has still been used up by the lines
    // above.
    if (pack->totalShowTime <= 0) return;

    // The activity is added before the blackboard names its type and pack.
    ActivitiesManager::getInstance()->addActivity(kind, packId);
    blackboard().putValue(MyProtocal::kMsg_Activity_Type, kind);
    blackboard().putValue(MyProtocal::kMsg_Activity_SubType, packId);
}

}  // namespace vh
