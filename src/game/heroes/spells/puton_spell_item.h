#pragma once

#include "game/heroes/spells/base_spell_item.h"

namespace vh {

/// One of the hero's eight worn spell slots. The last active and the last passive slot are bought
/// with zeus, and show their price until then.
class PutonSpellItem : public BaseSpellItem {
public:
    enum class Kind { Active = 0, Passive = 1 };
    /// The slots that are bought.
    static constexpr int kFirstLockedSlot = 6;

    static PutonSpellItem* create(int slot, Kind kind) {
        return engine::create<PutonSpellItem>(slot, kind);
    }
    bool init(int slot, Kind kind);

    Kind getKind() const { return kind_; }
    bool isActive() const { return kind_ == Kind::Active; }

    void setPutonState() override;
    /// A bought slot that is still locked shows its price.
    void setNeedUnlockByZeusSpellData(int slot);
    void setNeedUnlockByZeusSpellLockState(const std::string& price);
    void setGridUnlockedState();

private:
    Kind kind_ = Kind::Active;
};

}  // namespace vh
