/*
 * Spreads the reply to a result request over the player's models and, alongside, over the lists
 * that the result dialog shows. `take` runs one step for each kind of gain, and each step reads
 * its own members of the reply. Coins, zeus and medals are only listed, while experience, items,
 * legend pieces, pets and gift troops are also written to their models. Level changes, experience,
 * coins and leftover gift troops go to the blackboard as well. The lists are appended to and not
 * cleared, so one object serves one reply.
 */
#include "game/fight/model/fight_gains.h"

#include <cstdlib>

#include "config/class_type.h"
#include "core/my_protocal.h"
#include "core/net/reply.h"
#include "core/shared_map_manager.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"

namespace vh {

using namespace MyProtocal;

namespace {

// For objects whose member names carry data: {"12": 3} gives 3. An object without members gives 0.
int firstValue(const Json::Value& object) {
    const std::vector<std::string> names = JsonUtil::memberNames(object);
    return names.empty() ? 0 : JsonUtil::getInt(object, names.front());
}

// Only the first class under "add" is taken, with its id as the member name. With 3 under "add"
// and 2 under "remain", the blackboard gets 2 and the army gets 5.
void takeGiftTroops(const Json::Value& gift) {
    const Json::Value& added = JsonUtil::member(gift, "add");
    const std::vector<std::string> classes = JsonUtil::memberNames(added);
    const ClassType* type =
        classes.empty() ? nullptr : ClassType::Get(std::atoi(classes[0].c_str()));
    // Without a known class, neither the blackboard nor the army is touched.
    if (!type) return;

    const int remaining = firstValue(JsonUtil::member(gift, "remain"));
    if (remaining > 0) {
        blackboard().putValue(kRemainBonusUnits, RemainBonusUnits{type->id(), remaining});
    }
    player().getArmyData()->addGiftWarrior(type, firstValue(added) + remaining);
}

}  // namespace

void FightGains::take(const Reply& reply) {
    listCurrencies(reply);
    takeHeroExperience(reply);
    takePetExperience(reply);
    takeItems(reply);
    takeLegendPieces(reply);
    takePets(reply);
    takeGiftTroops(reply["bonus_soldier"]);
}

void FightGains::addReward(int currency, int amount) {
    rewards.push_back(std::make_shared<Reward>(currency, 0, amount));
}

// Coins and experience get a row even at 0, zeus and medals only above 0.
void FightGains::listCurrencies(const Reply& reply) {
    const int experience = reply.get<int>("bonus_exp");
    coins = reply.get<int>("bonus_money");
    blackboard().putValue(kFightGainExp, experience);
    blackboard().putValue(kFightGainCoin, coins);

    addReward(Reward::kCoin, coins);
    if (const int zeus = reply.get<int>("bonus_zeus"); zeus > 0) addReward(Reward::kZeus, zeus);
    addReward(Reward::kExp, experience);

    if (const int medals = reply.get<int>("bonus_gvg_medal"); medals > 0) {
        addReward(Reward::kGroupWarMedal, medals);
    }
}

void FightGains::takeHeroExperience(const Reply& reply) {
    HeroData& hero = *player().getHeroData();
    // Must be read before the setters run, since the change is the new level minus this one: going
    // from 7 to 9 leaves 2 on the blackboard. The reply carries totals, not gains.
    const int oldLevel = hero.getHeroLevel();
    // A member of another type would read as 0 and take the hero back to nothing.
    if (JsonUtil::isInt(reply["hero_exp"])) hero.setHeroExp(reply.get<int>("hero_exp"));
    if (JsonUtil::isInt(reply["hero_level"])) hero.setHeroLevel(reply.get<int>("hero_level"));

    hasLevelChanged = hero.getHeroLevel() != oldLevel;
    blackboard().putValue(kFightUpLevel, hasLevelChanged);
    blackboard().putValue(kFightUpLevelForGuide, hasLevelChanged);
    blackboard().putValue(kFightUpLevelCount, hero.getHeroLevel() - oldLevel);
}

// "bonus_pet_exp" is the gain and is only listed, whereas "pet_data" holds the level and
// experience that the pet ends up with.
void FightGains::takePetExperience(const Reply& reply) {
    const int experience = reply.get<int>("bonus_pet_exp");
    const PlayerPetPtr pet = PetsManager::getPlayerPetWithID(reply.get<int>("pet_data", "id"));
    // If one of the three is missing, no row is listed and the blackboard's pet entries stay as
    // they were.
    if (experience <= 0 || !reply.has("pet_data") || !pet) return;

    addReward(Reward::kPetExp, experience);

    const int oldLevel = pet->level;
    pet->upgradeTo(reply.get<int>("pet_data", "level"), reply.get<int>("pet_data", "exp"));
    blackboard().putValue(kFightUpLevelPet, pet->level != oldLevel);
    blackboard().putValue(kFightUpLevelPetType, pet->petType);
}

// The bag changes through "item_ops" and "remain_items" alone. "bonus_items" describes the loot
// for the dialog, so adding it to the bag here would credit it twice.
void FightGains::takeItems(const Reply& reply) {
    BackPackData& bag = *player().getBackpackData();
    if (!reply["item_ops"].empty()) bag.updateJson(reply["item_ops"]);

    for (const ItemPtr& item : BackPackData::readRemainItems(reply["remain_items"])) {
        bag.pushRemainItem(item);
    }

    for (const Json::Value& item : reply["bonus_items"]) {
        const int count = JsonUtil::getInt(item, "count");
        if (count == 0) continue;

        const int type = JsonUtil::getInt(item, "item_type");
        const int color = JsonUtil::getInt(item, "color");
        spoils.push_back(std::make_shared<Reward>(type, JsonUtil::getInt(item, "look_id"), color,
                                                  JsonUtil::getInt(item, "level", 1), count));
        // Equipment appears in both lists: as a row of the spoils, and here by type and colour.
        if (ItemBase::isEquip(type)) equipment.push_back({type, color});
    }
}

void FightGains::takeLegendPieces(const Reply& reply) {
    LengendPackData& legends = *player().getLengendpackData();

    for (const Json::Value& piece : JsonUtil::elements(reply, "bonus_suit")) {
        const int suitId = JsonUtil::getInt(piece, "suit_id");
        const int partId = JsonUtil::getInt(piece, "sub_id");
        // Gained before it is listed, because `addLegendSpoil` reads the piece's look, colour and
        // level back from the pack.
        legends.gainLegendItem(suitId, partId);
        addLegendSpoil(suitId, partId, 1, false);
    }

    for (const Json::Value& fragments : JsonUtil::elements(reply, "bonus_suit_fragments")) {
        const int suitId = JsonUtil::getInt(fragments, "suit_id");
        const int partId = JsonUtil::getInt(fragments, "sub_id");
        const int count = JsonUtil::getInt(fragments, "count");
        legends.gainLegendFragmentItem(suitId, partId, count);
        addLegendSpoil(suitId, partId, count, true);
    }
}

// A piece that the pack cannot find gets no row.
void FightGains::addLegendSpoil(int suitId, int partId, int count, bool asFragments) {
    const auto piece = player().getLengendpackData()->getLengendItem(suitId, partId);
    if (!piece) return;

    spoils.push_back(
        std::make_shared<Reward>(piece->typeId, piece->lookId, piece->color, piece->level, count));
    // True for fragments only; a whole piece leaves it false.
    spoils.back()->isLegend = asFragments;
}

void FightGains::takePets(const Reply& reply) {
    for (const Json::Value& pet : JsonUtil::elements(reply, "bonus_pet")) {
        const int type = JsonUtil::getInt(pet, "pet_type");
        PetsManager::getInstance()->addPetByTypeWithID(type, JsonUtil::getInt(pet, "pet_id"));

        const auto row = std::make_shared<NewReward>(type, 0, 1);
        // Tells the dialog that the row's type is a pet type.
        row->kind = NewReward::Kind::Pet;
        spoils.push_back(row);
    }
}

}  // namespace vh
