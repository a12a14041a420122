/*
 * Gives a worn slot its looks: a spell in use, a price with a lock, or an unlocked empty slot. The
 * looks share the same child parts, so the mana symbol and label carry the price while the slot is
 * locked.
 */
#include "game/heroes/spells/puton_spell_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "game/heroes/model/hero_spell_quests.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "ui/widgets/my_label.h"

namespace vh {

using Pictures = ResourceDataHelper;

bool PutonSpellItem::init(int slot, Kind kind) {
    if (!BaseSpellItem::init()) return false;

    setPos(slot);
    kind_ = kind;
    return true;
}

void PutonSpellItem::setPutonState() {
    // Runs first, so that the parts hidden below stay hidden whatever it shows.
    BaseSpellItem::setPutonState();
    // A scroll shows its count, and costs no mana worth showing.
    if (data_ && data_->getIsScrollSpell()) {
        for (engine::Node* part :
             {static_cast<engine::Node*>(titlePlate_.get()),
              static_cast<engine::Node*>(manaSymbol_.get()),
              static_cast<engine::Node*>(title_.get()), static_cast<engine::Node*>(mana_.get())}) {
            part->setVisible(false);
        }
    }
}

void PutonSpellItem::setNeedUnlockByZeusSpellData(int slot) {
    // An unlocked slot is left as it is, so this can be called for a slot already bought.
    if (player().getSpellData()->isUnlockedSpellGridByIndex(slot)) return;
    setNeedUnlockByZeusSpellLockState(std::to_string(spellSlotUnlockPrice(slot)));
}

void PutonSpellItem::setNeedUnlockByZeusSpellLockState(const std::string& price) {
    showOnly({titlePlate_, manaSymbol_, mana_, levelPlate_});
    Pictures::createSpirte(image_ui_item_zeus, manaSymbol_);
    manaSymbol_->setScale(0.9f);
    mana_->setString(price);
    Pictures::createSpirte(image_ui_locker, levelPlate_);
    setIdelState();
    locked_ = true;
    // A locked slot counts as empty too, as it holds no spell.
    empty_ = true;
}

void PutonSpellItem::setGridUnlockedState() {
    // The price look put another picture on this symbol, so the mana one has to return before a
    // spell is shown here.
    Pictures::createSpirte(image_spell_symble_mp, manaSymbol_);
    // Cleared before setData, which then works on an unlocked slot.
    locked_ = false;
    setData(nullptr);
}

}  // namespace vh
