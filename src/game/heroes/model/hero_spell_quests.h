#pragma once

namespace vh {

class SpellInfo;

/// The changes that the player makes to the hero's spells, wherever he makes them.
enum class SpellQuest { Wear = 0, Learn = 1, LearnToTop = 2, UnlockSlot = 3 };

/// Applies one change to the spell pack and reports it through the commit queue. `slot` is the
/// worn slot that a spell goes into, or the slot to unlock. False when the pack refuses, and then
/// nothing is reported.
bool postSpellQuest(SpellQuest kind, const SpellInfo* spell, int slot);

/// The price in zeus of a worn slot that is still locked.
int spellSlotUnlockPrice(int slot);

}  // namespace vh
