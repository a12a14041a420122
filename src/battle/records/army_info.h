#pragma once

#include <memory>
#include <vector>

#include "battle/records/unit_info.h"

namespace vh {

class HeroInfo;
class WallInfo;

/// One side of a battle as a list of records. A copy shares them with the original.
class ArmyInfo : private ObjectCounter<ArmyInfo, 10000> {
public:
    using Rows = std::vector<std::vector<int>>;

    /// The record of the kind that the row's class asks for; null for an unknown class.
    static std::shared_ptr<UnitInfo> createUnitInfo(const std::vector<int>& row, int version);

    /// Replaces all records. Rows of an unknown class are skipped.
    void initiate(const Rows& rows, int version);
    void addUnitInfo(std::shared_ptr<UnitInfo> info);

    const std::vector<std::shared_ptr<UnitInfo>>& getUnitInfos() const { return units_; }
    std::vector<std::shared_ptr<HeroInfo>> getHeroInfos() const;
    /// The last wall that was added, or null.
    const std::shared_ptr<WallInfo>& getWallInfo() const { return wall_; }

    Rows getData() const;
    /// Without the wall and the pet.
    Rows getDataNowall() const;

    /// [left, bottom, deadFrame] for each record.
    Rows getDeadData() const;
    /// Matched by order, and ignored unless there is one row for each record.
    void initiateDeadData(const Rows& rows);
    /// For a replay that recorded no deaths.
    void initiateDeadDataPre();

    std::vector<UnitInfo::HpPoints> getDamageData() const;
    /// Matched by order, and ignored unless there is one map for each record.
    void initiateDamageData(const std::vector<UnitInfo::HpPoints>& maps, int version);

private:
    std::vector<std::shared_ptr<UnitInfo>> units_;
    std::shared_ptr<WallInfo> wall_;
};

}  // namespace vh
