#pragma once

#include <memory>
#include <string>
#include <vector>

#include "util/json_serializable.h"

namespace vh {

class ArmyInfo;
class ClassType;

/// One side's formation as a fight receives it: troops, hero, wall and pet.
class BattleLayout : public JsonSerializable {
public:
    static constexpr int kNoFormation = -1;

    /// From an entry of the formation file. One without "data" has no army.
    static std::shared_ptr<BattleLayout> initFormEditJson(int id, const Json::Value& config);
    /// From the "enemy" of a PvP reply.
    static std::shared_ptr<BattleLayout> getBattleLayoutFromPVPJson(const Json::Value& enemy);
    /// From a map entity, a mine's owner or a player in a league war. The configured formation
    /// stands in when the data has none.
    static std::shared_ptr<BattleLayout> getBattleLayoutFromMapJsonPlayerData(
        const Json::Value& data, int formationId = kNoFormation);

    /// Null for a level that is no boss's.
    static const ClassType* getBossTypeFromFormationLevel(int level);
    static bool isBossFormation(int level) { return getBossTypeFromFormationLevel(level); }
    bool isBossFormation() const { return isBossFormation(formationLevel_); }

    /// The rows alone, as {"army": [...]}.
    void fromJson(const Json::Value& value) override;
    Json::Value ToJson() const;

    const std::shared_ptr<ArmyInfo>& getArmyInfo() const { return armyInfo_; }
    void setArmyInfo(std::shared_ptr<ArmyInfo> army) { armyInfo_ = std::move(army); }
    int getFormationLeve() const { return formationLevel_; }
    void setFormationLevel(int level) { formationLevel_ = level; }

    int formationId = 0;
    std::string name;
    std::string desc;
    int heroLevel = 1;

    /// Class id to count; a hero's entry is its level.
    Json::Value unitCounts;
    std::string unitCountText;

    /// The troops of a configured formation, in order, and the last of them.
    std::vector<int> unitClasses;
    int lastUnitClass = 0;

private:
    std::shared_ptr<ArmyInfo> armyInfo_;
    int formationLevel_ = 0;
};

/// What the blackboard holds under `MyProtocal::kFightLayout`.
using BattleLayouts = std::vector<std::shared_ptr<BattleLayout>>;

}  // namespace vh
