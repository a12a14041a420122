/*
 * Turns the stored rows of one side into records and back, and lays a replay's deaths and health
 * on top of them. The deaths and health maps are matched to records by position alone, so
 * `initiate` has to run before `initiateDeadData` and `initiateDamageData`. A wall stands in the
 * list like other records, and `wall_` shares ownership of it.
 */
#include "battle/records/army_info.h"

#include "battle/records/hero_info.h"
#include "battle/records/wall_info.h"
#include "battle/records/war_pet_info.h"
#include "config/class_type.h"

namespace vh {

// An empty row counts as an unknown class. What is neither hero, wall nor pet becomes a plain
// `UnitInfo`.
std::shared_ptr<UnitInfo> ArmyInfo::createUnitInfo(const std::vector<int>& row, int version) {
    const ClassType* type = row.empty() ? nullptr : ClassType::Get(row.front());
    if (!type) return nullptr;

    if (type->isHero()) return HeroInfo::create(row, version);
    if (type->isWall()) return WallInfo::create(row, version);
    if (type->isPet()) return WarPetInfo::create(row, version);
    return UnitInfo::create(row, version);
}

void ArmyInfo::initiate(const Rows& rows, int version) {
    units_.clear();
    wall_.reset();

    for (const auto& row : rows) {
        if (auto info = createUnitInfo(row, version)) addUnitInfo(std::move(info));
    }
}

// A second wall takes over `wall_`, but the first one stays in `units_` and is still written out
// by `getData`.
void ArmyInfo::addUnitInfo(std::shared_ptr<UnitInfo> info) {
    if (auto wall = std::dynamic_pointer_cast<WallInfo>(info)) wall_ = std::move(wall);
    units_.push_back(std::move(info));
}

std::vector<std::shared_ptr<HeroInfo>> ArmyInfo::getHeroInfos() const {
    std::vector<std::shared_ptr<HeroInfo>> heroes;
    for (const auto& info : units_) {
        if (auto hero = std::dynamic_pointer_cast<HeroInfo>(info)) heroes.push_back(hero);
    }
    return heroes;
}

ArmyInfo::Rows ArmyInfo::getData() const {
    Rows rows;
    for (const auto& info : units_) rows.push_back(info->getData());
    return rows;
}

ArmyInfo::Rows ArmyInfo::getDataNowall() const {
    Rows rows;
    for (const auto& info : units_) {
        if (!info->isWall() && !info->isWarPet()) rows.push_back(info->getData());
    }
    return rows;
}

ArmyInfo::Rows ArmyInfo::getDeadData() const {
    Rows rows;
    for (const auto& info : units_) rows.push_back({info->left, info->bottom, info->deadFrame});
    return rows;
}

// If 5 rows came in and 1 had an unknown class, 4 records stand, and a list of 5 deaths is dropped
// whole, because its places would no longer fit. A row without a third integer leaves its record's
// frame as it was.
void ArmyInfo::initiateDeadData(const Rows& rows) {
    constexpr std::size_t kFrameIndex = 2;
    if (rows.size() != units_.size()) return;

    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (rows[index].size() > kFrameIndex) units_[index]->setDeadFrame(rows[index][kFrameIndex]);
    }
}

void ArmyInfo::initiateDeadDataPre() {
    for (const auto& info : units_) info->setDeadFrame(UnitInfo::kDeathUnknown);
}

std::vector<UnitInfo::HpPoints> ArmyInfo::getDamageData() const {
    std::vector<UnitInfo::HpPoints> maps;
    maps.reserve(units_.size());
    for (const auto& info : units_) maps.push_back(info->hpPoints);
    return maps;
}

void ArmyInfo::initiateDamageData(const std::vector<UnitInfo::HpPoints>& maps, int version) {
    if (maps.size() != units_.size()) return;

    for (std::size_t index = 0; index < maps.size(); ++index) {
        // Version 4 marks the maps as changes of health per step, version 5 as health that was
        // reached.
        units_[index]->setDamage(maps[index], version < kReplayVersion);
    }
}

}  // namespace vh
