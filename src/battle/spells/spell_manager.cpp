/*
 * Turns a cast into a running spell by finding its id among the hero kinds, then the boss kinds,
 * and launching what that kind creates.
 */
#include "battle/spells/spell_manager.h"

#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/seam/battle_host.h"
#include "battle/spells/spell_catalogue.h"

namespace vh {
namespace {

const SpellKind* findKind(int spellId) {
    for (const auto kinds : {getHeroSpellKinds(), getBossSpellKinds()}) {
        const auto found = std::ranges::find(kinds, spellId, &SpellKind::spellId);
        if (found != kinds.end()) return &*found;
    }
    return nullptr;
}

}  // namespace

SpellEntity* SpellManager::createHeroSpell(Hero& caster, const SpellConfig& config, int level,
                                           BattlePoint point) {
    BattleHost& host = battle().host();
    if (caster.isLeft() && host.getControllerType() == ControllerType::Map) {
        host.onMapSpellCast(config.spellId);
    }

    // The host has been told by now, so a map cast is reported even when its id has no kind.
    const SpellKind* kind = findKind(config.spellId);
    if (!kind) return nullptr;

    auto spell = kind->create({caster, config, level, point});
    // Taken before the move, which leaves `spell` empty.
    SpellEntity* started = spell.get();
    return launch(std::move(spell)) ? started : nullptr;
}

}  // namespace vh
