/*
 * Stores a pet as type, level and a tail of skill pairs. The constructor sets the class, so
 * `initiate` skips the first integer.
 */
#include "battle/records/war_pet_info.h"

#include "config/class_type.h"

namespace vh {

WarPetInfo::WarPetInfo() {
    setClassType(ClassType::pet_none);
}

std::shared_ptr<WarPetInfo> WarPetInfo::create(const std::vector<int>& row, int version) {
    auto info = std::make_shared<WarPetInfo>();
    info->initiate(row, version);
    return info;
}

std::vector<int> WarPetInfo::getData() const {
    std::vector<int> row = {ClassType::pet_none->id(), petType, petLevel};
    for (const auto& [skillId, skillLevel] : spells) row.insert(row.end(), {skillId, skillLevel});
    return row;
}

int WarPetInfo::initiate(const std::vector<int>& row, int /*version*/) {
    constexpr std::size_t kFirstSkill = 3;

    if (row.size() > 1) petType = row[1];
    if (row.size() > 2) petLevel = row[2];

    spells.clear();
    // The size test comes first because the unsigned subtraction would wrap on a short row. A tail
    // with half a pair is dropped whole: 7 integers give 2 skills, 6 give none and return 3.
    if (row.size() <= kFirstSkill || (row.size() - kFirstSkill) % 2 != 0) return kFirstSkill;

    for (std::size_t index = kFirstSkill; index < row.size(); index += 2) {
        spells.emplace_back(row[index], row[index + 1]);
    }
    return static_cast<int>(row.size());
}

}  // namespace vh
