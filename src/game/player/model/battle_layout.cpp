/*
 * Turns three kinds of JSON into an army ready to fight: an entry of the formation file, the enemy
 * in a PvP reply, and the data of a map entity. The first is put together here unit by unit, with
 * figures taken from the entry; the other two gather the hero's gear in a `HeroKit` and leave the
 * units to `ArmyBuilder`. A map entity without a formation of its own borrows the rows of a
 * configured one, so the first path feeds the third. Plain rows can also be loaded and written
 * back, which touches the army alone.
 */
#include "game/player/model/battle_layout.h"

#include "battle/records/army_info.h"
#include "battle/records/hero_info.h"
#include "battle/records/wall_info.h"
#include "battle/records/war_pet_info.h"
#include "config/battle_configs.h"
#include "config/boss_spell_lists.h"
#include "config/configs_manager.h"
#include "game/items/equipment/equip_data.h"
#include "game/items/item_ids.h"
#include "game/player/model/army_builder.h"
#include "game/player/model/hero_data.h"
#include "util/spara.h"

namespace vh {
namespace {

constexpr int kFullPotions = 20;
constexpr int kUsualMapLevel = 20;

const ClassType* raceOf(const Json::Value& data, const char* key) {
    return heroClassOfId(JsonUtil::getInt(data, key, 1));
}

/// A hero's entry is its level.
void countIn(BattleLayout& layout, const UnitInfo& unit) {
    // `operator[]` inserts a null for the first unit of a class and each troop adds 1, so three
    // troops of class 5 give an entry "5" of 3. A hero sets its entry outright: level 30 gives 30.
    Json::Value& count = layout.unitCounts[std::to_string(unit.classType->id())];
    count = unit.isHero() ? unit.levelOrType : JsonUtil::asInt(count) + 1;
}

void countUnits(BattleLayout& layout) {
    // Needs the army to be set, as the pointer isn't checked. Units added later show up in neither
    // the counts nor the text.
    for (const std::shared_ptr<UnitInfo>& unit : layout.getArmyInfo()->getUnitInfos()) {
        if (!unit->isWall() && !unit->isWarPet()) countIn(layout, *unit);
    }
    layout.unitCountText = JsonUtil::toStyledString(layout.unitCounts);
}

// Configured formations

std::vector<int> readPairs(const Json::Value& list, const char* idKey, int fallback) {
    // Id and level alternate in one flat list. An entry of id 3 at level 2 and one of id 5 without
    // a level give {3, 2, 5, 0} when the fallback is 0.
    std::vector<int> pairs;
    for (const Json::Value& entry : JsonUtil::elements(list)) {
        pairs.push_back(JsonUtil::getInt(entry, idKey, fallback));
        pairs.push_back(JsonUtil::getInt(entry, SPara::kLv, fallback));
    }
    return pairs;
}

void dressConfiguredHero(HeroInfo& hero, const Json::Value& entry) {
    // A fixed look wins over the look group and goes on all slots; 0 counts as not given.
    if (const int fixed = JsonUtil::getInt(entry, "eFixLookID"); fixed != 0) {
        hero.setLookID(fixed, HeroInfo::kAllLookSlots);
        return;
    }

    // The other pieces match the weapon where they can.
    const ConfigsManager& looks = ConfigsManager::sharedInstance();
    const int group = JsonUtil::getInt(entry, "eLookID", 1);
    const int weapon = looks.getLookID(item_id::kWeapon, group, ConfigsManager::kAnyLook);
    // The slots' item ids follow on from `kWeapon`, so slot 2 asks for `kWeapon + 2`. Slot 0 is
    // the weapon itself, asked for again with its own look.
    for (int slot = 0; slot < HeroInfo::kLookCount; ++slot) {
        hero.setLookID(looks.getLookID(item_id::kWeapon + slot, group, weapon), slot);
    }
}

void armConfiguredHero(HeroInfo& hero, const Json::Value& entry) {
    const HeroClassConfig* config =
        BattleConfigs::sharedConfigs().getHeroClassConfig(hero.classType);
    // Reads the hero's level, so `setLevelorType` has to come first.
    const ClassConfig own = config ? config->atLevel(hero.levelOrType) : ClassConfig();
    // The entry's points come on top of the class's own, not in their place, and the fraction is
    // dropped after the sum: 250.5 and 100 give 350.
    hero.setHP(static_cast<int>(JsonUtil::getFloat(entry, SPara::kHp, 100) + own.hp));
    hero.setMP(static_cast<int>(JsonUtil::getFloat(entry, SPara::kMp, 100) + own.mp));

    const float attack = JsonUtil::getFloat(entry, SPara::kAttackPoint, 1);
    const float defence = JsonUtil::getFloat(entry, SPara::kDefencePoint, 1);
    hero.setAP(static_cast<int>(attack));
    hero.setDP(static_cast<int>(defence));

    hero.equipAttrs = {{attr_id::kAttack, attack}, {attr_id::kDefence, defence}};
    for (const Json::Value& extra : JsonUtil::elements(entry, "additives")) {
        // Assigns rather than adds, so of two extras with the same id the later one counts. An
        // extra with the attack id replaces the figure above, while the value given to `setAP`
        // stays.
        hero.equipAttrs[JsonUtil::getInt(extra, "attrID")] = JsonUtil::getFloat(extra, "value");
    }
}

std::shared_ptr<HeroInfo> readConfiguredHero(const ClassType* type, const Json::Value& entry) {
    auto hero = HeroInfo::create(type, JsonUtil::getInt(entry, SPara::kX),
                                 JsonUtil::getInt(entry, SPara::kY));
    hero->setLevelorType(JsonUtil::getInt(entry, SPara::kLv, 1));
    hero->setRedItemCount(JsonUtil::getInt(entry, SPara::kRed));
    hero->setBlueItemCount(JsonUtil::getInt(entry, SPara::kBlue));
    // A boss ignores the entry's spells and takes those listed for its class.
    hero->setSpellTypes(type->isBoss()
                            ? getBossSpell(type)
                            : readPairs(JsonUtil::member(entry, SPara::kSpell), SPara::kType, 0));
    dressConfiguredHero(*hero, entry);
    armConfiguredHero(*hero, entry);
    return hero;
}

std::shared_ptr<UnitInfo> readConfiguredTroop(const ClassType* type, const Json::Value& entry,
                                              const Json::Value& gems) {
    auto troop = UnitInfo::create(type, JsonUtil::getInt(entry, SPara::kX),
                                  JsonUtil::getInt(entry, SPara::kY), UnitSource::kOwn);
    for (const Json::Value& gem : JsonUtil::elements(gems)) {
        // The loop runs to the end, so the last gem that names this class wins.
        if (JsonUtil::getInt(gem, "arms_id", -1) == type->id()) {
            troop->spSkillId = JsonUtil::getInt(gem, "arms_gem", -1);
        }
    }
    return troop;
}

void addConfiguredPet(ArmyInfo& army, const Json::Value& pet) {
    const int type = JsonUtil::getInt(pet, SPara::kID, -1);
    if (type == -1) return;

    std::vector<int> row = readPairs(JsonUtil::member(pet, "skill"), SPara::kID, -1);
    // The row starts with the id of `pet_none`, then type and level, then the skill pairs. Type 5
    // at level 3 with skill 7 at level 2 gives that id followed by 5, 3, 7, 2.
    row.insert(row.begin(),
               {ClassType::pet_none->id(), type, JsonUtil::getInt(pet, SPara::kLevel, 1)});
    army.addUnitInfo(WarPetInfo::create(row, kReplayVersion));
}

// Map entities

Json::Value formationOfEntity(const Json::Value& data, int formationId, const ClassType* race) {
    const Json::Value& own = JsonUtil::elements(data, "hero_formation");
    // The entity's own rows win. With neither rows nor a formation id the empty list is returned,
    // and the army gets no hero or troops.
    if (!own.empty() || formationId == BattleLayout::kNoFormation) return own;

    const auto configured =
        ConfigsManager::sharedInstance().getBattleLayoutByformationId(formationId);
    ArmyInfo::Rows rows;
    // The wall is left out because the caller adds one to suit the hero's level. Without a
    // configured army, the hero's row below is the only one.
    if (configured && configured->getArmyInfo()) rows = configured->getArmyInfo()->getDataNowall();
    rows.push_back({race->id(), kUsualMapLevel, 6, 0});
    return JsonUtil::toJson(rows);
}

/// The server makes up an NPC's numbers, in the place of equipment.
void applyNpcSheet(HeroInfo& hero, const Json::Value& sheet) {
    // Overwrites just these two attributes and keeps any others the hero has. HP and MP are
    // replaced outright, so this has to follow `addHero`.
    hero.equipAttrs[attr_id::kAttack] = JsonUtil::getFloat(sheet, SPara::kAttackPoint);
    hero.equipAttrs[attr_id::kDefence] = JsonUtil::getFloat(sheet, SPara::kDefencePoint);
    hero.setHP(JsonUtil::getInt(sheet, SPara::kHp));
    hero.setMP(JsonUtil::getInt(sheet, SPara::kMp));
    hero.setRedItemCount(kFullPotions);
    hero.setBlueItemCount(kFullPotions);

    if (JsonUtil::has(sheet, "eFixLookID")) {
        hero.setLookID(JsonUtil::getInt(sheet, "eFixLookID", 1), HeroInfo::kAllLookSlots);
    }
}

}  // namespace

std::shared_ptr<BattleLayout> BattleLayout::initFormEditJson(int id, const Json::Value& config) {
    auto layout = std::make_shared<BattleLayout>();
    layout->formationId = JsonUtil::getInt(config, SPara::kID, id);
    layout->formationLevel_ = JsonUtil::getInt(config, SPara::kLevel);
    layout->name = JsonUtil::getString(config, SPara::kName);
    layout->desc = JsonUtil::getString(config, "desc");
    // Leaves `armyInfo_` null, which `formationOfEntity` checks for before it takes the rows.
    if (!JsonUtil::has(config, SPara::kData)) return layout;

    const Json::Value& data = config[SPara::kData];
    ArmyInfo& army = *(layout->armyInfo_ = std::make_shared<ArmyInfo>());
    army.addUnitInfo(WallInfo::create(JsonUtil::getInt(data, SPara::kHp)));

    for (const Json::Value& entry : JsonUtil::elements(data, SPara::kValue)) {
        const ClassType* type = ClassType::Get(JsonUtil::getInt(entry, SPara::kType));
        if (!type) continue;

        if (type->isHero()) {
            army.addUnitInfo(readConfiguredHero(type, entry));
        } else {
            army.addUnitInfo(readConfiguredTroop(type, entry, config["arms_gem"]));
            layout->unitClasses.push_back(type->id());
            layout->lastUnitClass = type->id();
        }
    }

    addConfiguredPet(army, config["pet"]);
    countUnits(*layout);
    return layout;
}

std::shared_ptr<BattleLayout> BattleLayout::getBattleLayoutFromPVPJson(const Json::Value& enemy) {
    constexpr auto kSource = HeroKit::Source::Pvp;
    const ClassType* race = raceOf(enemy, SPara::kID);

    HeroKit kit;
    kit.level = JsonUtil::getInt(enemy, SPara::kHeroLevel);
    kit.potions = kFullPotions;
    kit.wearEquipment(JsonUtil::member(enemy, "enemy_equips"), race, kSource);
    kit.wearLegendPieces(JsonUtil::member(enemy, "enemy_suit"), race, kSource);
    kit.learnSpells(JsonUtil::member(enemy, "enemy_spells"), kSource);

    auto layout = std::make_shared<BattleLayout>();
    layout->heroLevel = kit.level;
    layout->armyInfo_ = ArmyBuilder::build(JsonUtil::member(enemy, "soldier_info"),
                                           JsonUtil::member(enemy, SPara::kFormation), kit,
                                           JsonUtil::member(enemy, "enemy_pet"));
    return layout;
}

std::shared_ptr<BattleLayout> BattleLayout::getBattleLayoutFromMapJsonPlayerData(
    const Json::Value& data, int formationId) {
    constexpr auto kSource = HeroKit::Source::Map;
    const ClassType* race = raceOf(data, "hero_id");
    const bool isNpc = JsonUtil::getInt(data, "player_id") == -1;

    HeroKit kit;
    kit.wearEquipment(JsonUtil::member(data, "hero_equip"), race, kSource);
    kit.wearLegendPieces(JsonUtil::member(data, "hero_suit"), race, kSource);
    kit.learnSpells(JsonUtil::member(data, "hero_spell"), kSource);

    // When `league_member` is there, only the soldier details come from it; hero, formation and
    // pet are still read from the outer data.
    const Json::Value& owner = JsonUtil::has(data, "league_member") ? data["league_member"] : data;
    ArmyBuilder builder(JsonUtil::member(owner, "soldier_info"));
    auto layout = std::make_shared<BattleLayout>();

    const Json::Value formation = formationOfEntity(data, formationId, race);
    for (const Json::Value& numbers : formation) {
        const std::optional<FormationRow> row = FormationRow::read(numbers);
        if (!row) continue;
        if (!row->type->isHero()) {
            builder.addTroop(*row);
            continue;
        }

        const bool hasLevel = JsonUtil::has(data, SPara::kHeroLevel);
        // The data's level wins over the row's, and it goes into the kit before `addHero` uses the
        // kit. The wall added after the loop takes the same level, or the layout's default of 1 if
        // no row is a hero.
        kit.level = hasLevel ? JsonUtil::getInt(data, SPara::kHeroLevel, kUsualMapLevel) : row->tag;
        layout->heroLevel = kit.level;

        HeroInfo& hero = builder.addHero(*row, kit);
        // An NPC's sheet is an object in the fifth place of its row. Borrowed rows hold plain
        // numbers, so the check on the type passes them by.
        const Json::Value& sheet = JsonUtil::at(numbers, 4);
        if (isNpc && sheet.isObject()) applyNpcSheet(hero, sheet);
    }

    builder.addWall(layout->heroLevel);
    builder.addPet(JsonUtil::member(data, "hero_pet"));
    layout->armyInfo_ = builder.army();
    countUnits(*layout);
    return layout;
}

const ClassType* BattleLayout::getBossTypeFromFormationLevel(int level) {
    // Both ranges run as the class ids do: the kind in the last digit, the rank in the tens.
    for (const int first : {10001, 12001}) {
        // Each range covers 14 levels, both ends included: 10001 to 10014 and 12001 to 12014.
        // Level 12003 gives the class whose id is that of `boss_blacksmith_lv1` plus 2, the same
        // as 10003, while 10015 gives null.
        if (level < first || level > first + 13) continue;
        return ClassType::Get(ClassType::boss_blacksmith_lv1->id() + level - first);
    }
    return nullptr;
}

void BattleLayout::fromJson(const Json::Value& value) {
    constexpr int kRowVersion = 1;
    // Starts a new army instead of changing the old one, which others may still hold. Name, levels
    // and unit counts stay untouched.
    armyInfo_ = std::make_shared<ArmyInfo>();
    armyInfo_->initiate(JsonUtil::getIntegerArrayArray(JsonUtil::member(value, SPara::kArmy)),
                        kRowVersion);
}

Json::Value BattleLayout::ToJson() const {
    // Without an army the key is still written, with no rows.
    return JsonUtil::object({{SPara::kArmy, armyInfo_ ? armyInfo_->getData() : ArmyInfo::Rows()}});
}

}  // namespace vh
