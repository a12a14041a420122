// The money side of identifying, recycling and forging.

#include "config/price.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/model/blacksmith_prices.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/kinds/counted_items.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/identify_pack_data.h"
#include "game/player/model/packs/purse.h"
#include "util/json_util.h"
#include "util/time_util.h"

namespace vh {
namespace {

using namespace pack_ops;

// The patterns fix the order and type of the arguments that fromPattern gets, so a placeholder
// moved here has to move in each call that uses the pattern.
constexpr const char* kIdentifyPattern =
    "{\"op\":0,\"commit_time\":\"%s\",\"equip_guid\":\"%s\",\"evaluation_grid\":%d,"
    "\"remain_time\":%d,\"cost_money\":%d,\"player_money\":%d,\"player_zeus\":%d}";
constexpr const char* kCancelIdentifyPattern =
    "{\"op\":1,\"commit_time\":\"%s\",\"equip_guid\":\"%s\",\"add_money\":%d,"
    "\"player_money\":%d,\"player_zeus\":%d,\"bag_index\":%d}";
constexpr const char* kFinishIdentifyPattern =
    "{\"op\":2,\"commit_time\":\"%s\",\"equip_guid\":\"%s\",\"cost_zeus\":%d,"
    "\"player_money\":%d,\"player_zeus\":%d,\"guide\":%d}";
constexpr const char* kUnlockSlotPattern =
    "{\"op\":3,\"commit_time\":\"%s\",\"cost_zeus\":%d,\"player_money\":%d,\"player_zeus\":%d}";
// Takes its arguments in the order of kIdentifyPattern; startWork can fill both because of that.
constexpr const char* kRecyclePattern =
    "{\"op\":19,\"commit_time\":\"%s\",\"equip_guid\":\"%s\",\"pos_index\":%d,"
    "\"remain_time\":%d,\"cost_money\":%d,\"player_money\":%d,\"player_zeus\":%d}";
// Mirrors kCancelIdentifyPattern, so cancelWork serves both. Here pos_index is the bag grid that
// the piece goes back to, whereas in kRecyclePattern it is the work slot.
constexpr const char* kCancelRecyclePattern =
    "{\"op\":20,\"commit_time\":\"%s\",\"equip_guid\":\"%s\",\"add_money\":%d,"
    "\"player_money\":%d,\"player_zeus\":%d,\"pos_index\":%d}";
constexpr const char* kFinishRecyclePattern =
    "{\"op\":21,\"commit_time\":\"%s\",\"item_guid\":\"%s\",\"cost_zeus\":%d,"
    "\"player_money\":%d,\"player_zeus\":%d}";

int refundOf(int price) {
    constexpr float kRefundShare = 0.7f;
    return static_cast<int>(static_cast<float>(price) * kRefundShare + kRoundingSlack);
}

/// A piece that the game placed itself is known by the empty GUID until the next login; the
/// operation tells where it lies too, in the bag or in its work slot.
void tellGrid(Json::Value& op, std::string* text, const std::string& key, const ItemEquip& equip,
              int grid) {
    // A GUID in the message is enough. Without one, name changes op after the text was made, so
    // the text is written again from op, or the two would differ.
    if (!equip.guid.empty()) return;
    name(op, key, equip, grid);
    if (text) *text = JsonUtil::toFastString(op);
}

// Expects the piece to be in its work slot already: posIndex goes out as that slot, while bagGrid
// is where the piece lay before and matters only when it has no GUID. The purse is stored first,
// so the totals sent are those after the payment.
void startWork(const ItemEquip& equip, int bagGrid, int price, const char* pattern, Json::Value& op,
               std::string* text) {
    const Purse paid = Purse().payCoin(price).store();
    fromPattern(op, text, pattern, getCurrentTime(), escaped(equip.guid), equip.posIndex,
                static_cast<int>(equip.remainTime), price, paid.coin(), paid.zeus());
    tellGrid(op, text, "equip_guid", equip, bagGrid);
}

// Extra values land behind the totals, so their number has to match the placeholders after
// player_zeus: one for identifying (guide), none for recycling. The key must be the pattern's own
// GUID field, equip_guid or item_guid.
template <class... Extra>
void finishWork(const ItemEquip& equip, const char* key, const char* pattern, Json::Value& op,
                std::string* text, Extra... extra) {
    const int price = BlacksmithPrices::getSpeedupZues(equip);
    const Purse paid = Purse().payZeus(price).store();
    fromPattern(op, text, pattern, getCurrentTime(), escaped(equip.guid), price, paid.coin(),
                paid.zeus(), extra...);
    tellGrid(op, text, key, equip, equip.posIndex);
}

}  // namespace

// A free grid is sought before anything is paid or moved, so a full bag gives false and leaves
// purse, piece and op as they were.
bool BackPackData::cancelWork(const EquipPtr& equip, int price, const char* pattern,
                              Json::Value& op, std::string* text) {
    const int grid = findEmptyIndex();
    if (grid == kNoGrid) return false;

    const int refund = refundOf(price);
    const Purse purse = Purse().gainCoin(refund).store();
    fromPattern(op, text, pattern, getCurrentTime(), escaped(equip->guid), refund, purse.coin(),
                purse.zeus(), grid);
    tellGrid(op, text, "equip_guid", *equip, equip->posIndex);

    // The message above and this removal both read posIndex while it still is the work slot, so
    // addItem, which puts the piece into its bag grid, has to come after them.
    player().getIdentifypackData()->removeItem(equip->posIndex);
    addItem(equip, grid);
    return true;
}

bool BackPackData::identifyEquip(const EquipPtr& equip, Json::Value& op, std::string* text,
                                 int bagGrid) {
    if (!equip) return false;

    // The price paid is not recorded here. identifyCancel asks getIdentifyCoin again and refunds a
    // share of that answer, so both have to use the same price function.
    startWork(*equip, bagGrid, BlacksmithPrices::getIdentifyCoin(*equip), kIdentifyPattern, op,
              text);
    return true;
}

bool BackPackData::identifyCancel(const EquipPtr& equip, Json::Value& op, std::string* text) {
    return equip && cancelWork(equip, BlacksmithPrices::getIdentifyCoin(*equip),
                               kCancelIdentifyPattern, op, text);
}

bool BackPackData::identifySpeedup(const EquipPtr& equip, Json::Value& op, std::string* text) {
    if (!equip) return false;

    const int guide = NewbieGuideMgr::SharedManager()->is_guide11ing() ? 1 : 0;
    finishWork(*equip, "equip_guid", kFinishIdentifyPattern, op, text, guide);
    return true;
}

// Slots count from 0 and the stored value is a number of slots, so unlocking slot 2 sets it to 3.
// A slot without a price entry, or one at kSlotCount or above, is refused before anything changes.
bool BackPackData::identifyUnlockSlot(int slot, Json::Value& op, std::string* text) {
    const auto* price = ItemConfigs::sharedConfigs().getEquipIdentityGridConfig(slot);
    if (!price || slot >= IdentifyPackData::kSlotCount) return false;

    player().setEvaluationNum(slot + 1);
    const Purse paid = Purse().payZeus(price->getZeus()).store();
    fromPattern(op, text, kUnlockSlotPattern, getCurrentTime(), price->getZeus(), paid.coin(),
                paid.zeus());
    return true;
}

bool BackPackData::recycleEquip(const EquipPtr& equip, Json::Value& op, std::string* text,
                                int bagGrid) {
    if (!equip) return false;

    startWork(*equip, bagGrid, BlacksmithPrices::getRecycleCoin(*equip), kRecyclePattern, op, text);
    return true;
}

bool BackPackData::recycleCancel(const EquipPtr& equip, Json::Value& op, std::string* text) {
    return equip && cancelWork(equip, BlacksmithPrices::getRecycleCoin(*equip),
                               kCancelRecyclePattern, op, text);
}

bool BackPackData::recycleSpeedup(const EquipPtr& equip, Json::Value& op, std::string* text) {
    if (!equip) return false;

    finishWork(*equip, "item_guid", kFinishRecyclePattern, op, text);
    return true;
}

bool BackPackData::composeEquip(const EquipPtr& equip, Json::Value& op) {
    if (!equip) return false;

    const int coin = BlacksmithPrices::getComposeEquipCoin(*equip);
    const int normal = BlacksmithPrices::getComposeEquipNormalMaterial(*equip);
    const int core = BlacksmithPrices::getComposeEquipCoreMaterial(*equip);
    Purse()
        .payCoin(coin)
        .payItems(item_id::kMaterialNormal, normal)
        .payItems(item_id::kMaterialCore, core)
        .store();

    op = stamped({{"op", EvaluationOp::Compose},
                  {"grid", equip->posIndex},
                  {"item_type", equip->typeId},
                  {"color", equip->color},
                  {"cost_money", coin},
                  {"cost_material", normal},
                  {"cost_adv_material", core},
                  {"remain_time", equip->remainTime}});
    addTotals(op);
    return true;
}

bool BackPackData::composeEquipCancel(const EquipPtr& equip, Json::Value& op) {
    if (!equip) return false;

    // Each part is refunded and rounded by itself. The coins return through the purse, the two
    // materials through addMaterial, whose results travel in the operation next to the plain
    // amounts.
    const int coin = refundOf(BlacksmithPrices::getComposeEquipCoin(*equip));
    const int normal = refundOf(BlacksmithPrices::getComposeEquipNormalMaterial(*equip));
    const int core = refundOf(BlacksmithPrices::getComposeEquipCoreMaterial(*equip));
    Purse().gainCoin(coin).store();

    op = stamped({{"op", EvaluationOp::CancelCompose},
                  {"grid", equip->posIndex},
                  {"add_money", coin},
                  {"add_material", normal},
                  {"add_adv_material", core}});
    op["produce"]["item_op"] = addMaterial(item_id::kMaterialNormal, normal);
    op["produce_adv"]["item_op"] = addMaterial(item_id::kMaterialCore, core);
    addTotals(op);
    return true;
}

bool BackPackData::composeEquipSpeedup(const EquipPtr& equip, Json::Value& op) {
    if (!equip) return false;

    const int price = BlacksmithPrices::getSpeedupZues(*equip);
    Purse().payZeus(price).store();

    op = stamped(
        {{"op", EvaluationOp::FinishCompose}, {"grid", equip->posIndex}, {"cost_zeus", price}});
    addTotals(op);
    return true;
}

// The question is put with one of each material, so the answer does not depend on the piece.
bool BackPackData::canCancelComposeEquip(const EquipPtr&) const {
    const ItemList materials = {ItemMaterialNormal::create(), ItemMaterialCore::create()};
    for (const ItemPtr& material : materials) material->count = 1;
    return checkPlaceItems(materials) == PlaceResult::Fits;
}

}  // namespace vh
