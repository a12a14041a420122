// The choices of target of `UnitHelper`.

#include <algorithm>
#include <array>
#include <map>
#include <span>

#include "battle/battle_random.h"
#include "battle/units/unit_helper.h"
#include "battle/units/unit_rows.h"

namespace vh {
namespace {

constexpr int kTopRow = BattleGrid::kGridRows - 1;

/// Keeps the nearest of the fighters that it is offered.
class TargetFinder {
public:
    TargetFinder(const Unit& unit, float rangeX)
        : unit_(unit), rangeX_(rangeX), bestDistance_(rangeX + unit.getRangeY()) {}

    void offer(Unit& target) {
        // Any overlap of rows counts the same, and only just beats the next row.
        constexpr float kInLine = -0.001f;

        const float dx = UnitHelper::GetDistanceX(unit_, target);
        const float gapY = UnitHelper::GetDistanceY(unit_, target);
        const float dy = gapY < 0 ? kInLine : gapY;

        if (dx <= rangeX_ && dy <= unit_.getRangeY() && dx + dy <= bestDistance_) {
            nearest_ = &target;
            bestDistance_ = dx + dy;
        } else if (nearest_ && nearest_->isWall() && !target.isWall()) {
            nearest_ = &target;
        }
    }

    Unit* getNearest() const { return nearest_; }

private:
    const Unit& unit_;
    float rangeX_;
    float bestDistance_;
    Unit* nearest_ = nullptr;
};

/// False only where `UnitHelper::isTargetInAttackRange` is false too: the same gap, before it is
/// snapped, is too far either way. It reads nothing of a target but its box, and works out the
/// attacker's side once, so that a search passes most of an army by cheaply.
class ReachFilter {
public:
    ReachFilter(const Unit& attacker, float rangeX)
        : isLeft_(attacker.isLeft()),
          front_(isLeft_ ? attacker.getBox().right : attacker.getBox().left),
          halfWidth_(attacker.getHalfWidth()),
          rangeX_(rangeX) {}

    bool mayReach(const Unit& target) const {
        const float gap = isLeft_ ? target.getBox().left - front_ : front_ - target.getBox().right;
        return gap >= -(halfWidth_ + target.getHalfWidth()) &&
               gap - rangeX_ < UnitHelper::kReachTolerance;
    }

