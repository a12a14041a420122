#pragma once

#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/records/resource_data.h"
#include "util/weak_ptr.h"

namespace engine {
class Sprite;
}

namespace vh {

class ItemBase;
class Pet;
class PetSkill;
class PlayerPet;
class Reply;

using PlayerPetPtr = std::shared_ptr<PlayerPet>;

/// A skill that a pet has learnt.
struct PlayerPetSkill {
    const PetSkill* getBasePetSkill() const;

    int type = 0;
    int level = 1;
};

/// A pet that the player owns, and what it has brought home.
class PlayerPet : public Trackable {
public:
    /// Null for a type that is not configured.
    static PlayerPetPtr createPetFromJson(const Json::Value& pet);

    /// Null only once the configuration is gone, after the logout.
    const Pet* getBasePet() const;
    int getGrade() const;

    std::string getIconFileName() const;
    std::string getSpineFileName() const;
    ResourceData getSpineResData() const { return {getSpineFileName(), "spine"}; }

    /// Whether it gained a level. It never outgrows the hero.
    bool addExp(int amount);
    void upgradeTo(int newLevel, int newExp);

    // Skills.

    PlayerPetSkill* getPlayerPetSkillWithType(int type);
    bool isSkillUnlocked(int type) const;
    bool canUnlockSkill(int type) const;
    int getMaxLevelForSkill(int type) const;
    bool isSkillLevelFull(int type) const;
    void addPlayerPetSkill(int type, int skillLevel) { skills.push_back({type, skillLevel}); }
    void unlockSkill(int type) { addPlayerPetSkill(type, 1); }

    // Products.

    bool hasProduct() const { return !mainProducts.empty() || !subProducts.empty(); }
    void resetProductionData(const Json::Value& newProducts);
    void clearProductData();
    /// Asks the server for them, behind the wait overlay.
    void cliamProducts();

    /// Null without a main product.
    engine::Sprite* getMainProductIcon() const;
    static engine::Sprite* getSpriteByItemBase(const ItemBase* item);

    int id = 0;
    int petType = 0;
    int level = 1;
    int exp = 0;  ///< Gathered within the current level.
    bool equipped = false;
    std::vector<PlayerPetSkill> skills;

    /// The map objects that it has beaten by itself.
    std::vector<int> killedEnemies;

    std::vector<Json::Value> mainProducts;
    std::vector<Json::Value> subProducts;
    /// The object that those came in, and the player who made or robbed them.
    Json::Value products;
    int productsOwnerId = 0;
    std::string productsOwnerName;

private:
    void s2c_ReceivePetProducts(const Reply& reply);
};

}  // namespace vh
