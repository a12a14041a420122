/*
 * Applies a server reply about collected products to the local player. It first warns if the
 * products would not fit, then takes over the item changes, the leftover items, the pets' progress
 * and the balances from "add_result". A sync event closes the sequence, once the new state is in
 * place.
 */
#include "game/camp/model/mine_rewards.h"

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/items/kinds/item_treasure.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/place_result_toast.h"
#include "game/player/model/play_info_data.h"
#include "util/json_util.h"

namespace vh {
namespace {

/// Only a warning: what does not fit, the server keeps.
void checkRoom(const Json::Value& products) {
    // The chest serves only to list the products, main and sub contents together; nothing from it
    // enters the bag.
    const auto chest = ItemTreasure::createItemTreasureFromJsonInMine(products);
    ItemList items = chest->contents;
    items.insert(items.end(), chest->subContents.begin(), chest->subContents.end());

    const PlaceResult result = player().getBackpackData()->checkPlaceItems(items);
    if (result != PlaceResult::Fits) return dealOhterPlaceResultExceptOk(result);
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
}

void updatePets(const Json::Value& updates) {
    for (const Json::Value& update : JsonUtil::elements(updates)) {
        const PlayerPetPtr pet = PetsManager::getPlayerPetWithID(JsonUtil::getInt(update, "id"));
        if (!pet) continue;

        pet->upgradeTo(JsonUtil::getInt(update, "level"), JsonUtil::getInt(update, "exp"));
        // Only a true value acts: a pet that is not reported as equipped keeps whatever mark it
        // had.
        if (JsonUtil::getBool(update, "equipped")) PetsManager::getPetsData()->markEquipped(*pet);
    }
}

}  // namespace

// The room check has to come before the item changes: afterwards the bag would already hold the
// goods, and they would be counted twice.
void receiveItemsToBackpack(const Json::Value& reply) {
    checkRoom(JsonUtil::member(reply, "products"));

    const Json::Value& added = JsonUtil::member(reply, "add_result");
    BackPackData& bag = *player().getBackpackData();
    bag.updateJson(JsonUtil::at(added, "item", "item_ops"));
    for (const ItemPtr& item : bag.readRemainItems(JsonUtil::at(added, "item", "remain_items"))) {
        bag.pushRemainItem(item);
    }

    updatePets(JsonUtil::member(added, "pets_update"));

    player().getPlayInfoData()->readBalances(added);
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
}

}  // namespace vh
