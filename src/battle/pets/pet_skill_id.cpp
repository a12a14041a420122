#include "battle/pets/pet_skill_id.h"

namespace vh {

std::optional<PetSkillLevel> findPetSkill(const BattleHost& host, PetSkillId id, int level) {
    // How many numbers each skill reads, from the first skill on.
    constexpr std::size_t kNumberCounts[] = {2, 4, 2, 4, 5, 1, 2, 1, 1, 1, 1, 2, 2, 2, 2};
    if (id < PetSkillId::Lightning || id > PetSkillId::IceWall) return std::nullopt;

    const int number = static_cast<int>(id);
    auto skill = host.getPetSkill(number, level);
    if (!skill || skill->effect.size() < kNumberCounts[number - 1]) return std::nullopt;
    return skill;
}

}  // namespace vh
