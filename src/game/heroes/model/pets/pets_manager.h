#pragma once

#include "config/price.h"
#include "game/heroes/model/pets/pet.h"
#include "game/heroes/model/pets/pet_skill.h"
#include "game/heroes/model/pets/pets_data.h"

namespace vh {

/// A skill upgrade that waits for the player's answer.
struct PetSkillUpgrade {
    PlayerPetPtr pet;
    int skillType = 0;
    int maxLv = 0;
    bool upgradeToTop = false;
};

/// The pets tab of the backpack, for as long as it is open.
class PetsTabListener {
public:
    virtual void afterBuyPet(int petId) = 0;
    virtual void afterUnlockPetSkill(int petId) = 0;
    virtual void afterUpgradePetSkill(PlayerPet& pet, const PetSkill& skill) = 0;

    /// Reloads the grid and selects its active cell again.
    virtual void reloadPets() = 0;
    virtual void showSoulCount(int count) = 0;

    /// Opens the upgrade dialog. On a yes that calls `confirmToUpgradePetSkillCallback`, and then
    /// raises the skill's level itself.
    virtual void askSkillUpgrade(const PetSkillUpgrade& upgrade) = 0;

protected:
    ~PetsTabListener() = default;
};

/// The pets' configuration, and all that the player does with pets. Changes apply at once; only a
/// new pet waits for the server, which gives it its id.
class PetsManager : public Trackable {
public:
    enum class UpgradePetsLevel { One, ToTop };

    /// The pet that every hero gets first.
    static constexpr int kFirstPetType = 1;

    static PetsManager* getInstance();
    static void destroy();

    void loadConfig(const Json::Value& document);
    const std::vector<Pet>& getBasePets() const { return pets_; }
    // Null when there is none.
    const Pet* getBasePetWithType(int type) const;
    const PetSkill* getBasePetSkillWithID(int id) const;

    static PetsData* getPetsData();
    static std::vector<PlayerPetPtr> getAllPlayerPets() { return getPetsData()->getPlayerPets(); }
    static PlayerPetPtr getPlayerPetWithID(int id) { return getPetsData()->getPlayerPetWithID(id); }
    static PlayerPetPtr getPlayerPetWithType(int type);
    static bool isPetOwned(int type) { return getPetsData()->hasPet(type); }

    // Battle.

    /// Whether it guards one of the player's mines.
    static bool isPetOnWork(const PlayerPet& pet);
    /// Those that are neither equipped nor at work.
    static std::vector<PlayerPetPtr> petsPrepareForBattle();
    /// Equips the first pet when none is equipped. Null without it.
    PlayerPetPtr petForBattle();
    void setBattlePet(const PlayerPet& pet);
    /// Whether the battle pet gained a level.
    bool addBattleExp(int exp);

    // New pets.

    void buyPet(int type);
    /// Asks for the first pet that the player has the stars for and lacks. False if there is none.
    bool checkPetsLockState();
    void addPetByTypeWithID(int type, int id);

    // Skills.

    void unlockPetSkill(int petId, int skillId);
    void upgradePetSkill(int petId, int skillType, UpgradePetsLevel mode);
    void confirmToUpgradePetSkillCallback(const PetSkillUpgrade& upgrade);
    Price getPriceForUpgradePetSkill(int skillId, int fromLevel, int toLevel) const;

    void serverNotifyRobMine(const std::string& ownerName, int ownerId,
                             const std::string& productsText, int petId);

    void setPetsTab(WeakPtr<PetsTabListener> tab) { tab_ = std::move(tab); }

    /// The pet whose products have just changed, or 0. Whoever shows that clears it.
    int notifiedPetId = 0;
    int refreshInterval = 86400;

private:
    void c2s_setBattlePet(int petId);
    void c2s_buyPet(int type, int cost);
    void s2c_buyPet(int type, const Reply& reply);
    void c2s_unlockPet(int type);
    void s2c_unlockPet(int type, const Reply& reply);
    void autoDelaySetBattlePet();

    void confirmToUnlockPetSkillCallback(int petId, int skillId, const Price& price);

    std::vector<Pet> pets_;
    std::vector<PetSkill> skills_;
    WeakPtr<PetsTabListener> tab_;
};

}  // namespace vh
