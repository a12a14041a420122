#pragma once

namespace vh {

/// A step of a spell that a hero level opens.
struct OpenSpell {
    static constexpr int kNone = -1;

    int spellId = kNone;
    /// The level that the spell has before the step: 0 when the step is learning it.
    int fromLevel = 0;
};

/// The first in the player's spell book with a step at this hero level.
OpenSpell getOpenSpellIDByLevel(int heroLevel, bool firstLevelOnly);

}  // namespace vh
