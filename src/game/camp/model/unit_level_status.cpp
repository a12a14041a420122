/*
 * Holds one class's level and the countdown to its next, and checks the conditions for taking that
 * step. setUpgradeLevel, update and finishUpgrade carry it from Idle through Upgrading and
 * AwaitingReport back to Idle. The conditions come from the config tables, the hero's level and,
 * through UnitLevelManager, the level of another class.
 */
#include "game/camp/model/unit_level_status.h"

#include <algorithm>

#include "assets/strings/localized_string.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"

namespace vh {
namespace {

constexpr int kFamilySize = 10;

const UnitOpenConfig* openConfigOf(int classId) {
    return ItemConfigs::sharedConfigs().getUnitOpenConfig(ClassType::Get(classId));
}

}  // namespace

// Only for a status with an upgrade: an idle one has no time left and would become AwaitingReport.
void UnitLevelStatus::update(float dt) {
    remain_ = std::max(remain_ - dt, 0.0f);
    if (remain_ == 0) state_ = State::AwaitingReport;
}

// The time must be set as well, or the next update finds 0 seconds and ends the upgrade.
void UnitLevelStatus::setUpgradeLevel(int level) {
    upgradeLevel_ = level;
    state_ = State::Upgrading;
}

void UnitLevelStatus::finishUpgrade() {
    level_ = upgradeLevel_;
    state_ = State::Idle;
    remain_ = 0;
}

std::string UnitLevelStatus::getName() const {
    return tr(ClassType::Get(id_)->name());
}

const UnitOpenConfig* UnitLevelStatus::getUnitOpenConfig() const {
    return openConfigOf(id_);
}

const UnitLevelOpenConfig* UnitLevelStatus::getNextStep() const {
    const UnitOpenConfig* config = getUnitOpenConfig();
    // Looked up by the current level, so level 0 gives the unlock itself.
    return config ? config->getLevelConfig(level_) : nullptr;
}

int UnitLevelStatus::getGroup() const {
    const UnitOpenConfig* config = getUnitOpenConfig();
    return config ? config->getGroup() : -1;
}

int UnitLevelStatus::getPreUnit() const {
    // Families are blocks of ten ids: for 23 this tries 22, 21 and 20, and for 20 it tries none.
    for (int id = id_ - 1; id >= id_ - id_ % kFamilySize; --id) {
        const UnitOpenConfig* config = openConfigOf(id);
        if (config && config->getGroup() == getGroup()) return id;
    }
    return -1;
}

bool UnitLevelStatus::isTopmost() const {
    const UnitOpenConfig* config = getUnitOpenConfig();
    return config && level_ == config->getLevelCount();
}

bool UnitLevelStatus::heroReachesStep() const {
    const UnitLevelOpenConfig* step = getNextStep();
    return step && player().getLevel() >= step->getHeroLevel();
}

bool UnitLevelStatus::predecessorReachesStep() const {
    const UnitLevelOpenConfig* step = getNextStep();
    if (!step) return false;

    // A step whose predecessor id is below 1 requires no other class.
    return step->getPreId() < 1 ||
           UnitLevelManager::getInstance()->getUnitLevel(step->getPreId()) >= step->getPreLevel();
}

}  // namespace vh
