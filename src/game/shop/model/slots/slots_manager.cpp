/*
 * Carries a spin of the slot machine from payment to prize, and sells the coins that pay for it.
 * `start` fixes the pool and whether the spin is free, lets the reel run, and `payForSpin` then
 * settles on free, coin or zeus before `c2s_play` asks the server. The reply either gives the
 * payment back or passes through the `take...` helpers, which credit the prize by kind, and then
 * tells the dialog where to stop. Between those steps the spin lives in `poolIndex_`,
 * `isFreePlay`, `paidCoins_` and `paidZeus_`, so there is room for one spin at a time.
 */
#include "game/shop/model/slots/slots_manager.h"
#include "core/net_ops.h"
#include "game/heroes/model/pets/pets_manager.h"

#include <algorithm>

#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "config/params_config.h"
#include "core/event_util.h"
#include "core/login_state.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/items/kinds/counted_items.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/nums_info.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/toast.h"
#include "util/hstring.h"
#include "util/time_util.h"

namespace vh {
namespace {

/// The reel runs this long before the server is asked.
constexpr float kSpinSeconds = 2;

BackPackData& bag() {
    return *player().getBackpackData();
}

int slotCoins() {
    return bag().getSpecialUsedCount(item_id::kSlotCoin);
}

int zeusPerSpin() {
    return ItemConfigs::sharedConfigs().getUsedItemPrice(item_id::kSlotCoin);
}

void changeZeus(int change) {
    Purse().gainZeus(change).store();
}

// The member names are spell ids and the values are counts: {"12": 3} gives three scrolls of spell
// 12.
void takeScrolls(const Json::Value& scrolls) {
    for (const std::string& id : JsonUtil::memberNames(scrolls)) {
        player().getSpellData()->buyScrollSpellById(HString(id).to<int>(),
                                                    JsonUtil::getInt(scrolls, id));
    }
}

void takeSoldiers(const Json::Value& soldiers) {
    for (const std::string& id : JsonUtil::memberNames(soldiers)) {
        // An id without a class is skipped, and the soldiers after it are still credited.
        if (const ClassType* type = ClassType::Get(HString(id).to<int>())) {
            player().getArmyData()->addGiftWarrior(type, JsonUtil::getInt(soldiers, id));
        }
    }
}

void takePet(const Json::Value& pet) {
    if (pet.isNull()) return;
    // The zeus comes instead of the pet, never with it: 1 or more ends the method here.
    if (const int zeus = JsonUtil::getInt(pet, "replace_zeus"); zeus >= 1) return changeZeus(zeus);

    PetsManager::getInstance()->addPetByTypeWithID(JsonUtil::getInt(pet, "pet_type"),
                                                   JsonUtil::getInt(pet, "pet_id"));
}

/// The item that applied operations put into the bag: the first one inserted, not a stack that
/// was only topped up.
ItemPtr firstInserted(const Json::Value& ops) {
    for (const Json::Value& op : JsonUtil::elements(ops)) {
        if (JsonUtil::getString(op, "op") != "insert") continue;
        // Looks the guid up in the bag, so the operations must have been applied before this is
        // called.
        return bag().getItem(bag().findItemByGuid(JsonUtil::getString(op, "item_guid")));
    }
    return nullptr;
}

}  // namespace

// Built on first use. After `destroy` the next call makes a new manager with an empty table, which
// needs `loadConfig` and `createData` again.
SlotsManager* SlotsManager::getInstance() {
    if (!instance_) instance_ = std::make_unique<SlotsManager>();
    return instance_.get();
}

ItemList SlotsManager::getremainItemFromJson(const Json::Value& remainItems) {
    ItemList items = BackPackData::readRemainItems(remainItems);
    for (const ItemPtr& item : items) {
        // The note takes the place of the guid before the push, so that the item is queued under
        // it.
        item->guid = item->note;
        bag().pushRemainItem(item);
    }
    return items;
}

// The machine's state

void SlotsManager::createData(const Json::Value& state) {
    updatePrizeData(JsonUtil::member(state, "prize_info"));
    // "free_cd" is the number of seconds still to wait, not a moment in time.
    setPlayerFreeCD(JsonUtil::getInt(state, "free_cd"));
    candidates = JsonUtil::AsVector<int>(JsonUtil::member(state, "candidates"));
}

void SlotsManager::reloadPrizeInfo() {
    Request("SlotMachineGetPoolInfo", {{"pool", poolIndex_}})
        .tag("SlotMachineGetGlobalPrize")
        .send({this, &SlotsManager::s2c_poolInfo});
}

void SlotsManager::s2c_poolInfo(const Reply& reply) {
    // Only the first entry of the array is read.
    createData(JsonUtil::element(reply["slot_machine"], 0));
    if (dialog) dialog->afterReloadData();
}

const SlotsItem* SlotsManager::getSlotsItemsWithIndex(int pool, int itemIndex) const {
    const SlotsPool* prizes = machine.getPool(pool);
    if (!prizes || itemIndex < 0 || itemIndex >= std::ssize(prizes->items)) return nullptr;

    return &prizes->items[itemIndex];
}

// With candidates {7, 3, 9}, item 3 stands at position 1. Item 5 is missing and gives 0, the same
// position as item 7.
int SlotsManager::getSlotIndexWithCandidate(int itemIndex) const {
    const auto found = std::ranges::find(candidates, itemIndex);
    return found == candidates.end() ? 0 : static_cast<int>(found - candidates.begin());
}

// A wait of 100 seconds noted at 1000 leaves 70 at 1030 and 0 at 1200. `isFreeAtPoolIndex`
// compares with exactly 0, so the lower bound must stay.
int SlotsManager::getFreeTimeLeftAtPoolIndex(int /*pool*/) const {
    return std::max(freeCd_ - (getServerTimeInSec() - freeCdStart_), 0);
}

void SlotsManager::setPlayerFreeCD(int seconds) {
    freeCd_ = seconds;
    freeCdStart_ = getServerTimeInSec();
}

// The wait is shared, so the first pool's length holds whichever pool was spun. Without a table
// the default of `SlotsPool` serves.
void SlotsManager::resetPlayerFreeCD() {
    const SlotsPool* first = machine.getPool(0);
    setPlayerFreeCD(first ? first->freeCd : SlotsPool().freeCd);
}

int SlotsManager::getNextPrizeTimeAtPoolIndex(int /*pool*/) const {
    // Returned before the subtraction, since the mark would otherwise change with the clock. A
    // real time counts down: 60 noted at 1000 reads 45 at 1015.
    if (nextPrizeTime_ == kNone) return kNone;
    return nextPrizeTime_ - (getServerTimeInSec() - prizeInfoTime_);
}

void SlotsManager::updatePrizeData(const Json::Value& prizeInfo) {
    prizeIndex = JsonUtil::getInt(prizeInfo, "prize_index");
    possibility = JsonUtil::getFloat(prizeInfo, "possibility");
    nextPrizeTime_ = JsonUtil::getInt(prizeInfo, "next_prize_time");
    prizeInfoTime_ = getServerTimeInSec();

    // Without a winner in the info, the name and hero of the last known one stay.
    if (const Json::Value& winner = JsonUtil::member(prizeInfo, "last_winner"); !winner.isNull()) {
        lastWinnerName = JsonUtil::getString(winner, "name");
        lastWinnerHeroId = JsonUtil::getInt(winner, "hero_id");
    }
}

void SlotsManager::clearPrizeData() {
    prizeIndex = kNone;
    possibility = 1;
    nextPrizeTime_ = 0;
}

// A spin

void SlotsManager::start(WeakPtr<SlotsDelegate> spinner, int pool) {
    dialog = std::move(spinner);
    poolIndex_ = pool;
    // Decided once and kept: a wait that runs out while the reel turns does not make this spin
    // free.
    isFreePlay = isFreeAtPoolIndex(pool);

    if (const SlotsPool* prizes = machine.getPool(pool); prizes && dialog && !isFreePlay) {
        // Only the label changes here. With 5 coins and a price of 1 it shows 4, while the bag
        // still holds 5.
        dialog->updateCoinLabel(slotCoins() - prizes->coin);
    }

    using namespace engine;
    // The scene runs this, not the dialog, so the dialog may be gone when payment is due. That is
    // why later steps test `dialog` first.
    Director::get().getRunningScene()->runAction(
        sequence(delay(kSpinSeconds), call({this, &SlotsManager::payForSpin})));
}

void SlotsManager::payForSpin() {
    // Clears what the last spin left in these two. `prizeImage` and `prizeReplacedByZeus` keep
    // their old values until `takeItems` overwrites them.
    coinAtMax = false;
    coinsGained = 0;
    if (isFreePlay) return c2s_play();

    if (slotCoins() >= 1) {
        // The ticket leaves the bag when the server has taken it.
        paidCoins_ = 1;
        return c2s_play();
    }

    // A player who is short of zeus may leave for the shop, and then no answer comes.
    awaitsPayment_ = true;
    // Tells the dialog at once and clears `awaitsPayment_`, so that a refusal in the box
    // afterwards does not cancel the spin a second time.
    if (!player().isAffordable(0, zeusPerSpin())) cancelSpin();

    purchases().purchase(Price(0, zeusPerSpin()), tr("purchase"), tr("slots_ensure_use_with_zeus"),
                         {this, &SlotsManager::confirmToUseWithZeus});
}

void SlotsManager::confirmToUseWithZeus(BoxResult result) {
    if (result != BoxResult::Ok) return cancelSpin();

    awaitsPayment_ = false;
    // Unlike a coin, zeus leaves the purse before the request is sent. The amount is noted in
    // `paidZeus_`, from which `refundSpin` can return it.
    changeZeus(-zeusPerSpin());
    paidZeus_ = zeusPerSpin();
    c2s_play();
}

void SlotsManager::cancelSpin() {
    // Reads and clears the flag in one step, so the dialog hears of it at most once for each wait.
    if (std::exchange(awaitsPayment_, false) && dialog) dialog->cancelSpin();
}

void SlotsManager::c2s_play() {
    Request("PlaySlotMachine", {{"pool", poolIndex_}, {"free", isFreePlay ? 1 : 0}})
        .with(addTotals)
        .send({this, &SlotsManager::s2c_play});
}

// Tested before anything is credited, so that a reply is taken or refused as a whole. "prize_info"
// is not asked for here because a spin may come without it.
bool SlotsManager::isWellFormedPlay(const Reply& reply) {
    return reply.code() == 0 && reply["slot_index"].type() == Json::intValue &&
           reply["candidates"].type() == Json::arrayValue &&
           reply["produce"].type() == Json::objectValue;
}

void SlotsManager::refundSpin() {
    // Only zeus has to be returned: a coin is still in the bag until a good reply arrives.
    if (paidZeus_ > 0) Purse().refundZeus(paidZeus_).store();
    paidCoins_ = paidZeus_ = 0;
}

void SlotsManager::s2c_play(const Reply& reply) {
    // What the server has not confirmed did not happen: the spin is given back.
    if (!isWellFormedPlay(reply)) {
        refundSpin();
        MyMessageBox::showMessage(tr("network_title"), tr("slots_play_failed"));
        EventUtil::postEvent(MyProtocal::Msg_SyncData);
        if (dialog) dialog->cancelSpin();
        return;
    }
    if (paidCoins_ > 0) bag().useItemByType(item_id::kSlotCoin, paidCoins_);
    // Cleared once the server has confirmed, or a later spin that fails would refund this one's
    // zeus.
    paidCoins_ = paidZeus_ = 0;
    // The wait starts again only after a good reply, so a free spin that failed is still free.
    if (isFreePlay) resetPlayerFreeCD();

    const int won = reply.get<int>("slot_index");
    // The new reel is set aside because the old one is still turning. The stop position below is
    // looked up in `candidates`, and `updateCandidate` swaps the reels later.
    nextCandidates = reply.get<std::vector<int>>("candidates");
    if (!reply["prize_info"].isNull()) updatePrizeData(reply["prize_info"]);

    const Json::Value& produce = reply["produce"];
    takeItems(JsonUtil::member(produce, "item"));
    takeScrolls(JsonUtil::member(produce, "scroll"));
    takeSoldiers(JsonUtil::member(produce, "soldier"));
    // Of suits and pets only the first entry is taken.
    takeLegendPiece(JsonUtil::at(produce, "suit", 0));
    takePet(JsonUtil::at(produce, "pet", 0));
    takeMoney(produce);

    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    if (dialog) dialog->stopSlot(getSlotIndexWithCandidate(won), won);
}

void SlotsManager::takeItems(const Json::Value& item) {
    const Json::Value& ops = JsonUtil::member(item, "item_ops");
    bag().updateJson(ops);
    const ItemList waiting = getremainItemFromJson(JsonUtil::member(item, "remain_items"));

    ItemPtr prize = firstInserted(ops);
    // An item waiting outside the bag goes before one inserted into it when the icon is chosen.
    if (!waiting.empty()) prize = waiting.front();

    prizeImage = prize ? prize->iconImage : nullptr;
    // Only a flag for the display; no zeus is credited here.
    prizeReplacedByZeus = JsonUtil::asInt(JsonUtil::at(item, "common_replace", "zeus")) > 0;
}

void SlotsManager::takeLegendPiece(const Json::Value& piece) {
    if (piece.isNull()) return;

    const int suitId = JsonUtil::getInt(piece, "suit_id");
    const int subId = JsonUtil::getInt(piece, "sub_id");
    const Json::Value& replacement = JsonUtil::member(piece, "replace");
    // An amount of either material marks the piece as owned. It is then not added again, and the
    // dialog hears of the exchange before `stopSlot` is called.
    const bool isOwned = JsonUtil::getInt(replacement, "material") > 0 ||
                         JsonUtil::getInt(replacement, "adv_material") > 0;

    if (!isOwned) {
        player().getLengendpackData()->gainLegendItem(suitId, subId);
    } else if (dialog) {
        dialog->setLegendExchange(suitId, subId);
    }
}

void SlotsManager::takeMoney(const Json::Value& produce) {
    // Read first, because `readBalances` overwrites it. Say the player has 900 coins, the maximum
    // is 1000 and the reply says 1200: `coinAtMax` is set, and if the purse stops at 1000,
    // `coinsGained` is 100. A balance that fell counts as 0.
    const int before = player().getCoin();
    coinAtMax = JsonUtil::has(produce, "player_money") &&
                JsonUtil::getInt(produce, "player_money") >= player().getMaxCoin();
    player().getPlayInfoData()->readBalances(produce);
    coinsGained = std::max(player().getCoin() - before, 0);
}

// Slot coins

void SlotsManager::showBuy() {
    // Shared by the box and the callback, so `onBuyAnswered` sees the count as it stands when the
    // box is answered.
    const auto nums = std::make_shared<NumsInfo>();
    nums->goodsFrame = "item_223";
    nums->holdLimit = -1;
    nums->count = 1;
    nums->usedCount = slotCoins();
    nums->confirmed = true;
    nums->item = ItemSlotCoin::create();
    nums->goodsName = nums->item->name;

    const auto answer = [this, nums](BoxResult result) { onBuyAnswered(result, *nums); };
    purchases().purchaseBuyNums(0, ParamsConfig::zeus_to_slots_coin, tr("purchase_coin_title"),
                                tr("purchase_coin_content"), {this, answer}, nums);
}

void SlotsManager::onBuyAnswered(BoxResult result, const NumsInfo& nums) {
    if (result != BoxResult::Ok || !nums.confirmed) return;

    const ItemPtr coins = ItemSlotCoin::create();
    coins->count = nums.count;

    // Tries a stack of the chosen size that is not itself put into the bag. A result other than
    // these two buys nothing and shows no notice.
    const PlaceResult room = bag().checkPlaceItems({coins});
    if (room == PlaceResult::Fits) exchangeCoin(nums.count);
    if (room == PlaceResult::NoGrid) Toast::showWarning(tr("gain_bonus_lack_grid"));
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
}

void SlotsManager::exchangeCoin(int count) {
    Json::Value itemOp;
    // The coins go in before the zeus is taken, so a failed insertion costs nothing and sends
    // nothing.
    if (!bag().insertUsedItemByTypeID(item_id::kSlotCoin, count, itemOp)) return;

    const int cost = count * ParamsConfig::zeus_to_slots_coin;
    changeZeus(-cost);

    Json::Value op = JsonUtil::object({{"op", ShopOp::ZeusGoods},
                                       {"commit_time", getCurrentTime()},
                                       {"item_type", item_id::kSlotCoin},
                                       {"item_ops", JsonUtil::array(itemOp)},
                                       {"num", count},
                                       {"cost", cost}});
    // Called after bag and purse have changed, so what it reads from them is the state after the
    // exchange.
    addTotals(op);
    Request(NetParams::kCommitShopOps).addOperation(op).commit();
    EventUtil::postEvent(MyProtocal::Msg_SyncData);

    if (!dialog) return;
    dialog->updateCoinLabel(slotCoins());
    dialog->refreshCurrencyBar();
}

}  // namespace vh
