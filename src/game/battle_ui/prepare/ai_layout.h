#pragma once

#include <array>
#include <map>
#include <vector>

#include "battle/battle_constants.h"
#include "battle/records/army_info.h"

namespace vh {

class ClassType;

/// Arranges the player's troops around those that stand already: first a class to each column, by
/// its range, then whatever still fits. Every `arrange` draws another result from the same start.
class AiLayout {
public:
    using Rows = ArmyInfo::Rows;

    AiLayout(Rows baseRows, const std::vector<int>& validColumns, int leadPower);

    void addTroops(const ClassType* type, int count);
    /// The base rows, followed by the new ones.
    Rows arrange() const;
    bool isBaseCell(int column, int row) const;

private:
    struct Stock {
        const ClassType* type = nullptr;
        int count = 0;
    };
    using Group = std::vector<Stock>;

    static int drawPreferredColumn(const ClassType* type);
    void fillColumn(int column);
    Group* chooseGroup(int column);
    void fillGaps();

    bool tryPlace(Stock& stock, int outerColumn, int row);
    bool isFree(int column, int row) const;
    void occupy(const ClassType* type, int outerColumn, int row);

    Rows rows_;
    std::array<std::array<bool, BattleGrid::kGridRows>, BattleGrid::kGridColums> free_{};
    /// By preferred column.
    std::map<int, Group> groups_;
    int leadPowerLeft_ = 0;
};

}  // namespace vh
