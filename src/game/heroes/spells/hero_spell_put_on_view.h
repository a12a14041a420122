#pragma once

#include <array>

#include "game/heroes/spells/puton_spell_item.h"
#include "util/callback.h"

namespace vh {

class MyWidgetLayer;

/// The hero's eight worn spell slots, each on a node of its owner's layout: "activeSkill1" to
/// "activeSkill3" and "activeSkill6", "passiveSkill1" to "passiveSkill3" and "passiveSkill7".
class HeroSpellPutOnView {
public:
    static constexpr int kSlotCount = 8;

    /// `ofFormation` shows the slots of the defence instead of the hero's own. A tapped slot
    /// goes to `onTap`.
    HeroSpellPutOnView(MyWidgetLayer& owner, bool ofFormation,
                       Callback<void(PutonSpellItem&)> onTap);

    /// Shows what the spell pack holds now. A bought slot that is locked keeps its price.
    void syncData();

    PutonSpellItem& slot(int index) const { return *slots_.at(index); }

private:
    bool ofFormation_;
    std::array<PutonSpellItem*, kSlotCount> slots_{};
};

}  // namespace vh
