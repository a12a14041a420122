#pragma once

#include <utility>

#include "battle/records/unit_info.h"

namespace vh {

/// The record of a side's pet, which has no class configuration.
/// Its row is [class, pet type, pet level, skill id, skill level, ...].
class WarPetInfo : public UnitInfo {
public:
    /// Pairs of (skill id, level).
    using Skills = std::vector<std::pair<int, int>>;

    WarPetInfo();

    static std::shared_ptr<WarPetInfo> create(const std::vector<int>& row, int version);

    std::vector<int> getData() const override;
    int initiate(const std::vector<int>& row, int version) override;

    int petType = 0;
    int petLevel = 0;
    Skills spells;
};

}  // namespace vh
