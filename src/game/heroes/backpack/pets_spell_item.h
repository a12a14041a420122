#pragma once

#include "game/heroes/spells/base_spell_item.h"

namespace vh {

class Pet;
class PetSkill;

/// The cell of one of a pet's skills, as the player's pet of that type has it: to learn, to
/// upgrade, at its top, or out of reach. A tap is reported with the cell only while it shows a pet.
class PetsSpellItem : public BaseSpellItem {
public:
    static PetsSpellItem* create(TapHandler onTap = {}) {
        return engine::create<PetsSpellItem>(std::move(onTap));
    }
    bool init(TapHandler onTap);

    /// Null for either empties the cell.
    void setData(const Pet* pet, const PetSkill* skill);
    using BaseSpellItem::setData;
    const PetSkill* getPetSkillData() const { return skill_; }
    const Pet* getPetData() const { return pet_; }

    /// Shows another level, for a preview.
    void setLevel(int level);
    int getLevel() const { return shownLevel_; }

    InputLayer* getInputLayer() const { return inputLayer_; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void showTopLevel(int level, bool withSymbol);
    void showOutOfReach(const std::string& text);
    void announceState();

    RefPtr<InputLayer> inputLayer_;
    const Pet* pet_ = nullptr;
    const PetSkill* skill_ = nullptr;
    int shownLevel_ = 0;
    bool touchDown_ = false;
};

}  // namespace vh