    /// Puts into `out` the fighters of a row whose centres lie where `mayReach` can be true: for a
    /// fighter of the left side from its own centre to its reach and the target's half width
    /// beyond, and the other way round for the right side. Any others are too far. The walk starts
    /// on the side that the attacker faces, so that it usually stops at the first fighter.
    std::size_t collectNear(const UnitRows& rows, int index, std::span<Unit*> out) const {
        // More than rounding can take from the bounds, which are sums of a few cells.
        constexpr float kMargin = 1.0f / 64;

        const float beyond = rangeX_ + UnitHelper::kReachTolerance + rows.widestHalf(index);
        const auto row = rows.rowByX(index);
        std::size_t count = 0;
        if (isLeft_) {
            const float low = front_ - halfWidth_ - kMargin;
            const float high = front_ + beyond + kMargin;
            for (auto each = row.begin(); each != row.end() && (*each)->getX() <= high; ++each) {
                if ((*each)->getX() >= low) out[count++] = *each;
            }
        } else {
            const float low = front_ - beyond - kMargin;
            const float high = front_ + halfWidth_ + kMargin;
            for (auto each = row.rbegin(); each != row.rend() && (*each)->getX() >= low; ++each) {
                if ((*each)->getX() <= high) out[count++] = *each;
            }
        }
        return count;
    }

private:
    bool isLeft_;
    float front_;
    float halfWidth_;
    float rangeX_;
};

/// The hindmost fighter within reach in one row.
struct FarCandidate {
    Unit* unit = nullptr;
    int distance = -1;
};

bool isOwnWall(const Unit& attacker, const Unit& unit) {
    return unit.isWall() && unit.isLeft() == attacker.isLeft();
}

bool canShootAt(const Unit& attacker, const Unit& target) {
    return UnitHelper::isTargetInAttackRange(attacker, target) && !isOwnWall(attacker, target);
}

/// The row's nearest fighter, or the friend in its row that shields it.
Unit* findArrowHit(const Unit& attacker, std::span<Unit* const> row) {
    Unit* hit = nullptr;
    float bestDistance = 999;
    for (Unit* unit : row) {
        const float distance = UnitHelper::GetDistanceX(attacker, *unit);
        if (distance >= bestDistance || !canShootAt(attacker, *unit)) continue;

        hit = unit;
        bestDistance = distance;
    }
    if (!hit) return nullptr;

    for (Unit* front : hit->getFrontUnits()) {
        const bool shields =
            front->isLeft() == hit->isLeft() && front->getBox().bottom == hit->getBox().bottom;
        if (shields && UnitHelper::isTargetInAttackRange(attacker, *front)) return front;
    }
    return hit;
}

/// For a row with nobody in reach: the friend from another row that stands before its last fighter.
Unit* findArrowStandIn(const Unit& attacker, std::span<Unit* const> row) {
    if (row.empty() || row.back()->getFrontUnits().empty()) return nullptr;

    Unit* front = row.back()->getFrontUnits().front();
    const bool isFriend = front->isLeft() == row.back()->isLeft();
    return isFriend && UnitHelper::isTargetInAttackRange(attacker, *front) ? front : nullptr;
}

}  // namespace

Unit* UnitHelper::getNearestTarget(const Unit& attacker, const UnitRows& rows, float rangeX) {
    // A target must stand in the rows that the attacker reaches, and near it along the row. The
    // others are passed by, and the rest are offered in the order of all rows, on which ties and
    // walls depend.
    const float bottom = attacker.getReach().bottom;
    const float top = attacker.getReach().top;
    const ReachFilter filter(attacker, rangeX);
    TargetFinder finder(attacker, rangeX);
    std::array<Unit*, UnitRows::kRowCapacity> near;
    const int end = rows.endOfOverlap(top);
    for (int index = 0; index < end; ++index) {
        if (!rows.mayOverlap(index, bottom, top)) continue;

        // Whoever passes is put back into the order of the row before being offered.
        std::size_t count = 0;
        for (Unit* unit : std::span(near.data(), filter.collectNear(rows, index, near))) {
            if (filter.mayReach(*unit) && isTargetInAttackRange(attacker, *unit, rangeX))
                near[count++] = unit;
        }
        if (count == 1) {
            finder.offer(*near[0]);
        } else if (count > 1) {
            const std::span inReach(near.data(), count);
            for (Unit* unit : rows.row(index)) {
                if (std::ranges::find(inReach, unit) != inReach.end()) finder.offer(*unit);
            }
        }
    }
    return finder.getNearest();
}

Unit* UnitHelper::getFarestTarget(const Unit& attacker, const UnitRows& rows) {
    Unit* wall = nullptr;
    std::array<FarCandidate, UnitRows::kRowCount> candidates;

    for (int index = 0; index < UnitRows::kRowCount; ++index) {
        const auto row = rows.row(index);
        for (auto each = row.rbegin(); each != row.rend(); ++each) {
            Unit* unit = *each;
            if (!isInAttackRange(attacker, *unit)) continue;

            if (unit->isWall()) {
                wall = unit;
                continue;
            }
            candidates[static_cast<std::size_t>(index)] = {
                unit, toWhole(std::fabs(unit->getX() - attacker.getX()))};
            break;
        }
    }

    const FarCandidate& farthest =
        *std::ranges::max_element(candidates, {}, &FarCandidate::distance);
    if (!farthest.unit) return wall;

    const UnitInfo& place = attacker.getInfo();
    for (const FarCandidate& candidate : candidates) {
        if (candidate.distance != farthest.distance) continue;

        const int row = candidate.unit->getInfo().bottom;
        if (row >= place.bottom && row <= place.top) return candidate.unit;
    }
    return farthest.unit;
}

Unit* UnitHelper::getRandomTarget(const Unit& attacker, const UnitRows& rows) {
    UnitList candidates;
    for (Unit* unit : rows) {
        const bool isEnemy = unit->isLeft() != attacker.isLeft();
        if (isEnemy && isTargetValid(&attacker, *unit) && !unit->isWall())
            candidates.push_back(unit);
    }
    if (candidates.empty()) return nullptr;

    // The last one is all but never drawn. Recorded fights depend on that.
    const int last = static_cast<int>(candidates.size()) - 1;
    return candidates[static_cast<std::size_t>(attacker.getBattleRandom().RandomInt(0, last))];
}

UnitList UnitHelper::getRoundTargets(const Unit& unit, const UnitRows& rows, float range) {
    UnitList targets;
    for (Unit* other : rows) {
        if (!other->isWall() && isTargetInRange(unit, *other, range)) targets.push_back(other);
    }
    return targets;
}

UnitList UnitHelper::getNightmareTargets(const Unit& attacker, const UnitRows& rows,
                                         int extraRows) {
    const int low = std::max(attacker.getInfo().bottom, 0);
    const int high = std::min(attacker.getInfo().bottom + extraRows, kTopRow);
    const auto isInBand = [low, high](float y) { return toWhole(y) >= low && toWhole(y) <= high; };

    UnitList targets;
    for (Unit* unit : rows.row(0)) {
        if (unit->isWall() && isTargetInAttackRange(attacker, *unit)) targets.push_back(unit);
    }

    for (Unit* unit : rows) {
        if (unit->isWall() || unit->isLeft() == attacker.isLeft()) continue;
        if (!isTargetInAttackRange(attacker, *unit)) continue;

        const UnitBox& box = unit->getBox();
        if (isInBand(box.bottom) || isInBand(box.top - 1)) targets.push_back(unit);
    }
    return targets;
}

UnitList UnitHelper::getArrowTargets(const Unit& attacker, const UnitRows& rows, int rowCount) {
    const UnitInfo& place = attacker.getInfo();
    int lastRow = std::min(rowCount + place.bottom - 2, kTopRow);

    UnitList targets;
    for (int index = std::max(place.bottom - 1, 0); index <= lastRow; ++index) {
        Unit* hit = findArrowHit(attacker, rows.row(index));
        if (!hit) {
            // The arrow that this row did not take goes one row higher.
            if (lastRow <= place.top) ++lastRow;
            hit = findArrowStandIn(attacker, rows.row(index));
        }
        if (hit && std::ranges::find(targets, hit) == targets.end()) targets.push_back(hit);
    }

    std::ranges::stable_sort(targets, {}, &Unit::getNumber);
    return targets;
}

UnitList UnitHelper::getNearestTargets(const Unit& attacker, const UnitRows& rows, int count,
                                       RowFilter filter) {
    if (filter == RowFilter::None) return {};

    std::map<float, Unit*> byDistance;
    for (Unit* unit : rows) {
        if (!canShootAt(attacker, *unit)) continue;
        if (filter == RowFilter::SameRows && !isYIntersect(attacker, *unit)) continue;

        float distance = GetDistanceX(attacker, *unit);
        if (byDistance.contains(distance))
            distance += attacker.getBattleRandom().Random(0.01f, 0.1f);
        byDistance[distance] = unit;
    }

    UnitList targets;
    for (const auto& [distance, unit] : byDistance) {
        if (std::ssize(targets) < count) targets.push_back(unit);
    }
    return targets;
}

}  // namespace vh
