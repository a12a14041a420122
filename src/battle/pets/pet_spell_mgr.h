#pragma once

#include <optional>

#include "battle/pets/pet_skill_id.h"
#include "battle/records/war_pet_info.h"

namespace vh {

class Unit;

/// A pet's skills. Of several active skills, or several for the wall, the last one counts.
class PetSpellMgr {
public:
    explicit PetSpellMgr(Unit& pet) : pet_(pet) {}

    /// Before the fight, so that the wall can be seen with it.
    void initWallSpell(const WarPetInfo::Skills& skills);
    /// As the fight starts: applies the passives and starts the active skill's cool-down.
    void initSpell(const WarPetInfo::Skills& skills);
    void update(float dt);

    /// How far the cool-down has come; 1 without an active skill.
    float activeCDPercent() const;
    /// The share of its health with which a saved hero comes back.
    float rebornFactor() const { return rebornFactor_.value_or(0.2f); }

private:
    void applyPassive(PetSkillId id, int level);
    void deltaActiveCD(float delta);

    Unit& pet_;
    PetSkillId activeId_ = PetSkillId::None;
    std::optional<PetSkillLevel> active_;
    float activeCD_ = 0;
    float activeTimer_ = 0;
    float cdFactor_ = 1;
    std::optional<float> rebornFactor_;
};

}  // namespace vh
