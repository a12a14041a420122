/*
 * Keeps the JSON tables of the current map and answers questions about them by object id. `load`
 * replaces the map's own tables and builds the shop equipment from them; it also empties the
 * injuries, so `loadInjuries` has to come after it. The states of bosses and allies are loaded
 * separately and `load` leaves them alone. Later changes to enemies and allies are merged into the
 * tables already held.
 */
#include "game/map/model/map_tables.h"

#include <algorithm>

#include "config/table_util.h"
#include "game/items/equipment/item_equip.h"

namespace vh {

const Json::Value& MapTables::entry(const Json::Value& table, int objId) {
    return numberedMember(table, objId);
}

EnemyReward MapTables::readReward(const Json::Value& json) {
    return {.exp = JsonUtil::getInt(json, "exp"),
            .money = JsonUtil::getInt(json, "money"),
            .zeus = JsonUtil::getInt(json, "zeus"),
            .gvgMedal = JsonUtil::getInt(json, "gvg_medal")};
}

void MapTables::load(const Json::Value& map) {
    mapItems = JsonUtil::member(map, "map_items");
    mapEnemy = JsonUtil::member(map, "map_enemy");
    mapNpc = JsonUtil::member(map, "map_npc");
    shopItems = JsonUtil::member(map, "shop_items");
    shopEquips = JsonUtil::member(map, "shop_equips");
    mapCommon = JsonUtil::member(map, "map_common");
    showInRandom = JsonUtil::member(map, "show_in_random");
    enemyRewards = JsonUtil::member(map, "enemy_rewards");
    injuries_.clear();
    // Reads `shopEquips`, so it must follow the assignment above.
    getMapEquipDataFromJson();

    // A map without "task" leaves the pumpkin tasks as they are, while an empty list clears them.
    if (!JsonUtil::has(map, "task")) return;

    clearPumpkinTasks();
    for (const Json::Value& task : JsonUtil::elements(map, "task")) {
        finishePumpkinTask(JsonUtil::asInt(JsonUtil::at(task, 0)),
                           JsonUtil::asInt(JsonUtil::at(task, 1)));
    }
}

void MapTables::loadInjuries(const Json::Value& injured) {
    injuries_ = readNumberedTable(injured, JsonUtil::as<int>);
}

void MapTables::loadGroupBossState(const Json::Value& state) {
    bossStates = JsonUtil::member(state, "boss_state");
    allyStates = JsonUtil::member(state, "ally_state");
}

// The entry is a list that starts with the kind. Equipment uses nothing after it and gets a fixed
// weapon id and a count of 1; the other kinds take the next two numbers. An entry that is not a
// list means there are no contents.
std::optional<PickContents> MapTables::getMapPickItemData(int objId) const {
    const Json::Value& contents = entry(mapCommon, objId);
    if (!contents.isArray()) return std::nullopt;

    const auto kind = JsonUtil::as<PickContents::Kind>(JsonUtil::at(contents, 0));
    if (kind == PickContents::Kind::Equipment) return PickContents{kind, item_id::kWeapon, 1};

    return PickContents{kind, JsonUtil::asInt(JsonUtil::at(contents, 1)),
                        JsonUtil::asInt(JsonUtil::at(contents, 2))};
}

bool MapTables::isMapShowRandom(int objId) const {
    return std::ranges::count(JsonUtil::AsVector<int>(showInRandom), objId) > 0;
}

int MapTables::getEnemyHealth(int objId) const {
    // Only injured enemies are listed; one without an entry has full health.
    return entryOr(injuries_, objId, kFullHealth);
}

void MapTables::getMapEquipDataFromJson() {
    using State = ItemEquip::EQUIP_STATE;

    // The pieces are created anew on each load, so pointers from before it match nothing in the
    // new lists.
    offeredEquips_.clear();
    for (const auto& [shopId, slots] : numberedMembers(shopEquips)) {
        for (const auto& [slot, json] : numberedMembers(slots)) {
            const auto equip = ItemEquip::createItemEquipFromJson(json);
            // JSON that yields no piece is skipped, and the others keep their own slot numbers: if
            // slot 2 of 1 to 3 fails, the `shopIndex` values are 1 and 3.
            if (!equip) continue;

            const bool white = JsonUtil::getInt(json, "color") == item_color::kWhite;
            equip->inShop = true;
            equip->shopIndex = slot;
            // White pieces are offered plain; a piece of another colour stays unidentified.
            equip->setState(white ? State::Plain : State::Unidentified);
            offeredEquips_[shopId].push_back(equip);
        }
    }
}

// Returns a copy of the list with shared pieces, so a caller may reorder it freely, yet a change
// to a piece shows in the tables too.
MapTables::ShopEquips MapTables::refreshEquipFromJson(int shopId) const {
    return entryOr(offeredEquips_, shopId);
}

void MapTables::confirmBuyMapEquipItem(int shopId, const ItemEquip* item) {
    // Compares pointers, not guids, because `buyEquipment` has called `createGUID` on the piece by
    // now. It must therefore be the very object that `refreshEquipFromJson` handed out.
    std::erase_if(offeredEquips_[shopId], [&](const auto& equip) { return equip.get() == item; });
}

void MapTables::changeMapHero(const Json::Value& enemies) {
    // Members are set by name below, which needs an object. Enemies that `enemies` does not name
    // stay as they were.
    if (!mapEnemy.isObject()) mapEnemy = JsonUtil::object();
    for (const std::string& id : JsonUtil::memberNames(enemies)) mapEnemy[id] = enemies[id];
}

void MapTables::updateGveMember(const Json::Value& allies) {
    if (!allyStates.isArray()) allyStates = JsonUtil::array();

    for (const Json::Value& ally : JsonUtil::elements(allies)) {
        if (!ally.isObject()) continue;

        const auto known = std::find_if(allyStates.begin(), allyStates.end(), [&](auto& each) {
            return each.isObject() &&
                   JsonUtil::getInt(each, "player_id") == JsonUtil::getInt(ally, "player_id");
        });
        // An ally not seen before is added whole. For a known one only the position is replaced,
        // and its other fields keep their old values.
        if (known == allyStates.end()) {
            allyStates.append(ally);
        } else {
            (*known)["hero_position"] = ally["hero_position"];
        }
    }
}

Json::Value MapTables::getHgvgCachedPlayerIds() const {
    Json::Value ids = JsonUtil::array();
    for (const Json::Value& ally : JsonUtil::elements(allyStates)) {
        ids.append(JsonUtil::member(ally, "player_id"));
    }
    return ids;
}

bool MapTables::isGroupBossDefeated() const {
    // Before anybody has fought, the state may come as an empty list.
    const std::vector<std::string> bosses = JsonUtil::memberNames(bossStates);
    // `all_of` is true for an empty list, so without the first test a boss that nobody has fought
    // would count as defeated.
    return !bosses.empty() && std::ranges::all_of(bosses, [this](const std::string& boss) {
        // A value that cannot be read counts as 1, hence as alive. With states of 0 and 0.4 the
        // group is not yet defeated.
        return JsonUtil::asDouble(bossStates[boss], 1) <= 0;
    });
}

}  // namespace vh
