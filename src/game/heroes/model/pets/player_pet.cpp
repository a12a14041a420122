/*
 * Keeps one owned pet's level, experience, learnt skills and products, and looks up the rest in
 * PetsManager by `petType`. createPetFromJson builds a pet from saved data, and addExp raises it
 * afterwards. The skill rules combine the configured skill index and unlock level with the pet's
 * own level and grade. Products arrive as one JSON object that is split into a main and a sub
 * list, and the reply to a claim empties both lists.
 */
#include "game/heroes/model/pets/player_pet.h"

#include <algorithm>

#include "core/net/request.h"
#include "game/camp/model/mine_rewards.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/player/model/data_manager.h"
#include "ui/notices/loading_layer.h"
#include "util/hstring.h"

namespace vh {

const PetSkill* PlayerPetSkill::getBasePetSkill() const {
    return PetsManager::getInstance()->getBasePetSkillWithID(type);
}

PlayerPetPtr PlayerPet::createPetFromJson(const Json::Value& json) {
    auto pet = std::make_shared<PlayerPet>();
    pet->petType = JsonUtil::getInt(json, "pet_type");
    // The lookup goes by `petType`, so the type has to be read first. An unconfigured type ends
    // the load here.
    const Pet* base = pet->getBasePet();
    if (!base) return nullptr;

    pet->id = JsonUtil::getInt(json, "id");
    // A saved level is taken as it is; the cap at the hero's level applies in addExp alone.
    pet->upgradeTo(JsonUtil::getInt(json, "level"), JsonUtil::getInt(json, "exp"));
    pet->equipped = JsonUtil::getBool(json, "equipped");

    for (const Json::Value& skill : JsonUtil::elements(json, "skills")) {
        const int type = JsonUtil::getInt(skill, "type");
        // Skills that the pet's configuration does not list are dropped while loading.
        if (base->getSkillIndex(type) == -1) continue;
        pet->addPlayerPetSkill(type, JsonUtil::getInt(skill, "level"));
    }

    pet->products = JsonUtil::member(json, "products");
    pet->productsOwnerId = JsonUtil::getInt(pet->products, "player_id");
    pet->productsOwnerName = JsonUtil::getString(pet->products, "player_name");
    pet->resetProductionData(pet->products);
    return pet;
}

const Pet* PlayerPet::getBasePet() const {
    return PetsManager::getInstance()->getBasePetWithType(petType);
}

int PlayerPet::getGrade() const {
    const Pet* base = getBasePet();
    return base ? base->getGradeForLevel(level) : 1;
}

std::string PlayerPet::getIconFileName() const {
    const Pet* base = getBasePet();
    return base ? base->getIconFileName() : "";
}

std::string PlayerPet::getSpineFileName() const {
    // The grade is part of the name, so a pet changes its skeleton with its grade: look 2 at grade
    // 3 gives "spine/pet_2_3.spine".
    return HString::format("spine/pet_%d_%d.spine", Pet::lookOf(petType), getGrade());
}

bool PlayerPet::addExp(int amount) {
    const Pet* base = getBasePet();
    if (!base) return false;

    const int levelBefore = level;
    // One large gain can pass several levels. If level 3 needs 100 and the pet has 80, adding 50
    // makes it level 4 with 30 left over.
    for (exp += amount; exp >= base->getExpForLevel(level);) {
        const int needed = base->getExpForLevel(level);
        if (level < player().getLevel()) {
            upgradeTo(level + 1, exp - needed);
        } else {
            // At the hero's level the surplus is lost and the pet stops one point short, which
            // also ends the loop: 250 of a needed 100 becomes 99.
            exp = needed - 1;
        }
    }
    return level > levelBefore;
}

void PlayerPet::upgradeTo(int newLevel, int newExp) {
    level = newLevel;
    exp = newExp;
}

PlayerPetSkill* PlayerPet::getPlayerPetSkillWithType(int type) {
    const auto skill = std::ranges::find(skills, type, &PlayerPetSkill::type);
    // Points into `skills`, so adding a skill may leave the pointer dangling.
    return skill == skills.end() ? nullptr : &*skill;
}

bool PlayerPet::isSkillUnlocked(int type) const {
    return std::ranges::count(skills, type, &PlayerPetSkill::type) > 0;
}

bool PlayerPet::canUnlockSkill(int type) const {
    const Pet* base = getBasePet();
    const int group = base ? base->getSkillIndex(type) : -1;
    // The index counts from 0 and the grade from 1: grade 2 opens the skills at indices 0 and 1.
    return group >= 0 && group < getGrade() && !isSkillUnlocked(type);
}

int PlayerPet::getMaxLevelForSkill(int type) const {
    const Pet* base = getBasePet();
    // A skill may rise one level for each pet level from its unlock level on: a pet of level 10
    // with a skill unlocked at 4 allows 7. Below the unlock level the result is 0 or less.
    return base ? level - base->getUnlockSkillLv(type) + 1 : 0;
}

bool PlayerPet::isSkillLevelFull(int type) const {
    const auto skill = std::ranges::find(skills, type, &PlayerPetSkill::type);
    return skill != skills.end() && skill->level == getMaxLevelForSkill(type);
}

void PlayerPet::resetProductionData(const Json::Value& newProducts) {
    mainProducts = JsonUtil::AsVector<Json::Value>(JsonUtil::member(newProducts, "main"));
    subProducts = JsonUtil::AsVector<Json::Value>(JsonUtil::member(newProducts, "sub"));
}

void PlayerPet::clearProductData() {
    products = Json::Value();
    resetProductionData(products);
}

void PlayerPet::cliamProducts() {
    Request("ReceivePetProducts")
        .set("pet_id", id)
        .send({this, &PlayerPet::s2c_ReceivePetProducts});
    showWaitOverlay();
}

void PlayerPet::s2c_ReceivePetProducts(const Reply& reply) {
    // Takes down the overlay that cliamProducts put up, before the items are handed over.
    hideWaitOverlay();
    receiveItemsToBackpack(reply.get<Json::Value>("data"));
    resetProductionData({});
}

}  // namespace vh
