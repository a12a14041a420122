/*
 * Builds the figures of heroes and troops through SkeletonFactory, then dresses heroes by
 * attaching one skin per look slot. Map JSON, plain look numbers and worn equipment are each
 * reduced to a list with one look number per slot, which putOnLooks applies before showEffects
 * adds the weapon and suit effects. The figure itself holds all state: effects are found again
 * among its children by tag, so it can be dressed repeatedly. An elf's bow strings are set last,
 * and only on the map JSON and equipment paths.
 */
#include "game/player/looks/unit_skeleton_factory.h"

#include "assets/skeleton/skeleton.h"
#include "battle/records/unit_info.h"
#include "config/battle_configs.h"
#include "config/combat_types.h"
#include "config/global_type.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/tables/item_lengend_config.h"
#include "game/player/looks/equipment_effects.h"
#include "game/player/model/army_builder.h"
#include "game/player/model/data_manager.h"

namespace vh {
namespace {

/// The weapon that an elf without one is taken to hold.
constexpr int kUnarmedElfLook = 2;

// Any kind other than orc or elf, null included, is taken as undead.
const ClassType* classOfRace(const GlobalType* heroKind) {
    if (heroKind == GlobalType::hero_orc) return ClassType::hero_orc_none;
    return heroKind == GlobalType::hero_elf ? ClassType::hero_elf_none
                                            : ClassType::hero_undead_none;
}

// The index in `looks` is the slot, and the number there picks the suit whose piece fills that
// slot. With looks {3, 5}, piece 0 comes from suit 3 and piece 1 from suit 5. A slot that the suit
// lacks keeps the skin it had.
void putOnLooks(Skeleton& figure, const GlobalType* heroKind, const std::vector<int>& looks) {
    for (std::size_t slot = 0; slot < looks.size(); ++slot) {
        const auto& suit = BattleConfigs::sharedConfigs().getHeroSuitEquips(heroKind, looks[slot]);
        if (slot < suit.size()) figure.attachSkin(suit[slot].skin);
    }
}

// `onMap` is passed only when an effect is created. An effect that the figure already carries is
// not told of a change.
void showEffects(Skeleton& figure, const GlobalType* heroKind, const AttrMap& attributes,
                 int suitType, bool onMap) {
    if (auto* weapon = dynamic_cast<WeaponEffect*>(figure.getChildByTag(WeaponEffect::kTag))) {
        weapon->changeAttrs(attributes, suitType);
    } else {
        engine::create<WeaponEffect>(&figure, attributes, onMap, suitType);
    }

    // An existing suit effect gets `kNoSuit` too, which hides it. Without one, nothing is created
    // for a hero who wears no full suit.
    if (auto* suit =
            dynamic_cast<LengendSuitEffect*>(figure.getChildByTag(LengendSuitEffect::kTag))) {
        suit->changeSuit(suitType);
    } else if (suitType != LengendSuitEffect::kNoSuit) {
        engine::create<LengendSuitEffect>(classOfRace(heroKind), &figure, suitType, onMap);
    }
}

/// An elf's bows are the weapons that pierce.
void showBowStrings(Skeleton& elf, bool shown) {
    // A figure that lacks one of these bones is left as it is.
    for (const char* name : {"unit_elf_arrowstring", "unit_elf_arrowstring2"}) {
        if (Bone* string = elf.findBone(name)) string->setForceNodraw(!shown);
    }
}

/// The looks and the suit of a hero on the map, where only all seven pieces of one suit count.
HeroKit readMapOutfit(const Json::Value& data, const ClassType* race) {
    HeroKit outfit;
    // Ordinary equipment goes first, because the legend pieces below overwrite the looks of their
    // positions.
    outfit.wearEquipment(JsonUtil::member(data, "hero_equip"), race, HeroKit::Source::Map);

    std::map<int, int> piecesBySuit;
    for (const Json::Value& row : JsonUtil::elements(data, "hero_suit")) {
        const LegendRow piece(row);
        // Counted before the position check, so a piece in a slot without a look still counts
        // towards the full suit.
        ++piecesBySuit[piece.suitId];
        if (piece.position < 0 || piece.position >= HeroKit::kLookCount) continue;

        outfit.looks[piece.position] =
            ItemLengendConfig::Instance().getLengendConfig(race, piece.suitId, piece.partId).lookId;
    }
    // Seven pieces of suit 3 make the suit 3. Six of suit 3 and one of suit 4 leave two entries
    // here, so the outfit keeps its default suit.
    if (piecesBySuit.size() == 1 && piecesBySuit.begin()->second == EquipPackData::kSlotCount) {
        outfit.suit = piecesBySuit.begin()->first;
    }
    return outfit;
}

// Only data whose player id is -1 is changed. The fixed look is in the fifth element of a hero's
// formation row, after the four numbers that FormationRow reads, and it replaces the look of every
// slot.
void applyNpcLook(const Json::Value& data, std::vector<int>& looks) {
    if (JsonUtil::getInt(data, "player_id") != -1) return;

    for (const Json::Value& numbers : JsonUtil::elements(data, "hero_formation")) {
        const std::optional<FormationRow> row = FormationRow::read(numbers);
        const Json::Value& sheet = JsonUtil::at(numbers, 4);
        if (row && row->type->isHero() && JsonUtil::has(sheet, "eFixLookID")) {
            std::ranges::fill(
                looks, JsonUtil::GetWithDefault(sheet, "eFixLookID", EquipPackData::kBareLook));
        }
    }
}

}  // namespace

UnitSkeletonFactory* UnitSkeletonFactory::sharedManager() {
    static UnitSkeletonFactory factory;
    return &factory;
}

Skeleton* UnitSkeletonFactory::createHeroSkeleton(const ClassType* heroClass, bool flipX,
                                                  SpineBatch* batch) {
    return SkeletonFactory::sharedManager()->createSkeletonByType(heroClass, flipX, batch);
}

Skeleton* UnitSkeletonFactory::creatUnitSkeleton(const UnitInfo& unit, bool flipX,
                                                 SpineBatch* batch) {
    return SkeletonFactory::sharedManager()->createSkeletonByType(unit.classType, flipX, batch);
}

Skeleton* UnitSkeletonFactory::createOwnSkeleton(bool flipX, SpineBatch* batch) {
    return createHeroSkeleton(heroClassOfId(player().getHeroId()), flipX, batch);
}

Skeleton* UnitSkeletonFactory::createHeroSkeletonByMapJson(const Json::Value& data, bool flipX,
                                                           SpineBatch* batch) {
    const ClassType* race = heroClassOfId(JsonUtil::getInt(data, "hero_id", 1));
    Skeleton* figure = createHeroSkeleton(race, flipX, batch);
    if (!figure) return nullptr;

    HeroKit outfit = readMapOutfit(data, race);
    // Must follow the outfit, whose looks it overwrites. The suit number is untouched, so the
    // suit's effect still shows over a fixed look.
    applyNpcLook(data, outfit.looks);
    changeHeroLook(race->toUnitType(), figure, outfit.looks, {}, outfit.suit);

    if (race == ClassType::hero_elf_none) {
        showBowStrings(*figure,
                       EquipPackData::getAttackType(outfit.looks, race) == AttackType::at_sword);
    }
    return figure;
}

// Attaches all pieces of one suit and leaves effects and bow strings alone.
void UnitSkeletonFactory::changeHeroLookByGroup(const GlobalType* heroKind, Skeleton* skeleton,
                                                int lookNumber) {
    if (!skeleton) return;

    for (const auto& piece :
         BattleConfigs::sharedConfigs().getHeroSuitEquips(heroKind, lookNumber)) {
        skeleton->attachSkin(piece.skin);
    }
}

// Doesn't touch an elf's bow strings; createHeroSkeletonByMapJson sets them itself after this
// call.
void UnitSkeletonFactory::changeHeroLook(const GlobalType* heroKind, Skeleton* skeleton,
                                         const std::vector<int>& lookIds, const AttrMap& attributes,
                                         int suitType) {
    if (!skeleton) return;

    putOnLooks(*skeleton, heroKind, lookIds);
    showEffects(*skeleton, heroKind, attributes, suitType, false);
}

void UnitSkeletonFactory::updateHeroLook(Skeleton* skeleton, const GlobalType* heroKind,
                                         const EquipPackData::Slots& equips, bool onMap,
                                         bool useSavedLook) {
    if (!skeleton) return;

    // Slots start bare, so a piece that was taken off loses its skin when the figure is dressed
    // again.
    std::vector<int> looks(EquipPackData::kLookCount, EquipPackData::kBareLook);
    for (std::size_t slot = 0; slot < looks.size(); ++slot) {
        const ItemEquip* piece = equips[slot].get();
        if (!piece) continue;

        // A saved look of 0 means that there is none. With a saved look of 4 and a group level of
        // 7, the slot shows 4 if `useSavedLook` is set and 7 otherwise.
        const bool showOwn = useSavedLook && piece->savedLookId != 0;
        looks[slot] = showOwn ? piece->savedLookId : piece->getGroupLeve();
    }
    putOnLooks(*skeleton, heroKind, looks);
    showEffects(*skeleton, heroKind, EquipPackData::summaryEquipAttr(equips, classOfRace(heroKind)),
                EquipPackData::summaryLengend(equips), onMap);

    if (heroKind == GlobalType::hero_elf) {
        // Reads the weapon's look from the front of the list, which relies on the weapon slot
        // being the first. An empty slot would give the bare look there, so the unarmed look takes
        // its place in the query.
        const int weapon = equips[EquipPackData::kWeaponSlot] ? looks.front() : kUnarmedElfLook;
        const EquipADType kind = ItemTable::queryEquipADType(heroKind, item_id::kWeapon, weapon);
        showBowStrings(*skeleton, kind == EquipADType::Sword);
    }
}

// Leaves `useSavedLook` off, so the pieces show their group level even when they have a saved
// look.
void UnitSkeletonFactory::updateSelfHeroLook(Skeleton* skeleton, bool onMap) {
    updateHeroLook(skeleton, heroClassOfId(player().getHeroId())->toUnitType(),
                   player().getEquippackData()->getSlots(), onMap);
}

}  // namespace vh
