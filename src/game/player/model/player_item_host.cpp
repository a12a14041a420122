/*
 * Answers item code's questions by passing each one on to the part of the player model that holds
 * the answer. Level, hero type, army lines and packs come through `player()`, unit levels and pets
 * from their managers' shared instances, and gem costs from static functions of
 * `BlacksmithPrices`. Nothing is cached here, so each call asks the model again.
 */
#include "game/player/model/player_item_host.h"

#include "game/camp/model/unit_level_manager.h"
#include "game/heroes/model/blacksmith_prices.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/identify_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"

namespace vh {

int PlayerItemHost::getLevel() const {
    return player().getLevel();
}

const ClassType* PlayerItemHost::getHeroType() const {
    return player().getHeroType();
}

int PlayerItemHost::getUnitLevel(int classId) const {
    return UnitLevelManager::getInstance()->getUnitLevel(classId);
}

bool PlayerItemHost::isUnitUnlocked(int classId) const {
    return UnitLevelManager::getInstance()->isUnitUnlocked(classId);
}

int PlayerItemHost::getFamilyUnit(int family) const {
    // Families count from 1 while the unit lines are indexed from 0, so family 1 reads entry 0 and
    // family `kLineCount` the last one considered. Family 0 or `kLineCount + 1` gives -1 without
    // touching the army data.
    const bool known = family >= 1 && family <= ArmyData::kLineCount;
    return known ? player().getArmyData()->getUnitLines()[family - 1] : -1;
}

std::shared_ptr<ItemLengendEquip> PlayerItemHost::getLengendItem(int suitId, int partId) const {
    return player().getLengendpackData()->getLengendItem(suitId, partId);
}

int PlayerItemHost::getLengendItemFragment(int suitId, int partId) const {
    return player().getLengendpackData()->getLengendItemFragment(suitId, partId);
}

void PlayerItemHost::addToIdentifyPack(const std::shared_ptr<ItemBase>& item, int slot) {
    player().getIdentifypackData()->addItem(item, slot);
}

int PlayerItemHost::calcGemCoinFromLvToLv(int from, int to) const {
    return BlacksmithPrices::calcGemCoinFromLvToLv(from, to);
}

int PlayerItemHost::calcGemCountFromLvToLv(int from, int to) const {
    return BlacksmithPrices::calcGemCountFromLvToLv(from, to);
}

std::string PlayerItemHost::getPetIconFileName(int petType) const {
    const Pet* pet = PetsManager::getInstance()->getBasePetWithType(petType);
    // A pet type the manager returns null for yields an empty name, so callers must be ready for
    // one.
    return pet ? pet->getIconFileName() : "";
}

}  // namespace vh
