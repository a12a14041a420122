#pragma once

#include <memory>
#include <vector>

namespace vh {

class BattleManager;
class ClassType;
class ShadowUnit;
class Unit;
class UnitInfo;

/// Makes the fighters of one fight. The side's army owns what is returned, and the fighter steps
/// onto the field with its `init`. Null comes back for a class without statistics.
class UnitCreator {
public:
    explicit UnitCreator(BattleManager& battle) : battle_(battle) {}

    Unit* createUnit(const std::shared_ptr<UnitInfo>& info, bool isLeft) const;
    /// For what the player drops on the grid. The host equips a hero.
    Unit* createUnit(int column, int row, const ClassType* type, bool isLeft,
                     int levelOrType) const;
    ShadowUnit* createShadowUnit(int column, int row, const ClassType* type, bool isLeft) const;
    Unit* createWarPet(const std::vector<int>& row, bool isLeft) const;
    Unit* createWall(int hp, bool isLeft) const;

private:
    template <class T, class Info>
    T* make(std::shared_ptr<Info> info, bool isLeft) const;

    BattleManager& battle_;
};

}  // namespace vh
