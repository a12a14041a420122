/*
 * Turns what the player did into integers and back, and carries it out on a battle. `load` reads
 * the common head and lets `loadKind` build the matching class from the rest; `getData` writes the
 * same layout through `getFields`. Inputs name fighters by starting place and balls by index,
 * never by pointer, so a stored one can be applied to another run of the fight. `execute` looks
 * its target up at that moment.
 */
#include "battle/replay/battle_input.h"

#include <span>

#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/pickups/battle_pick_manager.h"
#include "battle/seam/battle_effects.h"
#include "battle/units/unit_army.h"
#include "battle/units/unit_helper.h"

namespace vh {
namespace {

using Fields = std::span<const int>;

constexpr std::size_t kHeadSize = 3;

// The fields are [spell id, x, y, hero's left, hero's bottom], with the last two taken only
// together.
std::shared_ptr<BattleInput> loadSpell(Fields fields) {
    if (fields.size() < 3) return nullptr;

    // Older replays end after the point.
    const bool hasPlace = fields.size() >= 5;
    // The first `false` is a placeholder for the side, which `load` overwrites from the head.
    auto input = std::make_shared<HeroSpellInput>(
        false, fields[0], hasPlace ? fields[3] : HeroSpellInput::kNoPlace,
        hasPlace ? fields[4] : HeroSpellInput::kNoPlace, false);
    // The coordinates are stored as the bits of their floats, so they have to be converted back by
    // bits and not by value.
    input->point = {UnitHelper::intBitsToFloat(fields[1]), UnitHelper::intBitsToFloat(fields[2])};
    return input;
}

std::shared_ptr<BattleInput> loadKind(BattleInput::Type type, Fields fields) {
    switch (type) {
        case BattleInput::Type::HeroSpell: return loadSpell(fields);
        case BattleInput::Type::UseHeroItem:
            return fields.empty() ? nullptr
                                  : std::make_shared<UseHeroItemInput>(false, fields[0] == 1);
        case BattleInput::Type::PickItem:
            return fields.empty() ? nullptr : std::make_shared<PickItemInput>(fields[0]);
        case BattleInput::Type::IceClick:
            if (fields.size() < 2) return nullptr;
            return std::make_shared<IceFrozenClickInput>(fields[0], fields[1]);
        case BattleInput::Type::Retreat: return std::make_shared<RetreatInput>();
    }
    // Reached for a number that is no `Type`; the cast in `load` lets such values through.
    return nullptr;
}

}  // namespace

std::shared_ptr<BattleInput> BattleInput::load(const std::vector<int>& data) {
    if (data.size() < kHeadSize) return nullptr;

    // For example, {11, 250, 0, 4} becomes the picking of ball 4 at step 250, with `isLeft` false.
    // The size check above keeps `subspan` within the list.
    auto input = loadKind(static_cast<Type>(data[0]), Fields(data).subspan(kHeadSize));
    if (!input) return nullptr;

    input->frame = data[1];
    input->isLeft = data[2] == 1;
    return input;
}

std::vector<int> BattleInput::getData() const {
    std::vector<int> data = {static_cast<int>(type), frame, isLeft};
    for (const int field : getFields()) data.push_back(field);
    return data;
}

Hero* BattleInput::getHero(const BattleManager& battle) const {
    return battle.getArmy(isLeft).getHero();
}

// Compares with the place in the record, not with where the hero stands now. A fighter at that
// place who is no hero is passed over.
Hero* BattleInput::getHero(const BattleManager& battle, int left, int bottom) const {
    for (Unit* unit : battle.getArmy(isLeft).getAliveUnits()) {
        const bool isThere = unit->getInfo().left == left && unit->getInfo().bottom == bottom;
        if (isThere && unit->asHero()) return unit->asHero();
    }
    return getHero(battle);
}

HeroSpellInput::HeroSpellInput(bool left, int spell, int placeLeft, int placeBottom, bool scroll)
    : BattleInput(Type::HeroSpell, left),
      spellId(spell),
      heroLeft(placeLeft),
      heroBottom(placeBottom),
      isScroll(scroll) {}

std::vector<int> HeroSpellInput::getFields() const {
    return {spellId, UnitHelper::floatToIntBits(point.x), UnitHelper::floatToIntBits(point.y),
            heroLeft, heroBottom};
}

void HeroSpellInput::execute(BattleManager& battle) const {
    // One missing coordinate is enough to fall back to the side's hero.
    const bool hasPlace = heroLeft != kNoPlace && heroBottom != kNoPlace;
    Hero* hero = hasPlace ? getHero(battle, heroLeft, heroBottom) : getHero(battle);
    SpellLauncher* launcher = hero ? hero->getHeroSpell(spellId, isScroll) : nullptr;
    if (!launcher) return;

    // The target has to be set before the launch.
    launcher->setXY(point.x, point.y);
    launcher->launchSpell();
}

void UseHeroItemInput::execute(BattleManager& battle) const {
    Hero* hero = getHero(battle);
    if (!hero) return;

    (isHp ? hero->getHpItem() : hero->getMpItem()).execute();
    // The potion works in a replay too; only this effect is left out.
    if (!battle.isReplay()) battle.effects().playUseHPMP();
}

void PickItemInput::execute(BattleManager& battle) const {
    battle.getPickManager().pickUpItem(index);
}

void IceFrozenClickInput::execute(BattleManager& battle) const {
    // Searches the left army whatever `isLeft` says.
    Unit* unit = UnitHelper::getUnitByLeftBottom(battle.getLeftArmy(), column, row);
    if (unit) unit->weakenSuspend();
}

void RetreatInput::execute(BattleManager& battle) const {
    battle.retreatWar();
}

}  // namespace vh
