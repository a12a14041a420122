/*
 * Turns the JSON of another player's army into the unit records of one ArmyInfo. Each formation
 * row is parsed by FormationRow::read and becomes a hero, dressed from the kit, or a troop, whose
 * level and gem are looked up in the soldier info. The wall and the pet have no usable row there,
 * so they are added afterwards from the hero's level and the pet data. A row that can't be read is
 * skipped and the rest still count.
 */
#include "game/player/model/army_builder.h"

#include <cstdlib>

#include "battle/records/army_info.h"
#include "battle/records/hero_info.h"
#include "battle/records/wall_info.h"
#include "battle/records/war_pet_info.h"
#include "game/items/tables/item_configs.h"
#include "util/json_util.h"

namespace vh {

// The numbers are class id, tag, left and bottom: {11, 1, 3, 4} gives class 11 with tag 1 at left
// 3, bottom 4. Further elements are not used here. Walls are refused like pets.
std::optional<FormationRow> FormationRow::read(const Json::Value& row) {
    const auto numbers = JsonUtil::AsVector<int>(row);
    if (numbers.size() < 4) return std::nullopt;

    const ClassType* type = ClassType::Get(numbers[0]);
    if (!type || type->isPet() || type->isWall()) return std::nullopt;
    return FormationRow{type, numbers[1], numbers[2], numbers[3]};
}

ArmyBuilder::ArmyBuilder(const Json::Value& soldierInfo)
    : soldierInfo_(soldierInfo), army_(std::make_shared<ArmyInfo>()) {}

std::shared_ptr<ArmyInfo> ArmyBuilder::build(const Json::Value& soldierInfo,
                                             const Json::Value& formation, const HeroKit& kit,
                                             const Json::Value& pets) {
    ArmyBuilder builder(soldierInfo);
    for (const Json::Value& numbers : JsonUtil::elements(formation)) {
        const std::optional<FormationRow> row = FormationRow::read(numbers);
        if (!row) continue;

        if (row->type->isHero()) {
            builder.addHero(*row, kit);
        } else {
            // The troop joins as the player's own, whichever source its row names.
            builder.addTroop({row->type, UnitSource::kOwn, row->left, row->bottom});
        }
    }
    builder.addWall(kit.level);
    builder.addPet(pets);
    return builder.army();
}

int ArmyBuilder::levelOf(const ClassType* troop) const {
    // The levels are keyed by the class id as text. A troop without an entry has level 1.
    return JsonUtil::asInt(JsonUtil::at(soldierInfo_, "levels", std::to_string(troop->id())), 1);
}

int ArmyBuilder::gemOf(const ClassType* troop) const {
    return JsonUtil::asInt(JsonUtil::at(soldierInfo_, "gems", std::to_string(troop->id())));
}

HeroInfo& ArmyBuilder::addHero(const FormationRow& row, const HeroKit& kit) {
    const std::shared_ptr<HeroInfo> hero = HeroInfo::create(row.type, row.left, row.bottom);
    // The level comes from the kit; the row's tag is not used for a hero.
    hero->setLevelorType(kit.level);
    hero->setEquipAttr(kit.attrs);
    hero->lookIds = kit.looks;
    hero->legendSuit = kit.suit;
    hero->setRedItemCount(kit.potions);
    hero->setBlueItemCount(kit.potions);
    hero->setSpellTypes(kit.spells);
    hero->setIsScrollSpells(kit.isScroll);

    army_->addUnitInfo(hero);
    return *hero;
}

void ArmyBuilder::addTroop(const FormationRow& row) {
    const std::shared_ptr<UnitInfo> troop =
        UnitInfo::create(row.type, row.left, row.bottom, row.tag);
    troop->level = levelOf(row.type);
    troop->spSkillId = gemOf(row.type);
    army_->addUnitInfo(troop);
}

void ArmyBuilder::addWall(int heroLevel) {
    const CampWallLeveConfig* wall = ItemConfigs::sharedConfigs().getWallConfig(heroLevel);
    if (wall) army_->addUnitInfo(WallInfo::create(wall->getHP()));
}

void ArmyBuilder::addPet(const Json::Value& pets) {
    const Json::Value& pet = JsonUtil::member(pets, "equippedPet");
    // A missing pet reads as type -1, and the army then goes without one.
    const int type = JsonUtil::getInt(pet, "pet_type", -1);
    if (type == -1) return;

    // The row is the pet's class id, type and level, followed by an id and a level for each skill.
    // Type 3 at level 5 with skill "12" at level 2 gives {class id, 3, 5, 12, 2}.
    std::vector<int> row = {ClassType::pet_none->id(), type, JsonUtil::getInt(pet, "level", 1)};
    const Json::Value& skills = JsonUtil::member(pets, "skills");
    for (const std::string& id : JsonUtil::memberNames(skills)) {
        row.insert(row.end(), {std::atoi(id.c_str()), JsonUtil::getInt(skills, id, 1)});
    }
    army_->addUnitInfo(WarPetInfo::create(row, kReplayVersion));
}

}  // namespace vh
