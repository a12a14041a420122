#pragma once

#include <json/forwards.h>

#include <string>
#include <vector>

namespace vh {

class ImageData;
class PetSkill;

/// A configured kind of pet. Each grade that it reaches opens one more group of skills.
class Pet {
public:
    /// The type whose pictures and skeletons a type wears.
    static int lookOf(int type) { return type == 4 ? 6 : type; }

    void setWithJsondata(const Json::Value& entry);

    /// The experience that it takes to leave a level.
    int getExpForLevel(int level) const;
    int getGradeForLevel(int level) const;

    /// The group that holds a skill, or -1.
    int getSkillIndex(int skillId) const;
    int getUnlockSkillLv(int skillId) const;
    std::vector<const PetSkill*> getAllPetSkill() const;

    int getUnlockStars() const { return unlockStars_; }
    /// Whether the player has won the stars for it, or has it already.
    bool isUnlocked() const;

    std::string getIconFileName() const;

    int type = 0;
    int color = 0;
    int costZeus = 0;
    std::vector<std::vector<int>> skillGroups;
    std::string name;
    std::string desc;
    const ImageData* icon = nullptr;

private:
    void initTxtresource();
    void initIconImage();

    int unlockStars_ = 0;
    std::vector<int> levelExp_;
    std::vector<int> gradeBounds_;  // The levels at which grade 2, 3... begin.
};

}  // namespace vh
