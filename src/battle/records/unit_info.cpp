/*
 * Holds the base record of a fighter: it decodes the row, derives the occupied cells from the
 * class's size, and keeps the health points that a replay needs. `setClassType` has to come first,
 * since it resets `levelOrType` and sets the size that `setLeftBottom` uses. While a fight is
 * recorded, `pushKeyHp` fills `hpPoints`; on replay, `canDamage` reads them as health and
 * `getDamage` as changes.
 */
#include "battle/records/unit_info.h"

#include <algorithm>

#include "config/battle_configs.h"
#include "config/class_type.h"
#include "config/global_type.h"

namespace vh {
namespace {

constexpr int kKeyPointCount = 10;

/// Places come from other players and from files. Far off the grid one is as good as another, and
/// this keeps all arithmetic on them in range.
constexpr int kFarthestPlace = 1000;

}  // namespace

std::shared_ptr<UnitInfo> UnitInfo::create(const ClassType* type, int left, int bottom,
                                           int levelOrType) {
    auto info = std::make_shared<UnitInfo>();
    info->setClassType(type);
    info->setLeftBottom(left, bottom);
    info->setLevelorType(levelOrType);
    return info;
}

std::shared_ptr<UnitInfo> UnitInfo::create(const std::vector<int>& row, int version) {
    auto info = std::make_shared<UnitInfo>();
    info->initiate(row, version);
    return info;
}

std::vector<int> UnitInfo::getData() const {
    return {classType ? classType->id() : 0, levelOrType, left, bottom, level, spSkillId};
}

int UnitInfo::initiate(const std::vector<int>& row, int version) {
    const auto at = [&row](std::size_t index, int absent) {
        return index < row.size() ? row[index] : absent;
    };

    setClassType(ClassType::Get(at(0, 0)));
    setLevelorType(at(1, levelOrType));
    setLeftBottom(at(2, left), at(3, bottom));
    // Rows before version 5 have no level and gem here, so a hero's further fields start at index
    // 4 instead of 6.
    if (version < kReplayVersion) return 4;

    level = at(4, level);
    spSkillId = at(5, spSkillId);
    return 6;
}

void UnitInfo::setClassType(const ClassType* type) {
    classType = type;
    unitType = type ? type->toUnitType() : nullptr;
    levelOrType = 0;

    const bool hasConfig = type && !type->isPet();
    classConfig = hasConfig ? BattleConfigs::sharedConfigs().getClassConfig(type, 1) : nullptr;
    // Without a configuration the size stays as it was.
    if (!classConfig) return;

    width = classConfig->width;
    height = classConfig->height;
}

void UnitInfo::setLeftBottom(int newLeft, int newBottom) {
    left = std::clamp(newLeft, -kFarthestPlace, kFarthestPlace);
    bottom = std::clamp(newBottom, -kFarthestPlace, kFarthestPlace);
    // Both ends are inclusive: bottom 2 with height 2 gives top 3, and left 5 with width 2 gives
    // front 4. They are not updated when the class changes later.
    top = bottom + height - 1;
    front = left - width + 1;
}

bool UnitInfo::isUnit() const {
    return unitType && unitType->category() == GlobalType::Category::unit;
}

bool UnitInfo::isHero() const {
    return unitType && unitType->isHero();
}

bool UnitInfo::isWall() const {
    return classType == ClassType::wall_none;
}

bool UnitInfo::isWarPet() const {
    return classType == ClassType::pet_none;
}

float UnitInfo::getHp() const {
    return classConfig ? classConfig->hp : 0;
}

float UnitInfo::getAttack() const {
    return classConfig ? classConfig->ap : 0;
}

float UnitInfo::getDefence() const {
    return classConfig ? classConfig->dp : 0;
}

void UnitInfo::pushKeyHp(int step, float hp, float maxHp) {
    const int count = static_cast<int>(hpPoints.size());
    if (count >= kKeyPointCount) return;

    // The last place is kept for the death.
    if (count == kKeyPointCount - 1) {
        if (hp <= 0) hpPoints[step] = 0;
        return;
    }

    // The limit falls with the number of points held, not with the health lost. With `maxHp` 1000
    // the first point needs 900 or less, the second 800 or less. A blow from 1000 to 350 stores
    // one point, and the next loss in a later step is stored too. Losses in the same step share
    // one entry, and the last one stored wins.
    const float share = (static_cast<float>(kKeyPointCount - count) - 1) / kKeyPointCount;
    if (hp <= maxHp * share) hpPoints[step] = hp;
}

// With 500 health and a last point of 200 at step 90, a loss of 400 at step 50 is cut to 300. From
// step 90 on the result is 0 for a positive loss.
float UnitInfo::canDamage(int step, float damage, float hp) const {
    const bool hasLaterPoint = !hpPoints.empty() && hpPoints.rbegin()->first > step;
    return std::min(damage, hasLaterPoint ? hp - hpPoints.rbegin()->second : 0);
}

float UnitInfo::getDamage(int step) {
    // Looks only at the first entry after the cursor, which moves on a match alone. The caller
    // therefore has to ask in rising order and for each step that has an entry; a missed one holds
    // back all that follow.
    const auto next = hpPoints.upper_bound(damageCursor_);
    if (next == hpPoints.end() || next->first != step) return 0;

    damageCursor_ = step;
    return next->second;
}

void UnitInfo::setDamage(HpPoints points, bool perStepDamage) {
    hpPoints = std::move(points);
    isDamageData = perStepDamage;
    // Lies before step 0, so that new points are handed out from the first.
    damageCursor_ = -1;
}

}  // namespace vh
