#pragma once

#include <optional>

namespace vh {

struct SpellInfo;

/// The changes that the player makes to the hero's spells, wherever he makes them.
enum class SpellQuest { Wear = 0, Learn = 1, LearnToTop = 2, UnlockSlot = 3 };

/// Applies one change to the spell pack and reports it through the commit queue. `slot` is the
/// worn slot that a spell goes into, or the slot to unlock. False when the pack refuses, and then
/// nothing is reported.
bool postSpellQuest(SpellQuest kind, const SpellInfo* spell, int slot);

/// The price in zeus of a worn slot that is still locked.
int spellSlotUnlockPrice(int slot);

/// What one scroll of a spell fetches: a tenth of what the shop asks for it now.
int scrollSalePrice(int spellId);

/// Why scrolls of a spell cannot be sold.
enum class ScrollSaleRefusal { NotHeld, Worn };
std::optional<ScrollSaleRefusal> whyNotSellScrolls(int spellId);

/// Sells `count` scrolls for coins, as far as the capacity takes them, and reports the sale
/// through the commit queue. False, and nothing sold, when the scrolls are not held or are worn.
bool sellSpellScrolls(int spellId, int count);

}  // namespace vh
