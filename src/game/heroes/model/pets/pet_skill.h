#pragma once

#include <json/forwards.h>

#include <string>
#include <vector>

#include "game/items/can_changed_value.h"

namespace vh {

class ImageData;

/// A configured skill that pets can learn. Levels start at 1.
class PetSkill {
public:
    static constexpr int kCount = 25;

    // The kind follows from the id. Those above 15 work in the mines.
    static bool isWarActiveSpell(int id) { return id >= 1 && id <= 5; }
    static bool isWarPassiveSpell(int id) { return id >= 6 && id <= 10; }
    static bool isWarWallSpell(int id) { return id >= 11 && id <= 15; }

    explicit PetSkill(int skillId);
    void setWithJsondata(const Json::Value& entry);

    // The price of leaving a level. The tables' last entries hold for all higher levels.
    int getMoneyForLv(int level) const;
    int getSoulForLv(int level) const;

    std::string getDesc(int level) const;
    /// Empty for a level that the skill does not have.
    std::vector<CanChangedValue> getCanChangedValue(int level) const;
    const std::string& getIconFileName() const { return iconFile_; }

    int id;
    std::string name;
    std::string desc;  ///< The designers' note, which no screen shows.
    const ImageData* icon = nullptr;
    int unlockCoin = 0;
    int unlockSoul = 0;
    float cd = 0;
    /// One row of values for each level, all of one length.
    std::vector<std::vector<float>> effects;

private:
    void readEffects(const Json::Value& rows);
    void initTxtresource();
    void initIconImage();

    std::vector<int> coinByLevel_;
    std::vector<int> soulByLevel_;
    std::vector<bool> decimalColumns_;
    std::string descPattern_;
    std::string iconFile_;
};

/// The entry of a level in a table that starts at level 1 and whose ends hold beyond it.
int entryForLevel(const std::vector<int>& table, int level);

}  // namespace vh
