/*
 * Turns records into fighters of the matching type and hands them to the army of their side. The
 * public makers obtain a record and pass it to createUnit, which picks the type; shadows go
 * straight to make. A returned fighter is owned but not yet in the army's rows, which takes a call
 * to addUnit.
 */
#include "battle/units/unit_creator.h"

#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/pets/war_pet.h"
#include "battle/records/wall_info.h"
#include "battle/seam/battle_host.h"
#include "battle/units/shadow_unit.h"
#include "battle/units/unit_army.h"
#include "config/battle_configs.h"

namespace vh {

template <class T, class Info>
T* UnitCreator::make(std::shared_ptr<Info> info, bool isLeft) const {
    auto unit = std::make_unique<T>(std::move(info), isLeft, battle_);
    // The cast back is sound because the object was made as a T just above.
    return static_cast<T*>(&battle_.getArmy(isLeft).adopt(std::move(unit)));
}

Unit* UnitCreator::createUnit(const std::shared_ptr<UnitInfo>& info, bool isLeft) const {
    // Pets are tested before classConfig, so they need none. A null record fails this cast and is
    // caught by the next line.
    if (auto pet = std::dynamic_pointer_cast<WarPetInfo>(info)) return make<WarPet>(pet, isLeft);
    if (!info || !info->classConfig) return nullptr;
    if (!info->isHero()) return make<Unit>(info, isLeft);

    const auto hero = std::dynamic_pointer_cast<HeroInfo>(info);
    const bool hasLevels = BattleConfigs::sharedConfigs().getHeroClassConfig(info->classType);
    // A hero record that lacks either part yields null and is not made as a plain troop.
    return hero && hasLevels ? make<Hero>(hero, isLeft) : nullptr;
}

Unit* UnitCreator::createUnit(int column, int row, const ClassType* type, bool isLeft,
                              int levelOrType) const {
    if (!type || !type->isHero()) {
        return createUnit(UnitInfo::create(type, column, row, levelOrType), isLeft);
    }

    const auto info = battle_.host().createPlacedHero(*type, isLeft);
    if (info) info->setLeftBottom(column, row);
    return createUnit(info, isLeft);
}

ShadowUnit* UnitCreator::createShadowUnit(int column, int row, const ClassType* type,
                                          bool isLeft) const {
    const auto info = UnitInfo::create(type, column, row, UnitSource::kOwn);
    return info->isUnit() && info->classConfig ? make<ShadowUnit>(info, isLeft) : nullptr;
}

Unit* UnitCreator::createWarPet(const std::vector<int>& row, bool isLeft) const {
    return createUnit(WarPetInfo::create(row, kReplayVersion), isLeft);
}

Unit* UnitCreator::createWall(int hp, bool isLeft) const {
    return createUnit(WallInfo::create(hp), isLeft);
}

}  // namespace vh
