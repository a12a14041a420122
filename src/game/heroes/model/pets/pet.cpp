/*
 * Turns one configuration entry into a kind of pet and answers questions about its levels, grades
 * and skills. Levels lead to grades through `gradeBounds_`, and a skill's group, counted from 0,
 * leads back through the same table to the level that opens it. Texts and icon follow from `type`,
 * so they are set up after the fields are read.
 */
#include "game/heroes/model/pets/pet.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "game/guide/model/missions/map_task_manager.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/items/item_icons.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {

void Pet::setWithJsondata(const Json::Value& entry) {
    type = JsonUtil::getInt(entry, "type");
    color = JsonUtil::getInt(entry, "color");
    costZeus = JsonUtil::getInt(entry, "cost_zeus");
    unlockStars_ = JsonUtil::getInt(entry, "unlock_stars");
    levelExp_ = JsonUtil::AsVector<int>(JsonUtil::member(entry, "level_exp"));
    gradeBounds_ = JsonUtil::AsVector<int>(JsonUtil::member(entry, "grade_level"));
    skillGroups = JsonUtil::getIntegerArrayArray(JsonUtil::member(entry, "skills"));

    initTxtresource();
    initIconImage();
}

void Pet::initTxtresource() {
    name = tr(HString::format("pet_%d_name", type));
    desc = tr(HString::format("pet_%d_desc", type));
}

void Pet::initIconImage() {
    icon = ItemIcons::frame(getIconFileName(), image_ui_atlas0);
}

std::string Pet::getIconFileName() const {
    // Goes through `lookOf`, so type 4 gets "pet_icon_6.png".
    return HString::format("pet_icon_%d.png", lookOf(type));
}

int Pet::getExpForLevel(int level) const {
    return entryForLevel(levelExp_, level);
}

int Pet::getGradeForLevel(int level) const {
    const auto reached =
        std::ranges::count_if(gradeBounds_, [=](int from) { return from <= level; });
    // With bounds 5 and 10, level 4 is grade 1, level 5 is grade 2 and level 10 is grade 3.
    return 1 + static_cast<int>(reached);
}

int Pet::getSkillIndex(int skillId) const {
    for (int group = 0; group < std::ssize(skillGroups); ++group) {
        if (std::ranges::count(skillGroups[group], skillId) > 0) return group;
    }
    return -1;
}

int Pet::getUnlockSkillLv(int skillId) const {
    const int group = getSkillIndex(skillId);
    // Group 0 is open from level 1, and a skill in no group (-1) also gives 1. Group 2 takes the
    // second bound, the level at which grade 3 begins.
    return group <= 0 ? 1 : entryForLevel(gradeBounds_, group);
}

std::vector<const PetSkill*> Pet::getAllPetSkill() const {
    std::vector<const PetSkill*> skills;
    for (const std::vector<int>& group : skillGroups) {
        for (const int id : group) {
            const PetSkill* skill = PetsManager::getInstance()->getBasePetSkillWithID(id);
            // Ids that the manager does not know are left out, so the list can be shorter than the
            // groups.
            if (skill) skills.push_back(skill);
        }
    }
    return skills;
}

bool Pet::isUnlocked() const {
    return MapTaskManager::getInstance()->getCurrentStars() >= unlockStars_ ||
           PetsManager::getInstance()->isPetOwned(type);
}

}  // namespace vh
