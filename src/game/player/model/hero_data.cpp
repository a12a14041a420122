/*
 * Holds the hero's stored values and derives the rest from other parts of the model. A login fills
 * them through fromJson, while setHeroLevel also grants what a level brings. Population figures
 * are summed on request from the army and the recruiting queue.
 */
#include "game/player/model/hero_data.h"

#include "battle/records/unit_info.h"
#include "core/net_params.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/guide/model/achievement_manager.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/items/tables/item_configs.h"
#include "game/map/model/map_data.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "util/saturating.h"
#include "util/spara.h"

namespace vh {

constexpr int kLevelOfFirstPet = 15;

const ClassType* heroClassOfId(int heroId) {
    return findHeroClass(heroId, ClassType::hero_undead_none);
}

const ClassType* findHeroClass(int heroId, const ClassType* fallback) {
    const std::vector<const ClassType*> races = ClassType::getHeroClassTypeArray();
    // The id is an index into the class array; negative ids, kNoHero among them, and ids past the
    // end give the fallback.
    return heroId >= 0 && heroId < std::ssize(races) ? races[heroId] : fallback;
}

void HeroData::fromJson(const Json::Value& hero) {
    if (!hero.isObject()) return;

    // The current value is passed as the default, so a field missing from the JSON keeps what it
    // had.
    heroId_ = JsonUtil::getInt(hero, NetParams::kHeroID, heroId_);
    heroType_ = heroClassOfId(heroId_);
    heroExp_ = JsonUtil::getInt(hero, NetParams::kHeroExp, heroExp_);
    // Written directly and not through setHeroLevel, so reading a login does not grant the level's
    // benefits again.
    heroLevel_ = JsonUtil::getInt(hero, NetParams::kHeroLevel, heroLevel_);
    populationMax_ = JsonUtil::getInt(hero, NetParams::kHeroPopuMax, populationMax_);
    userName_ = JsonUtil::getString(hero, NetParams::kName, userName_);

    formationRows_.clear();
    for (const std::vector<int>& row : JsonUtil::getIntegerArrayArray(hero[SPara::kFormation])) {
        // Rows without exactly four numbers, and those holding pet_none, are skipped. The second
        // number is not read: the pool is always stored as kOwn.
        if (row.size() != 4 || row[0] == ClassType::pet_none->id()) continue;
        formationRows_.push_back({row[0], UnitSource::kOwn, row[2], row[3]});
    }

    if (JsonUtil::has(hero, SPara::kRecruitinfo)) {
        RecruitingManager::getInstance()->initiate(hero[SPara::kRecruitinfo]);
    }
}

void HeroData::release() {
    *this = {};
    // These two differ from the defaults of a fresh object, which are level 1 and experience -1.
    heroLevel_ = -1;
    heroExp_ = 0;
}

void HeroData::setHeroLevel(int level) {
    // Setting the same level again grants nothing. The grant runs before the level is stored, so
    // code called from it still reads the old one.
    if (level != heroLevel_) grantLevel(level);
    heroLevel_ = level;
    AchievementManager::getInstance()->setValue(AchieveType::HeroLevel, level);
}

void HeroData::grantLevel(int level) {
    const CampLeveConfig* camp = ItemConfigs::sharedConfigs().getCampLevelConfig(level);
    // A level without a camp row grants nothing, though setHeroLevel still stores it.
    if (!camp) return;

    populationMax_ = camp->getPopupper();
    player().getPlayInfoData()->setMoneyMax(camp->getMoneyUpper());
    MapData::instance().refillForLevel(level);
    if (level == kLevelOfFirstPet) PetsManager::getInstance()->buyPet(PetsManager::kFirstPetType);
}

int HeroData::getPopulationMax() const {
    // Bought raises are added on reading and kept out of the base, so they survive when grantLevel
    // replaces it.
    const int raises = player().getPlayInfoData()->getExPopuMaxLv();
    return populationMax_ + ItemConfigs::sharedConfigs().getExtraPopulation(raises);
}

int HeroData::getPopulationNow() const {
    const ArmyData& army = *player().getArmyData();
    return saturatingAdd(
        saturatingAdd(army.getAvailableCampUnitsCount(), army.getRecruitedUnitsCount()),
        RecruitingManager::getInstance()->getTotalCallingPopulation());
}

int HeroData::getLeaguePopulationNow() const {
    const ArmyData& army = *player().getArmyData();
    return saturatingAdd(army.getDonatedUnitsCount(), army.getDonatedCampUnitsCount());
}

}  // namespace vh
