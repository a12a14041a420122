/*
 * Checks a stored formation against what the player can field now, and keeps the army model's
 * counts in step with the battle. `musterFormation` filters the rows by column, lead power, cell
 * and stock, and books the troops it hands out as in battle. `bookLosses` later books the
 * survivors and the dead of the same four sources. `Stocks` holds the working copy of the counts
 * for one muster, so the army model itself changes only through `book`.
 */
#include "game/fight/model/placement.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

#include "battle/units/unit_army.h"
#include "config/unit_records.h"
#include "core/net/http_manager.h"
#include "core/scene/scene_manager.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/items/tables/item_configs.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"

namespace vh {
namespace {

/// The count of a stock that never runs out on a grid.
constexpr int kPlenty = 50;
/// Up to this level, duels are fought with troops that the player need not have.
constexpr int kLastFreeDuelLevel = 15;

// Positions within a row. `kShortestRow` is no field but the least length, 4, that makes the other
// positions valid.
enum RowField { kClass, kSource, kColumn, kRow, kShortestRow };

/// One entry for each of the sources `kOwn` to `kBought`.
using CountsBySource = std::array<UnitCounts, 4>;

// Each stock gets its own pair of counts: those still in battle and those that died. Mustering
// passes no dead.
void book(const CountsBySource& inBattle, const CountsBySource& dead) {
    ArmyData& army = *player().getArmyData();
    army.summaryFightLostUnits(inBattle[UnitSource::kOwn], dead[UnitSource::kOwn]);
    army.summaryFightLostUnitsDonated(inBattle[UnitSource::kDonated], dead[UnitSource::kDonated]);
    army.summaryFightLostUnitsGift(inBattle[UnitSource::kGift], dead[UnitSource::kGift]);
    army.summaryFightLostUnitsBuyed(inBattle[UnitSource::kBought], dead[UnitSource::kBought]);
}

// A class without an unlock entry counts as reached at level 0.
bool hasReached(const ClassType* troop) {
    const UnitOpenConfig* config = ItemConfigs::sharedConfigs().getUnitOpenConfig(troop);
    return player().getLevel() >= (config ? config->getUnlockLevel() : 0);
}

std::vector<int> getBeginnerColumns() {
    const std::pair<const ClassType*, std::array<int, 2>> opened[] = {
        {ClassType::orge_none, {0, 1}},
        {ClassType::pikeman_none, {1, 2}},
        {ClassType::shooter_none, {3, 4}},
    };

    // The set merges overlapping pairs and sorts them: with the first two classes unlocked, {0, 1}
    // and {1, 2} become 0, 1, 2. `musterFormation` searches the result by halves and needs that
    // order.
    std::set<int> columns;
    for (const auto& [troop, pair] : opened) {
        if (hasReached(troop)) columns.insert(pair.begin(), pair.end());
    }
    return {columns.begin(), columns.end()};
}

/// The troops on which one fight may draw.
class Stocks {
public:
    Stocks(ControllerType controller, bool editingInCamp) {
        const ArmyData& army = *player().getArmyData();
        // The order must be that of `UnitSource`, whose values index the array.
        left_ = {army.getAvailableCampUnits(), army.getDonatedCampUnits(), army.getGiftUnits(),
                 army.getBuyedUnits()};

        if (controller == ControllerType::SetLayout) {
            // Naming one element leaves the other three empty, so a layout draws on the player's
            // own troops alone.
            left_ = {editingInCamp ? getProtectUnits() : army.getAvailableCampUnits()};
        } else if (controller == ControllerType::SimuLayout) {
            // Raises only the classes already in the stock; others are not added.
            for (auto& [type, count] : left_[UnitSource::kOwn]) count = kPlenty;
        } else if (controller == ControllerType::Pvp) {
            // Duels leave the own and the bought troops.
            left_[UnitSource::kDonated].clear();
            left_[UnitSource::kGift].clear();
            ownAreFree_ = player().getLevel() <= kLastFreeDuelLevel;
        } else if (controller == ControllerType::Map &&
                   MapHelper::fightingID == MapHelper::kMilitaryCompeTag) {
            left_[UnitSource::kGift].clear();
        }
    }

    /// The source that has given one troop, or none.
    std::optional<int> take(const ClassType* type, int wanted) {
        // Falls back from source to source until one can serve. A class that a stock lacks gets an
        // entry of 0 there and is passed over.
        for (const int source : getOrder(wanted)) {
            int& count = left_[source][type];
            // Free own troops are served even at 0, and their count then runs below zero, which
            // does no more than mark them as used up.
            if (count <= 0 && !(source == UnitSource::kOwn && ownAreFree_)) continue;

            --count;
            // This tally, not what is left, is what gets booked in the end.
            ++taken_[source][type];
            return source;
        }
        return std::nullopt;
    }

    const CountsBySource& getTaken() const { return taken_; }

private:
    // The order in which sources are tried. A row that wants a gift troop falls back on bought,
    // own and then donated ones; a row that wants a bought one goes through the same order, gifts
    // first. Any other value starts with the player's own.
    static std::array<int, 4> getOrder(int wanted) {
        constexpr int own = UnitSource::kOwn;
        constexpr int donated = UnitSource::kDonated;
        constexpr int gift = UnitSource::kGift;
        constexpr int bought = UnitSource::kBought;

        if (wanted == donated) return {donated, own, gift, bought};
        if (wanted == gift || wanted == bought) return {gift, bought, own, donated};
        return {own, gift, bought, donated};
    }

