#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/class_type.h"
#include "config/skin_data.h"

namespace vh {

class BattleLayout;

/// The small tables that belong to no other store: class skins, the looks that equipment can have,
/// and the fixed enemy formations. `ConfigsLoader` fills it at every login.
class ConfigsManager {
public:
    /// Turns one entry of the formation file into a layout, which this floor only passes on.
    using LayoutBuilder = std::function<std::shared_ptr<BattleLayout>(int id, const Json::Value&)>;

    /// As `wanted` of `getLookID`: any look of the group.
    static constexpr int kAnyLook = -1;

    static ConfigsManager& sharedInstance();

    void reset();
    void loadClassSkinData(const Json::Value& list);
    void loadEquipLookIDMap(const Json::Value& document);
    void loadTestLayout(const Json::Value& document, const LayoutBuilder& build);

    const SkinData* getSkinDataByClass(const ClassType* classType) const;

    /// The layout with the lowest id, in spite of the name.
    std::shared_ptr<BattleLayout> getRandomBattleLayout() const;
    /// An unknown id gives the layout with the lowest id.
    std::shared_ptr<BattleLayout> getBattleLayoutByformationId(unsigned id) const;
    /// The first layout of that level, or none.
    std::shared_ptr<BattleLayout> getBattleLayoutByformationLevel(int level) const;
    std::vector<unsigned> getBattleLayoutIDsByformationLevel(int level) const;

    /// The rows with which the player last went into a fight; none after a login.
    using Rows = std::vector<std::vector<int>>;
    const Rows& getLastFormation() const { return lastFormation_; }
    void setLastFormation(Rows rows) { lastFormation_ = std::move(rows); }
    /// Turns one class of that formation into another.
    void transferUnit(int fromClassId, int toClassId);

    /// A look that this type of equipment has: `wanted` if possible, else the first id of the
    /// group's band of ten. 0 for a type without looks.
    int getLookID(int typeId, int group, int wanted) const;

    /// The order in which the formation screen lists units. It is the same for every race.
    static std::vector<const GlobalType*> getUnitArrayByHeroType(const GlobalType* heroKind);

    /// True when the directory was created.
    static bool makeDirectory(const std::string& path);

private:
    struct Formation {
        int level = 0;
        std::shared_ptr<BattleLayout> layout;
    };

    EnumMap<ClassType, SkinData> skins_;
    std::map<unsigned, Formation> formations_;
    std::map<int, std::set<int>> lookIds_;
    Rows lastFormation_;
};

}  // namespace vh
