#pragma once

#include "battle/pets/pet_spell_mgr.h"
#include "battle/records/war_pet_info.h"
#include "battle/units/unit.h"

namespace vh {

/// The pet beside an army. It has no statistics, is never a target, and acts only by its skills.
class WarPet : public Unit {
public:
    /// Build it after the army's wall, which gets its skill here.
    WarPet(const std::shared_ptr<WarPetInfo>& info, bool isLeft, BattleManager& battle)
        : Unit(info, isLeft, battle, Bare()) {
        petSpells_.initWallSpell(info->spells);
    }

    void startFight() override { petSpells_.initSpell(getWarPetInfo().spells); }
    void update(float dt) override { petSpells_.update(dt); }
    void toDead() override {}

    const WarPetInfo& getWarPetInfo() const { return static_cast<const WarPetInfo&>(getInfo()); }
    /// What its power bar shows.
    float getSpFactor() const { return petSpells_.activeCDPercent(); }
    float getRebornFactor() const { return petSpells_.rebornFactor(); }

private:
    PetSpellMgr petSpells_{*this};
};

}  // namespace vh
