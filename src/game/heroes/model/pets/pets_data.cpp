/*
 * Keeps the player's pets in one list and looks them up by id or by type, with null for no match.
 * Loading reads the pets before the map effect, because the kill counts in the effect are attached
 * to pets by their id.
 */
#include "game/heroes/model/pets/pets_data.h"

#include <algorithm>

#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {

void PetsData::fromJson(const Json::Value& petData) {
    setPlayerPets(petData);
    setPlayerMapEffect(petData);
}

void PetsData::setPlayerPets(const Json::Value& petData) {
    pets_.clear();
    for (const Json::Value& pet : JsonUtil::elements(petData, "pets")) {
        addPlayerPet(PlayerPet::createPetFromJson(pet));
    }
}

void PetsData::setPlayerMapEffect(const Json::Value& petData) {
    // Data without an effect leaves the earlier fog value as it was.
    if (!JsonUtil::has(petData, "effect")) return;

    const Json::Value& killed = JsonUtil::at(petData, "effect", "killed_enemy");
    for (const std::string& id : JsonUtil::memberNames(killed)) {
        // The member names are pet ids in text form; counts for an id that is not in the list are
        // dropped.
        const PlayerPetPtr pet = getPlayerPetWithID(HString(id).to<int>());
        if (pet) pet->killedEnemies = JsonUtil::AsVector<int>(killed[id]);
    }
    mapEffect.fog = JsonUtil::asInt(JsonUtil::at(petData, "effect", "fog"));
}

void PetsData::release() {
    pets_.clear();
    mapEffect = {};
}

PlayerPetPtr PetsData::getPlayerPetWithID(int id) const {
    const auto pet = std::ranges::find(pets_, id, &PlayerPet::id);
    return pet == pets_.end() ? nullptr : *pet;
}

PlayerPetPtr PetsData::getPlayerPetWithType(int type) const {
    const auto pet = std::ranges::find(pets_, type, &PlayerPet::petType);
    return pet == pets_.end() ? nullptr : *pet;
}

void PetsData::addPlayerPet(PlayerPetPtr pet) {
    if (pet) pets_.push_back(std::move(pet));
}

void PetsData::markEquipped(const PlayerPet& chosen) {
    // Compares addresses, so `chosen` must be the listed object itself. A copy would leave no pet
    // marked.
    for (const PlayerPetPtr& pet : pets_) pet->equipped = pet.get() == &chosen;
}

}  // namespace vh
