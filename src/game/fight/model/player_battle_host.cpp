/*
 * Answers a battle's questions about levels, gems, heroes, bosses and pets from the player model,
 * the config tables and `mode`. Small predicates such as isLive() and isSpecialTask() turn `mode`
 * into the cases that the lookups branch on. Map answers also depend on the static
 * `MapHelper::fightingID`, so it has to hold the current map when the host is asked. The lookups
 * are not cached, so a change to the player model or to `mode` shows in the next answer.
 */
#include "game/fight/model/player_battle_host.h"

#include "battle/records/hero_info.h"
#include "config/battle_configs.h"
#include "config/unit_records.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/guide/model/lessons/guide_arms_in_map56.h"
#include "game/guide/model/lessons/guide_buy_high_level_unit.h"
#include "game/guide/model/missions/map_task_manager.h"
#include "game/heroes/model/pets/pet_skill.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/tables/item_configs.h"
#include "game/items/tables/item_gem_config.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_ids.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/map_entries.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "util/clock.h"
#include "util/math_utils.h"

namespace vh {
namespace {

/// The ids from here on are arenas and other special fights.
constexpr int kFirstSpecialMap = 1000;
/// Of troops that the player is lent, or has not unlocked yet.
constexpr int kLentLevel = 5;
// getBossLevel returns this for a fight on neither boss map, so its callers must expect a negative
// number in place of a level.
constexpr int kHighestBossLevel = -1;
constexpr int kNoGem = 0;

/// The first of the guided purchase's fights shows the hero as it is, and the others in legends.
EquipPackData::Slots getPurchaseGuideEquipment(int step) {
    if (step == 1) return player().getEquippackData()->getSlots();

    // The smaller size bounds the copy: 4 legends for 6 slots would fill the first 4 and leave the
    // last 2 as constructed, and surplus legends are dropped.
    const auto& legends = player().getLengendpackData()->getGuideLengendItems();
    EquipPackData::Slots slots;
    std::copy_n(legends.begin(), std::min(legends.size(), slots.size()), slots.begin());
    return slots;
}

template <class Equipment>
CombatTypes getCombatTypes(const Equipment& equipment, const ClassType* heroClass) {
    return {EquipPackData::getAttackType(equipment, heroClass),
            EquipPackData::getDefenceType(equipment, heroClass)};
}

void wear(HeroInfo& row, const EquipPackData::Slots& slots) {
    row.lookIds = EquipPackData::summaryEquipLook(slots);
    row.equipAttrs = EquipPackData::summaryEquipAttr(slots);
    row.legendSuit = EquipPackData::summaryLengend(slots);
}

}  // namespace

// The mode

bool PlayerBattleHost::isPurchaseGuideFight() const {
    return GuideBuyHighLevelUnit::SharedManager()->isGuideFight();
}

bool PlayerBattleHost::isStandaloneMode() const {
    return player().standaloneMode;
}

bool PlayerBattleHost::isOnMap(int fightingId) const {
    return mode.controller == ControllerType::Map && MapHelper::fightingID == fightingId;
}

bool PlayerBattleHost::isLentInMap6(const UnitInfo& row) const {
    return row.levelOrType == UnitSource::kLent && isOnMap(map_id::kGemLesson);
}

bool PlayerBattleHost::isSpecialTask() const {
    return mode.controller == ControllerType::Task && mode.taskMode != TaskMode::Ordinary;
}

// Replays, the tutorial and the purchase guide are never live. A controller type that is added
// later falls into the default and is live outside standalone mode.
bool PlayerBattleHost::isLive() const {
    switch (mode.controller) {
        case ControllerType::Replay:
        case ControllerType::Guide:
        case ControllerType::Purchase: return false;
        case ControllerType::SimuLayout: return !mode.isLook && !isStandaloneMode();
        default: return !isStandaloneMode();
    }
}

// Troops

int PlayerBattleHost::getFightingLevel(const UnitInfo& row, bool isLeft) const {
    return isLeft ? getOwnLevel(row) : getEnemyLevel(row);
}

// The first rule that fits decides, so the order matters: a unit of player level 3 counts as 5 in
// a special task but as 3 in an ordinary one. A unit whose player level is 0 gets 5 in the
// purchase guide or while one of the two map lessons matches, and 0 otherwise.
int PlayerBattleHost::getOwnLevel(const UnitInfo& row) const {
    if (isLentInMap6(row)) return GuideArmsInMap56::getArmsLevelInMap6();
    if (row.classType->isMonster()) return 1;
    if (isSpecialTask()) return kLentLevel;

    if (const int level = getPlayerUnitLevel(*row.classType)) return level;

    const GuideArmsInMap56& lesson = *GuideArmsInMap56::SharedManager();
    const bool isLent =
        isPurchaseGuideFight() || lesson.isMatchMap5Condition() || lesson.isMatchMap6Condition();
    return isLent ? kLentLevel : 0;
}

// Against the computer on a map, `row.level` is ignored. In a mine the class sets a cap: mine
// level 12 with a class maximum of 10 gives 10.
int PlayerBattleHost::getEnemyLevel(const UnitInfo& row) const {
    if (mode.controller == ControllerType::Map && !mode.isAgainstPlayer) {
        return MapHelper::getUnitLevel(row.classType->id());
    }
    if (mode.controller == ControllerType::Mine) {
        return std::min(mode.mineUnitLevel,
                        BattleConfigs::sharedConfigs().getClassMaxLevel(row.classType));
    }
    return row.level;
}

int PlayerBattleHost::getPlayerUnitLevel(const ClassType& type) const {
    return UnitLevelManager::getInstance()->getUnitLevel(type.id());
}

// Tests the lent unit and the special task in the same order as getOwnLevel, so gem and level come
// from the same source.
int PlayerBattleHost::getSpSkillId(const UnitInfo& row) const {
    if (isLentInMap6(row)) return GuideArmsInMap56::SharedManager()->getArmsGemIDInMap6();
    if (isSpecialTask()) return kNoGem;

    return player().getArmyData()->getUnitAttachGemTypeByClassType(row.classType);
}

GemValues PlayerBattleHost::getGemValues(int gemId) const {
    const ItemGemConfig& gems = ItemGemConfig::Instance();
    return {gems.getTypeProperty(gemId), gems.getTypePropertyEX(gemId)};
}

int PlayerBattleHost::getPopulation(const ClassType& type) const {
    const UnitRecruitConfig* recruit = ItemConfigs::sharedConfigs().getRecruitConfig(&type);
    return recruit ? recruit->getPopu() : 0;
}

// Heroes and pets

std::shared_ptr<HeroInfo> PlayerBattleHost::createPlacedHero(const ClassType& type, bool isLeft) {
    // The row is shared and not copied, so a change to the placed hero's row also shows in
    // `mode.guideHeroInfo`.
    if (isFightGuide() && mode.guideHeroInfo) return mode.guideHeroInfo;

    auto row = HeroInfo::create(&type, 0, 0);
    if (!row) return nullptr;

    const EquipPackData& equipment = *player().getEquippackData();
    row->lookIds = equipment.summaryEquipLook();
    for (const auto& piece : equipment.getSlots()) {
        if (piece) piece->equipData.pushEffect(row->equipAttrs);
    }

    addSpells(*row);
    row->redItemCount = player().getBackpackData()->querryCountByType(HeroRedBlueConfig::kRed_Item);
    row->blueItemCount =
        player().getBackpackData()->querryCountByType(HeroRedBlueConfig::kBlue_Item);
    // A hero on the right is built from the same equipment and spells, but at level 1 whatever the
    // player's level is.
    row->levelOrType = isLeft ? getPlayerLevel() : 1;
    return row;
}

// `spells` is a flat list of pairs, and `isScrollSpells` has one flag for each pair. Scroll 7 with
// a count of 3, then spell 9 at level 2, add {7, 3, 9, 2} and {true, false}. A skipped slot adds
// to neither list.
void PlayerBattleHost::addSpells(HeroInfo& row) const {
    // Conjuring scrolls are left out unless this is a map fight with an id below 1000: map 999
    // keeps them, map 1000 does not.
    const bool mayConjure =
        mode.controller == ControllerType::Map && MapHelper::fightingID < kFirstSpecialMap;

    for (const SpellInfo* spell : player().getSpellData()->getSpellSlots()) {
        if (!spell || (spell->isScrollSpell && spell->isConjureSpell() && !mayConjure)) continue;

        row.spells.push_back(spell->id);
        row.spells.push_back(spell->isScrollSpell ? spell->count : spell->level);
        row.isScrollSpells.push_back(spell->isScrollSpell);
    }
}

int PlayerBattleHost::getBossLevel(const ClassType& type) const {
    if (isOnMap(MapHelper::kMapWorldBossTag)) {
        return player().getWorldBossData()->getBossLevelByType(&type);
    }
    return isOnMap(MapHelper::kMapGroupBossTag) ? mode.groupBossLevel : kHighestBossLevel;
}

// A live left hero is answered before the boss test, so it gets types whatever its class; other
// bosses have none. The purchase guide is never live, so its heroes on both sides reach the
// equipment of the step.
std::optional<CombatTypes> PlayerBattleHost::getHeroCombatTypes(const HeroInfo& row,
                                                                bool isLeft) const {
    if (isLeft && isLive()) return getCombatTypes(player().getEquippackData()->getSlots(), nullptr);
    if (row.classType->isBoss()) return std::nullopt;

    if (mode.controller == ControllerType::Purchase) {
        const int step = mode.purchaseGuideIndex;
        return getCombatTypes(getPurchaseGuideEquipment(step), step == 1 ? nullptr : row.classType);
    }
    return getCombatTypes(row.lookIds, row.classType);
}

// The class must match, so that a left row of another hero does not put on the player's equipment.
// Rows that fit neither case, as in a replay, stay unchanged.
void PlayerBattleHost::refreshLeftHeroRow(HeroInfo& row) {
    if (isLive() && row.classType == player().getHeroType()) {
        wear(row, player().getEquippackData()->getSlots());
    } else if (mode.controller == ControllerType::Purchase && !row.classType->isBoss()) {
        wear(row, getPurchaseGuideEquipment(mode.purchaseGuideIndex));
    }
}

std::optional<PetSkillLevel> PlayerBattleHost::getPetSkill(int skillId, int level) const {
    const PetSkill* skill = PetsManager::getInstance()->getBasePetSkillWithID(skillId);
    // Levels count from 1 and `effects` from 0: with 5 effects, level 5 reads index 4, while
    // levels 0 and 6 give nothing. std::ssize is signed, which keeps the comparison with `level`
    // signed.
    if (!skill || level < 1 || level > std::ssize(skill->effects)) return std::nullopt;

    return PetSkillLevel{skill->cd, skill->effects[level - 1]};
}

// The player

int PlayerBattleHost::getPlayerLevel() const {
    return player().getLevel();
}

int PlayerBattleHost::getZeus() const {
    return player().getZeus();
}

int PlayerBattleHost::getBattleItemPrice(int itemId) const {
    return ItemConfigs::sharedConfigs().getBattleItemPrice(itemId);
}

// Reports

void PlayerBattleHost::onRateChange(Unit& dead) {
    mode.onRateChange(dead);
}

void PlayerBattleHost::onMapSpellCast(int spellId) {
    MapTaskManager::getInstance()->addValue(MapHelper::fightingID, MapTaskType::AvoidSpells,
                                            spellId, 1);
}

// What is not repeatable

int32_t PlayerBattleHost::getClockSeed() const {
    // Whole seconds, so two calls within the same second return the same seed.
    return static_cast<int32_t>(std::chrono::floor<std::chrono::seconds>(Clock::now()).count());
}

float PlayerBattleHost::drawSystemRandom() {
    return MathUtils::random_0_1();
}

}  // namespace vh
