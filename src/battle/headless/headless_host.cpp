/*
 * Answers a fight's questions about the outside world from the records it is given and from the
 * tables in `HeadlessWorld`.
 */
#include "battle/headless/headless_host.h"

#include "battle/records/hero_info.h"

namespace vh {

int HeadlessHost::getFightingLevel(const UnitInfo& row, bool /*isLeft*/) const {
    return row.level;
}

int HeadlessHost::getSpSkillId(const UnitInfo& row) const {
    return row.spSkillId;
}

// An unknown gem yields default values and is no error.
GemValues HeadlessHost::getGemValues(int gemId) const {
    const auto found = world_.gems.find(gemId);
    return found == world_.gems.end() ? GemValues() : found->second;
}

std::shared_ptr<HeroInfo> HeadlessHost::createPlacedHero(const ClassType& type, bool isLeft) {
    auto info = HeroInfo::create(&type, 0, 0);
    // The right side's placed heroes get 1, whatever the player's level.
    info->setLevelorType(isLeft ? world_.playerLevel : 1);
    return info;
}

std::optional<PetSkillLevel> HeadlessHost::getPetSkill(int skillId, int level) const {
    const auto found = world_.petSkills.find(skillId);
    if (found == world_.petSkills.end()) return std::nullopt;
    // Levels count from 1 and the list from 0: of three entries, level 3 reads index 2, while
    // levels 0 and 4 give nothing.
    if (level < 1 || level > std::ssize(found->second)) return std::nullopt;

    return found->second[static_cast<std::size_t>(level - 1)];
}

}  // namespace vh
