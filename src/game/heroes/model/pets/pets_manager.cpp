/*
 * Joins the configured pets and skills with the pets that the player owns, and carries out buying,
 * unlocking, equipping and upgrading. Spending is applied to the local purse first and then
 * reported. A bought or unlocked pet is added only when the answer brings its id, whereas choosing
 * a battle pet or learning a skill takes effect locally without waiting. The open tab, if there is
 * one, is told of the changes, so each use of `tab_` is guarded. `loadConfig` has to run before
 * the lookups of configured pets and skills can find anything.
 */
#include "game/heroes/model/pets/pets_manager.h"

#include <algorithm>

#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "engine/base/scheduler.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/items/item_ids.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"

namespace vh {
namespace {

constexpr float kFirstEquipDelay = 0.2f;

std::unique_ptr<PetsManager> instance;

int heldSouls() {
    return player().getBackpackData()->getSpecialUsedCount(item_id::kPetSkillSoul);
}

// Takes coins and souls from the purse in one go. It does not check that they are there, so
// callers come here after the player has confirmed the purchase.
void pay(const Price& price) {
    Purse()
        .payCoin(price.getCoin())
        .payItems(item_id::kPetSkillSoul, price.getPetSkillSoul())
        .store();
}

/// For a price that has been paid.
Request skillRequest(const char* name, int petId, int skillType, const Price& price) {
    return Request(name, {{"pet_id", petId},
                          {"skill_type", skillType},
                          {"cost_money", price.getCoin()},
                          {"cost_pet_skill_soul", price.getPetSkillSoul()}})
        .with(addTotals);
}

Price skillPrice(int coin, int souls) {
    Price price(coin, 0);
    price.setPetSkillSoul(souls);
    return price;
}

}  // namespace

PetsManager* PetsManager::getInstance() {
    // Created on first use. After `destroy` the next call makes a new manager, which knows no pets
    // or skills until `loadConfig` runs again.
    if (!instance) instance = std::make_unique<PetsManager>();
    return instance.get();
}

void PetsManager::destroy() {
    instance.reset();
}

void PetsManager::loadConfig(const Json::Value& document) {
    const Json::Value& config = JsonUtil::member(document, "pet_conf");

    // Destroys the old entries, so pointers from `getBasePetWithType` and `getBasePetSkillWithID`
    // must not be kept across a reload.
    pets_.clear();
    for (const Json::Value& entry : JsonUtil::elements(config, "pets")) {
        pets_.emplace_back().setWithJsondata(entry);
    }

    skills_.clear();
    const Json::Value& skills = JsonUtil::member(config, "skills");
    // Creates a skill for every id from 1 to `kCount`, so that id n is always at index n - 1. An
    // id that the configuration lacks takes the numbers of skill 1 but keeps its own id, texts and
    // icon.
    for (int id = 1; id <= PetSkill::kCount; ++id) {
        const std::string key = std::to_string(id);
        skills_.emplace_back(id).setWithJsondata(
            JsonUtil::member(skills, JsonUtil::has(skills, key) ? key : "1"));
    }

    refreshInterval = JsonUtil::asInt(JsonUtil::at(config, "conf", "client_refresh_interval"));
}

const Pet* PetsManager::getBasePetWithType(int type) const {
    // Finds the entry by position and does not look at its `type`, so the configuration must list
    // type 1 first, type 2 second and so on. Types outside the list give null.
    return type >= 1 && type <= std::ssize(pets_) ? &pets_[type - 1] : nullptr;
}

const PetSkill* PetsManager::getBasePetSkillWithID(int id) const {
    return id >= 1 && id <= std::ssize(skills_) ? &skills_[id - 1] : nullptr;
}

PetsData* PetsManager::getPetsData() {
    return player().getOwnData()->getPetsData();
}

PlayerPetPtr PetsManager::getPlayerPetWithType(int type) {
    return getPetsData()->getPlayerPetWithType(type);
}

bool PetsManager::isPetOnWork(const PlayerPet& pet) {
    // A pet counts as working when its id is that of the pet in one of the mines.
    return std::ranges::any_of(MineDataManage::sharedManager()->getMines(),
                               [&](const auto& mine) { return mine->pet.id == pet.id; });
}

std::vector<PlayerPetPtr> PetsManager::petsPrepareForBattle() {
    std::vector<PlayerPetPtr> pets = getAllPlayerPets();
    // Works on a copy, so the player's own list keeps its pets. What remains is neither equipped
    // nor in a mine.
    std::erase_if(pets, [](const PlayerPetPtr& pet) { return pet->equipped || isPetOnWork(*pet); });
    return pets;
}

PlayerPetPtr PetsManager::petForBattle() {
    for (const PlayerPetPtr& pet : getPetsData()->getPlayerPets()) {
        if (pet->equipped) return pet;
    }

    // With no pet marked, the one of `kFirstPetType` is chosen. This is more than a query, as it
    // marks the pet and sends the choice to the server. Null is returned if the player does not
    // own that type either.
    PlayerPetPtr first = getPlayerPetWithType(kFirstPetType);
    if (first) setBattlePet(*first);
    return first;
}

void PetsManager::setBattlePet(const PlayerPet& pet) {
    getPetsData()->markEquipped(pet);
    c2s_setBattlePet(pet.id);
}

void PetsManager::c2s_setBattlePet(int petId) {
    Request("EquipPet").set("pet_id", petId).send();
}

bool PetsManager::addBattleExp(int exp) {
    const PlayerPetPtr pet = petForBattle();
    // Gives false when there is no pet to receive the experience.
    return pet && pet->addExp(exp);
}

void PetsManager::buyPet(int type) {
    if (const Pet* pet = getBasePetWithType(type)) c2s_buyPet(type, pet->costZeus);
}

void PetsManager::c2s_buyPet(int type, int cost) {
    // Checked before anything is spent, so a type already owned or a cost beyond the player's zeus
    // sends no request.
    if (isPetOwned(type) || player().getZeus() < cost) return;

    Purse().payZeus(cost).store();
    Request("BuyPet", {{"pet_type", type}, {"cost_zeus", cost}})
        .with(addTotals)
        .send({this, [this, type](const Reply& reply) { s2c_buyPet(type, reply); }});
}

void PetsManager::s2c_buyPet(int type, const Reply& reply) {
    // The pet's id comes from the server, so the pet can be added only now.
    if (reply.code() == 0) {
        const int petId = reply.get<int>("data", "pet_id");
        addPetByTypeWithID(type, petId);
        if (tab_) tab_->afterBuyPet(petId);
    }
    // Posted whatever the code is, because the price already left the purse when the request was
    // sent.
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
}

bool PetsManager::checkPetsLockState() {
    // `isUnlocked` is also true for owned pets, so the second condition is needed to find those
    // still to be fetched.
    const auto earned = std::ranges::find_if(
        pets_, [](const Pet& pet) { return pet.isUnlocked() && !isPetOwned(pet.type); });
    if (earned == pets_.end()) return false;

    // Asks for one pet at a time, and its answer calls this check again. With types 2 and 3
    // earned, the first request is for 2, the answer to it leads to the request for 3, and the
    // answer to that finds nothing more. The result tells whether a request went out.
    c2s_unlockPet(earned->type);
    return true;
}

void PetsManager::c2s_unlockPet(int type) {
    Request("UnlockPet").set("pet_type", type).send({this, [this, type](const Reply& reply) {
                                                         s2c_unlockPet(type, reply);
                                                     }});
}

void PetsManager::s2c_unlockPet(int type, const Reply& reply) {
    const Json::Value petId = reply.get<Json::Value>("data", "pet_id");
    // Only success gives the pet: another code is no promise of one, whatever else it carries.
    const bool granted = reply.code() == 0 && JsonUtil::isInt(petId);
    // An id that is already in the list is not added a second time.
    if (granted && !getPlayerPetWithID(JsonUtil::asInt(petId))) {
        addPetByTypeWithID(type, JsonUtil::asInt(petId));
    }

    EventUtil::postEvent(MyProtocal::MsgPetUnlockFinish);

    // Asking again for a pet that did not come would never end.
    loading_layer* overlay = loading_layer::sharedManager();
    // Even a granted pet can leave the type unowned, for instance when the type is not configured
    // and `addPetByTypeWithID` adds nothing.
    if (!granted || !isPetOwned(type)) return overlay->hideLoading();
    // While another pet is being asked for, the loading overlay stays up and the steps below wait
    // for the last answer.
    if (checkPetsLockState()) return;

    if (overlay->getIsShow() && (type == kFirstPetType || tab_)) {
        overlay->hideLoading();
        if (tab_) tab_->reloadPets();
    }

    const PlayerPetPtr first = getPlayerPetWithType(kFirstPetType);
    if (first && type != kFirstPetType) setBattlePet(*first);
}

void PetsManager::addPetByTypeWithID(int type, int id) {
    const Pet* base = getBasePetWithType(type);
    if (!base) return;

    // Builds the new pet through the same function that reads pets from the login data: level 1,
    // no products yet and the player as their owner.
    const PlayerPetPtr pet = PlayerPet::createPetFromJson(JsonUtil::object({
        {"id", id},
        {"level", 1},
        {"pet_type", type},
        {"products", JsonUtil::object({{"main", JsonUtil::array()},
                                       {"sub", JsonUtil::array()},
                                       {"player_name", ""},
                                       {"player_id", player().getPlayerId()}})},
    }));
    if (!base->skillGroups.empty()) {
        // The first group belongs to grade 1, which a pet has from level 1, so its skills are open
        // at once.
        for (const int skill : base->skillGroups.front()) pet->unlockSkill(skill);
    }
    getPetsData()->addPlayerPet(pet);

    // Counted after the pet was added, so this holds just for the player's first pet, which is
    // equipped after a short delay.
    if (getAllPlayerPets().size() == 1) {
        engine::Scheduler::get().scheduleOnce(
            this, "equip", {this, &PetsManager::autoDelaySetBattlePet}, kFirstEquipDelay);
    }
}

void PetsManager::autoDelaySetBattlePet() {
    const std::vector<PlayerPetPtr> pets = getAllPlayerPets();
    // Checked again because the list or the marking may have changed during the delay. The size
    // test comes first, so `front` is not called on an empty list.
    if (pets.size() == 1 && !pets.front()->equipped) setBattlePet(*pets.front());
}

void PetsManager::unlockPetSkill(int petId, int skillId) {
    const PetSkill* skill = getBasePetSkillWithID(skillId);
    if (!skill) return;

    const Price price = skillPrice(skill->unlockCoin, skill->unlockSoul);
    // Captures the ids and the price by value, as the answer comes after this method has returned.
    // The amount charged is thus the one that was offered, and the pet is looked up afresh.
    const auto onAnswer = [=, this](BoxResult result) {
        if (result == BoxResult::Ok) confirmToUnlockPetSkillCallback(petId, skillId, price);
    };
    PurchaseDialogHelper::SharedManager()->purchase(price, tr("unlock_pet_skill_ensure_title"),
                                                    tr("unlock_pet_skill_ensure_content"),
                                                    {this, onAnswer});
}

void PetsManager::confirmToUnlockPetSkillCallback(int petId, int skillId, const Price& price) {
    const PlayerPetPtr pet = getPlayerPetWithID(petId);
    // Leaves before paying if the pet is no longer in the list.
    if (!pet) return;

    pay(price);
    skillRequest("UnlockPetSkill", petId, skillId, price).send();
    pet->unlockSkill(skillId);

    if (tab_) tab_->afterUnlockPetSkill(petId);
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    // The souls are counted after the payment, so the tab shows what is left.
    if (tab_) tab_->showSoulCount(heldSouls());
}

void PetsManager::upgradePetSkill(int petId, int skillType, UpgradePetsLevel mode) {
    const PlayerPetPtr pet = getPlayerPetWithID(petId);
    if (!pet || !pet->isSkillUnlocked(skillType)) return;
    if (pet->isSkillLevelFull(skillType)) return Toast::showWarning(tr("pets_skill_lv_is_full"));

    const bool toTop = mode == UpgradePetsLevel::ToTop;
    // Nothing is charged here. The tab receives the details and puts the question; without an open
    // tab the call has no effect.
    if (tab_) tab_->askSkillUpgrade({pet, skillType, pet->getMaxLevelForSkill(skillType), toTop});
}

void PetsManager::confirmToUpgradePetSkillCallback(const PetSkillUpgrade& upgrade) {
    const PlayerPetSkill* learnt = upgrade.pet->getPlayerPetSkillWithType(upgrade.skillType);
    const PetSkill* skill = getBasePetSkillWithID(upgrade.skillType);
    if (!learnt || !skill) return;

    // The level is read now and not when the question was put. From level 3 with `maxLv` 7, an
    // upgrade to the top aims at 7 and a single step at 4.
    const int target = upgrade.upgradeToTop ? upgrade.maxLv : learnt->level + 1;
    const Price price = getPriceForUpgradePetSkill(skill->id, learnt->level, target);
    pay(price);
    skillRequest("LevelupPetSkill", upgrade.pet->id, skill->id, price)
        .set("skill_level", target)
        .send();

    if (tab_) tab_->afterUpgradePetSkill(*upgrade.pet, *skill);
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
}

Price PetsManager::getPriceForUpgradePetSkill(int skillId, int fromLevel, int toLevel) const {
    const PetSkill* skill = getBasePetSkillWithID(skillId);
    Price price;
    // Adds up the price of leaving each level, without that of the target: from 3 to 5 it takes
    // the entries of levels 3 and 4. An unknown skill, or a target not above the start, gives the
    // default price.
    for (int level = fromLevel; skill && level < toLevel; ++level) {
        price = price.add(skillPrice(skill->getMoneyForLv(level), skill->getSoulForLv(level)));
    }
    return price;
}

void PetsManager::serverNotifyRobMine(const std::string& ownerName, int ownerId,
                                      const std::string& productsText, int petId) {
    const PlayerPetPtr pet = getPlayerPetWithID(petId);
    if (!pet) return;

    // The new products have to be in place first, because `resetProductionData` is given them from
    // the pet.
    pet->products = JsonUtil::GetJsonFromString(productsText);
    pet->productsOwnerName = ownerName;
    pet->productsOwnerId = ownerId;
    pet->resetProductionData(pet->products);
    notifiedPetId = petId;
}

}  // namespace vh
