#pragma once

#include <span>

#include "battle/spells/spell_entity.h"

namespace vh {

/// The active spells of the three races, and those that any hero can learn.
std::span<const SpellKind> getHeroSpellKinds();
std::span<const SpellKind> getBossSpellKinds();

}  // namespace vh
