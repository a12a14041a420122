#pragma once

#include "game/heroes/spells/base_spell_item.h"

namespace vh {

/// A spell on offer in the chooser: only its icon, with its level or its count of scrolls.
class SelectSpellItem : public BaseSpellItem {
public:
    bool init();

    void setData(const SpellInfo* spell) override;
    void setEmptyState() override;
    /// Wobbles if the spell is not worn, though a slot of its kind is free.
    void hintAtFreeSlot();
    /// Shows it as the chooser's pick, as a lesson points at it.
    void setSelectFromState();
};

}  // namespace vh
