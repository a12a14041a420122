/*
 * Turns an action on the map into the JSON that reports it. `toJsonValue` writes the part that all
 * actions share and then calls the virtual `write` for the rest; the kinds that change the bag
 * start theirs with `BottleOperation::write`. Time and totals are kept in the operation itself, so
 * a report sent late still describes the moment of the action.
 */
#include "game/map/model/map_operations.h"

#include "util/json_util.h"
#include "util/time_util.h"

namespace vh {
namespace {

/// The totals when the action happened, which the map reports later: not those of now.
void writeTotals(Json::Value& json, int money, int zeus) {
    JsonBuilderRef(json).set("player_money", money).set("player_zeus", zeus);
}

// The mark for unset is -1, so a 0 is still sent: an `index` of 0 gives "index": 0, while -1
// leaves the key out.
void writeIfSet(Json::Value& json, const char* key, int value) {
    if (value != Operation::kUnset) json[key] = value;
}

void writeEarnings(Json::Value& json, const MapEarnings& earnings, bool withSoldiers) {
    writeTotals(json, earnings.playerMoney, earnings.playerZeus);
    JsonBuilderRef(json)
        .set("add_money", earnings.addMoney)
        .set("add_zeus", earnings.addZeus)
        .set("add_exp", earnings.addExp)
        .set("player_exp", earnings.playerExp)
        .set("player_level", earnings.playerLevel)
        .set("self_popu", earnings.selfPopu);

    // The class id becomes the key: class 3 with a count of 2 gives {"3": 2}. Without soldiers the
    // key "bonus_soldier" is still written, holding null.
    const auto [classId, count] = earnings.bonusSoldiers;
    json["bonus_soldier"] =
        withSoldiers ? JsonUtil::object({{std::to_string(classId), count}}) : Json::Value();
}

}  // namespace

Operation::Operation(MapOp op, int objId) : op(op), commitTime(getCurrentTime()), objId(objId) {}

// The totals go inside the sale's own object, apart from the keys that `write` puts on the outer
// one. Until this is called, the report has no "sell" at all.
void Operation::setSell(int num, int cost, int money, int zeus) {
    sale_ = JsonUtil::object({{"num", num}, {"cost", cost}});
    writeTotals(*sale_, money, zeus);
}

Json::Value Operation::toJsonValue() const {
    Json::Value json = JsonUtil::object({{"op", op}, {"commit_time", commitTime}});
    writeIfSet(json, "obj_id", objId);
    if (sale_) json["sell"] = *sale_;

    // Runs after the shared keys are set, so a kind that wrote one of them again would replace it.
    write(json);
    return json;
}

void BottleOperation::write(Json::Value& json) const {
    json["item_ops"] = JsonUtil::toJson(itemOps);
}

void pickOperation::write(Json::Value& json) const {
    BottleOperation::write(json);
    JsonBuilderRef(json).set("item_type", itemType).set("num", num);
}

void pickSpellOperation::write(Json::Value& json) const {
    BottleOperation::write(json);
    JsonBuilderRef(json).set("spell_id", spellId).set("num", num);
}

void equipmentOperation::write(Json::Value& json) const {
    BottleOperation::write(json);
    json["item_id"] = itemId;
}

void shopOperation::write(Json::Value& json) const {
    BottleOperation::write(json);
    // The two totals are written whatever they hold, unlike the fields below. They must be filled
    // in before the report, as `MapShopStock::payAndReport` does.
    writeTotals(json, playerMoney, playerZeus);
    writeIfSet(json, "money_price", moneyPrice);
    writeIfSet(json, "look_id", lookId);
    writeIfSet(json, "item_type", itemType);
    if (!itemId.empty()) json["item_id"] = itemId;
    writeIfSet(json, "cost", cost);
    writeIfSet(json, "index", index);
}

void shotCannonOperation::write(Json::Value& json) const {
    BottleOperation::write(json);
    JsonBuilderRef(json)
        .set("item_type", itemType)
        .set("left_hp", leftHp)
        .set("add_gvg_medal", addGvgMedal)
        .set("pet_exp", petExp);
    // Only a count of -1 means no soldiers here; a count of 0 is sent as an object with a 0 in it.
    writeEarnings(json, earnings, earnings.bonusSoldiers.count != BonusSoldiers::kNone);
}

void MoneyOperation::write(Json::Value& json) const {
    json["pickup"] = pickup;
    writeTotals(json, playerMoney, playerZeus);
}

void walkEndOperation::write(Json::Value& json) const {
    json["count"] = count;
}

void barrackOperation::write(Json::Value& json) const {
    JsonBuilderRef(json).set("money_price", moneyPrice).set("soldiers", soldiers);
    writeTotals(json, playerMoney, playerZeus);
}

void MapClearOperation::write(Json::Value& json) const {
    // Stricter than the cannon shot: a count of 0 gives null here as well.
    writeEarnings(json, earnings, earnings.bonusSoldiers.count > 0);
}

}  // namespace vh
