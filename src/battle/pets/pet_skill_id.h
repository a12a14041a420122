#pragma once

#include <optional>

#include "battle/seam/battle_host.h"

namespace vh {

/// The skills of pets: five that they cast, five that they have, five that they give to the wall.
enum class PetSkillId {
    None = -1,
    Lightning = 1,
    PoisonCloud,
    RockBarrage,
    Mend,
    Rally,
    Haste,
    Ferocity,
    SpellWard,
    Reborn,
    Nourish,
    IronWall,
    LivingWall,
    FireWall,
    StoneWall,
    IceWall,
};

constexpr bool isActiveSkill(PetSkillId id) {
    return id >= PetSkillId::Lightning && id <= PetSkillId::Rally;
}

constexpr bool isPassiveSkill(PetSkillId id) {
    return id >= PetSkillId::Haste && id <= PetSkillId::Nourish;
}

constexpr bool isWallSkill(PetSkillId id) {
    return id >= PetSkillId::IronWall && id <= PetSkillId::IceWall;
}

/// The skill's level, or none when the table lacks it or any of the numbers that the skill reads.
std::optional<PetSkillLevel> findPetSkill(const BattleHost& host, PetSkillId id, int level);

}  // namespace vh
