/*
 * Puts eight spell slots on the nodes of the owner's layout and fills them from the spell pack,
 * with either the hero's own spells or those of the formation. The constructor creates the slots,
 * wires their taps, marks the locked ones and ends with syncData, which can be run again after the
 * pack changes. One index ties together the place, the slot and the worn spell.
 */
#include "game/heroes/spells/hero_spell_put_on_view.h"

#include "game/player/model/data_manager.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "ui/layout/my_widget_layer.h"
#include "ui/layout/touch_groups.h"

namespace vh {

namespace {

using Kind = PutonSpellItem::Kind;

struct SlotPlace {
    Kind kind;
    const char* node;
};

/// Slots 4 and 5 stand on the third and second passive node, in that order.
constexpr SlotPlace kPlaces[HeroSpellPutOnView::kSlotCount] = {
    {Kind::Active, "activeSkill1"},   {Kind::Active, "activeSkill2"},
    {Kind::Active, "activeSkill3"},   {Kind::Passive, "passiveSkill1"},
    {Kind::Passive, "passiveSkill3"}, {Kind::Passive, "passiveSkill2"},
    {Kind::Active, "activeSkill6"},   {Kind::Passive, "passiveSkill7"},
};

}  // namespace

HeroSpellPutOnView::HeroSpellPutOnView(MyWidgetLayer& owner, bool ofFormation,
                                       Callback<void(PutonSpellItem&)> onTap)
    : ofFormation_(ofFormation) {
    for (int index = 0; index < kSlotCount; ++index) {
        PutonSpellItem* slot = PutonSpellItem::create(index, kPlaces[index].kind);
        slots_[index] = owner.place(kPlaces[index].node, slot);
        // The lambda holds its own copies of onTap and the slot pointer, as both outlive the
        // constructor's variables.
        slot->setTargetSelector({&owner, [onTap, slot](engine::Node*) { onTap(*slot); }});
        owner.getMyPopItemGroup()->addPopItem(slot);
        if (index >= PutonSpellItem::kFirstLockedSlot) slot->setNeedUnlockByZeusSpellData(index);
    }
    syncData();
}

void HeroSpellPutOnView::syncData() {
    SpellPackData& pack = *player().getSpellData();
    const SpellPackData::Slots& worn =
        ofFormation_ ? pack.getFormationSlots() : pack.getSpellSlots();

    for (int index = 0; index < kSlotCount; ++index) {
        PutonSpellItem& slot = *slots_[index];
        if (const SpellInfo* spell = worn[index]) {
            // A copy, so that the count set below does not change the pack's spell.
            SpellInfo shown = *spell;
            // The defence's scrolls are counted in the pack's own list.
            if (ofFormation_ && shown.getIsScrollSpell()) {
                shown.count = pack.getScrollCountById(shown.id);
            }
            slot.setData(&shown);
            // Needs the data set first, because it looks there to tell a scroll from a spell.
            slot.setPutonState();
        } else if (index < PutonSpellItem::kFirstLockedSlot ||
                   pack.isUnlockedSpellGridByIndex(index)) {
            // With nothing worn, slot 5 is always cleared, but slot 6 only once the pack reports
            // it unlocked.
            slot.setData(nullptr);
        }
    }
}

}  // namespace vh