    CountsBySource left_;
    CountsBySource taken_;
    bool ownAreFree_ = false;
};

/// Null for a row that names no fighter of the grid.
const ClassType* getFighterClass(const std::vector<int>& row) {
    // The length is checked before the class is read, so an empty row is harmless.
    const ClassType* type = row.size() >= kShortestRow ? ClassType::Get(row[kClass]) : nullptr;
    return type && !type->isPet() && !type->isWall() ? type : nullptr;
}

}  // namespace

std::vector<int> getOpenColumns(ControllerType controller, const ClassType* type) {
    std::vector<int> all = {0, 1, 2, 3, 4, 5, 6};

    const bool isScripted =
        controller == ControllerType::Task || controller == ControllerType::Guide;
    // Heroes, scripted fights and standalone mode are not bound by unlocked classes and get all
    // seven columns.
    if (!type || type->isHero() || isScripted || player().standaloneMode) return all;

    if (!player().getHeroType()) {
        // A logout releases the player's data while the old scene still runs out its transition:
        // only a hero missing from a live login is an error.
        if (!SceneManager::sharedManager()->isLoggedOut()) {
            HttpManager::sharedHttpManager()->showErrorMsg("");
        }
        return all;
    }

    // A single one of these classes within the player's level opens the whole grid.
    const std::array advanced = {ClassType::mask_none, ClassType::kirin_none,
                                 ClassType::goblin_none, ClassType::knight_none};
    return std::ranges::any_of(advanced, hasReached) ? all : getBeginnerColumns();
}

UnitCounts getProtectUnits() {
    UnitCounts units;
    // Adds the class if it is unlocked and says whether it was, so the tests below also fill the
    // result.
    const auto offer = [&units](int classId) {
        const ClassType* type = ClassType::Get(classId);
        const bool isUnlocked = type && UnitLevelManager::getInstance()->isUnitUnlocked(classId);
        if (isUnlocked) units[type] = kPlenty;
        return isUnlocked;
    };

    // A line has two branches of two classes each, and one class apart.
    const ArmyData& army = *player().getArmyData();
    for (const int current : army.getUnitLines()) {
        // Drops the last digit: 23 gives 20. The branches are then 24 or 21 and 25 or 22, and the
        // class apart is 23.
        const int base = current / 10 * 10;
        // The second class of a branch is offered only if the first is locked, because `||` stops
        // at the first success.
        const bool firstBranch = offer(base + 4) || offer(base + 1);
        const bool secondBranch = offer(base + 5) || offer(base + 2);
        // `offer(base + 3)` stands first so that it runs in any case. The base class is offered
        // only if none of the others is unlocked.
        if (!offer(base + 3) && !firstBranch && !secondBranch) offer(base);
    }

    // Classes in the saved layout that were not offered are added with 0; `try_emplace` leaves the
    // plentiful ones as they are.
    for (const auto& [type, count] : army.getSetlayoutUnits()) units.try_emplace(type, 0);
    return units;
}

int getLeadPowerCost(const ClassType* type) {
    const UnitRecruitConfig* recruit = ItemConfigs::sharedConfigs().getRecruitConfig(type);
    // A class without a recruit entry takes no lead power.
    return recruit ? recruit->getPopu() : 0;
}

ArmyInfo::Rows musterFormation(const ArmyInfo::Rows& rows, ControllerType controller,
                               bool editingInCamp) {
    Stocks stocks(controller, editingInCamp);
    int leadPower = player().getLeadPower();
    std::map<std::pair<int, int>, std::vector<int>> byCell;

    for (std::vector<int> row : rows) {
        const ClassType* type = getFighterClass(row);
        if (!type) continue;
        // The binary search depends on `getOpenColumns` returning ascending columns.
        if (!std::ranges::binary_search(getOpenColumns(controller, type), row[kColumn])) continue;

        // A row takes its lead power even if no troop is found for it.
        const int cost = type->isHero() ? 0 : getLeadPowerCost(type);
        // Skips this row only, so a later, cheaper one may still fit: with 10 left, a cost of 12
        // is passed over and a following 8 is taken.
        if (cost > leadPower) continue;
        leadPower -= cost;

        const std::pair cell = {row[kColumn], row[kRow]};
        // The first row on a cell wins. Testing this before the stocks keeps a duplicate from
        // using up a troop, though its lead power is already spent.
        if (byCell.contains(cell)) continue;

        if (!type->isHero()) {
            const std::optional<int> source = stocks.take(type, row[kSource]);
            if (!source) continue;
            // The row now names the source that really served it, which may differ from the one it
            // asked for.
            row[kSource] = *source;
        }
        byCell[cell] = std::move(row);
    }

    book(stocks.getTaken(), {});

    ArmyInfo::Rows kept;
    // The map sorts by its key, so the rows come out by column and then by row.
    for (auto& [cell, row] : byCell) kept.push_back(std::move(row));
    return kept;
}

void bookLosses(const UnitArmy& army) {
    const auto countTroops = [](const UnitList& units) {
        CountsBySource counts;
        for (const Unit* unit : units) {
            const int source = unit->getInfo().levelOrType;
            // Also guards the array index below. Troops with any other source belong to no stock
            // and are not booked.
            const bool isFromStock = source >= UnitSource::kOwn && source <= UnitSource::kBought;
            if (unit->isUnit() && !unit->isShadowUnit() && isFromStock) {
                ++counts[source][unit->getClassType()];
            }
        }
        return counts;
    };

    // The survivors replace the counts booked at mustering, and the dead are passed along to be
    // taken out.
    book(countTroops(army.getAliveUnits()), countTroops(army.getDeadUnits()));
}

}  // namespace vh
