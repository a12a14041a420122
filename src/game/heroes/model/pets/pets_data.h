#pragma once

#include "game/heroes/model/pets/player_pet.h"
#include "util/json_serializable.h"

namespace vh {

/// What the pets do for the player on the world map.
struct PlayerPetMapEffect {
    int fog = 0;
};

/// The player's pets, from the login's "pet_data". At most one of each type.
class PetsData : public JsonSerializable {
public:
    void fromJson(const Json::Value& petData) override;
    void setPlayerPets(const Json::Value& petData);
    void setPlayerMapEffect(const Json::Value& petData);
    void release();

    const std::vector<PlayerPetPtr>& getPlayerPets() const { return pets_; }
    PlayerPetPtr getPlayerPetWithID(int id) const;
    PlayerPetPtr getPlayerPetWithType(int type) const;
    bool hasPet(int type) const { return getPlayerPetWithType(type) != nullptr; }

    /// Ignores null.
    void addPlayerPet(PlayerPetPtr pet);

    /// Marks this pet as the one for battle, and no other.
    void markEquipped(const PlayerPet& chosen);

    PlayerPetMapEffect mapEffect;

private:
    std::vector<PlayerPetPtr> pets_;
};

}  // namespace vh
