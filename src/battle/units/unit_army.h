#pragma once

#include <memory>
#include <vector>

#include "battle/units/unit.h"
#include "battle/units/unit_rows.h"
#include "config/class_type.h"

namespace vh {

class ArmyInfo;
class WarPet;

/// One side of a fight. It owns every fighter that was ever made for it.
class UnitArmy {
public:
    UnitArmy(BattleManager& battle, bool isLeft) : battle_(battle), isLeft_(isLeft) {}

    /// Builds a fighter for each record that can stand on the field.
    void initWithArmyInfo(const ArmyInfo& info, bool withWall);
    /// Replaces all but the wall by fighters built from the other army's records.
    void copyFromArmy(const UnitArmy& other);

    /// Takes ownership. The fighter is not on the field before `addUnit`.
    Unit& adopt(std::unique_ptr<Unit> unit);
    /// False when the fighter's row is full or does not exist; it then takes no part.
    bool addUnit(Unit& unit);
    void removeUnit(Unit& unit);
    /// Removes all but the wall.
    void clearArmy();
    /// Also takes the wall out of the rows, though it stays the army's wall and keeps its view.
    void removeAllUnitFromBattle();

    void startFight();
    void update(float dt);
    /// Takes the fighter out of `getAliveUnits`, so call it over a copy of that list.
    void addDead(Unit& unit);
    void win();
    void lose();
    bool isWin() const { return armyState_ == ArmyState::Won; }
    bool isLose() const { return armyState_ == ArmyState::Lost; }

    bool isLeft() const { return isLeft_; }
    UnitArmy& getEnemyArmy() const;
    /// The last hero that joined, living or dead.
    Hero* getHero() const { return hero_; }
    Unit* getWall() const { return wall_; }
    WarPet* getWarPet() const { return warPet_; }

    /// Everything on the field, the dead included.
    const UnitRows& getRows() const { return rows_; }
    /// A fighter of this army changed its x.
    void onMoved(const Unit& unit) { rows_.onMoved(unit); }
    /// The same without wall and pet.
    UnitList getAllUnits() const;
    /// Those of them that started the fight and still live.
    const UnitList& getAliveUnits() const { return aliveUnits_; }
    UnitList getAliveShadowUnits() const;
    /// Heroes and troops, in the order of their deaths.
    const UnitList& getDeadUnits() const { return deadUnits_; }

    /// The records of everything on the field, shared with the fighters.
    std::shared_ptr<ArmyInfo> getArmyInfo() const;
    /// How many there are of each class, without wall and pet.
    EnumMap<ClassType, int> getLayout() const;

    void DebugPrint() const;

private:
    enum class ArmyState { Fighting, Won, Lost, Preparing };

    Unit* build(const std::shared_ptr<UnitInfo>& info);
    void setUnitFrontBack(Unit& unit);
    bool isBeaten() const;
    void endWith(ArmyState outcome);

    BattleManager& battle_;
    const bool isLeft_;
    ArmyState armyState_ = ArmyState::Preparing;

    std::vector<std::unique_ptr<Unit>> ownedUnits_;
    UnitRows rows_;
    UnitList aliveUnits_;
    UnitList deadUnits_;
    Hero* hero_ = nullptr;
    Unit* wall_ = nullptr;
    WarPet* warPet_ = nullptr;

    /// The row that is being updated, as it was when its turn began.
    UnitList updatingRow_;
};

}  // namespace vh
