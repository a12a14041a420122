/*
 * Fills the free part of a battle grid with troops from stock, by random draws within the limits
 * of space and lead power. The constructor books the standing rows, addTroops sorts the stock by
 * preferred column, and arrange lets a copy fill itself, first column by column, then cell by
 * cell. Both passes go through tryPlace, which spends the stock and adds the rows, while occupy
 * keeps free cells and remaining lead power in step.
 */
#include "game/battle_ui/prepare/ai_layout.h"

#include <algorithm>

#include "config/battle_configs.h"
#include "config/class_type.h"
#include "game/fight/model/placement.h"
#include "util/math_utils.h"

namespace vh {

namespace {

// The entries of a formation's row.
constexpr int kClass = 0;
constexpr int kColumn = 2;
constexpr int kRow = 3;

/// Up to here a column goes to the nearest class; beyond, to the one with the longest range.
constexpr int kLastFrontColumn = 2;

const ClassConfig& configOf(const ClassType* type) {
    return *BattleConfigs::sharedConfigs().getClassConfig(type, 1);
}

bool isOnGrid(int column, int row) {
    return column >= 0 && column < BattleGrid::kGridColums && row >= 0 &&
           row < BattleGrid::kGridRows;
}

}  // namespace

AiLayout::AiLayout(Rows baseRows, const std::vector<int>& validColumns, int leadPower)
    : rows_(std::move(baseRows)), leadPowerLeft_(leadPower) {
    // Opening comes before occupying: the other way round, fill would free the cells under the
    // base rows again. The base rows are charged too, so leadPower is the whole budget, not what
    // is left of it.
    for (int column : validColumns) free_.at(column).fill(true);

    for (const std::vector<int>& row : rows_) {
        occupy(ClassType::Get(row[kClass]), row[kColumn], row[kRow]);
    }
}

// Compares the anchor cell only: a base unit two columns wide is found by its outer column, not by
// the inner one.
bool AiLayout::isBaseCell(int column, int row) const {
    return std::ranges::any_of(rows_, [&](const std::vector<int>& base) {
        return base[kColumn] == column && base[kRow] == row;
    });
}

void AiLayout::addTroops(const ClassType* type, int count) {
    Group& group = groups_[drawPreferredColumn(type)];

    const auto stock = std::ranges::find(group, type, &Stock::type);
    if (stock == group.end()) return group.push_back({type, count});

    stock->count += count;
}

int AiLayout::drawPreferredColumn(const ClassType* type) {
    const ClassConfig& config = configOf(type);
    const int column = static_cast<int>(config.rangeX);

    // The shamans that have no range help whoever stands before them.
    if (ClassType::isMaskTypeArray(type) && column <= 1) return 2 + randomInt(2);
    // A range of 0 maps to the width less one: width 1 prefers column 0, width 2 column 1.
    return column == 0 ? config.width - 1 : column;
}

AiLayout::Rows AiLayout::arrange() const {
    AiLayout draft = *this;

    for (int column = 0; column < BattleGrid::kGridColums; ++column) draft.fillColumn(column);
    draft.fillGaps();
    return draft.rows_;
}

void AiLayout::fillColumn(int column) {
    Group* group = chooseGroup(column);
    if (!group) return;

    Stock& stock = (*group)[randomInt(static_cast<int>(group->size()))];
    // Rows name the outermost column, so a class of width 2 that fills column 1 is anchored at 2
    // and covers both.
    const int outerColumn = column + configOf(stock.type).width - 1;
    for (int row = 0; row < BattleGrid::kGridRows; ++row) tryPlace(stock, outerColumn, row);
}

// An exact match wins at once. Otherwise, with stock at 0 and 2, column 1 is a coin toss. From
// column 3 on, each later group replaces the one before, so the highest preferred column remains:
// of 1 and 4, column 5 takes 4.
AiLayout::Group* AiLayout::chooseGroup(int column) {
    Group* chosen = nullptr;
    int nearest = 0;

    for (auto& [preferred, group] : groups_) {
        if (std::ranges::none_of(group, [](const Stock& s) { return s.count > 0; })) continue;
        if (preferred == column) return &group;

        const int distance = std::abs(preferred - column);
        if (!chosen || column > kLastFrontColumn || distance < nearest ||
            (distance == nearest && MathUtils::randomBoolean(0.5f))) {
            chosen = &group;
            nearest = distance;
        }
    }
    return chosen;
}

void AiLayout::fillGaps() {
    std::vector<Stock*> candidates;
    for (auto& [preferred, group] : groups_) {
        for (Stock& stock : group) candidates.push_back(&stock);
    }
    // Reversed, so that the classes preferring the furthest columns are offered each gap first.
    std::ranges::reverse(candidates);

    for (int column = 0; column < BattleGrid::kGridColums; ++column) {
        for (int row = 0; row < BattleGrid::kGridRows; ++row) {
            for (Stock* stock : candidates) {
                if (tryPlace(*stock, column, row)) break;
            }

            // A cell that took nobody is given up, even for a wide class further out.
            free_[column][row] = false;
        }
    }
}

// Tests everything before it changes anything, so a refusal leaves stock, cells and rows as they
// were.
bool AiLayout::tryPlace(Stock& stock, int outerColumn, int row) {
    if (stock.count < 1 || stock.type->isHero()) return false;
    if (getLeadPowerCost(stock.type) > leadPowerLeft_) return false;

    const ClassConfig& config = configOf(stock.type);
    for (int x = 0; x < config.width; ++x) {
        for (int y = 0; y < config.height; ++y) {
            if (!isFree(outerColumn - x, row + y)) return false;
        }
    }

    --stock.count;
    occupy(stock.type, outerColumn, row);
    rows_.push_back({stock.type->id(), UnitSource::kOwn, outerColumn, row});
    return true;
}

bool AiLayout::isFree(int column, int row) const {
    return isOnGrid(column, row) && free_[column][row];
}

void AiLayout::occupy(const ClassType* type, int outerColumn, int row) {
    leadPowerLeft_ -= getLeadPowerCost(type);

    const ClassConfig& config = configOf(type);
    for (int x = outerColumn - config.width + 1; x <= outerColumn; ++x) {
        for (int y = row; y < row + config.height; ++y) {
            if (isOnGrid(x, y)) free_[x][y] = false;
        }
    }
}

}  // namespace vh
