#pragma once

#include <vector>

#include "battle/pets/pet_skill_id.h"

namespace vh::pet_active_spell {

/// Casts an active skill with the numbers that `findPetSkill` gave for it.
void doAction(PetSkillId id, const std::vector<float>& effect, Unit& pet);

}  // namespace vh::pet_active_spell
