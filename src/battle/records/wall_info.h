#pragma once

#include "battle/records/unit_info.h"

namespace vh {

/// The record of a side's wall. Its row is [class, health].
class WallInfo : public UnitInfo {
public:
    WallInfo();

    static std::shared_ptr<WallInfo> create(int hp);
    static std::shared_ptr<WallInfo> create(const std::vector<int>& row, int version);

    std::vector<int> getData() const override;
    int initiate(const std::vector<int>& row, int version) override;

    int hp = 0;
};

}  // namespace vh
