/*
 * Keeps one side's fighters in rows and carries them from placement through the fight to its
 * outcome. Records pass through build, where UnitCreator makes the fighter and addUnit places it;
 * ownership stays in ownedUnits_, so leaving the rows does not destroy a fighter. startFight links
 * the fighters with those ahead of them and lists the living, and update does nothing until it has
 * run. The fight ends for this army when update finds it beaten or when win or lose is called.
 */
#include "battle/units/unit_army.h"

#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/heroes/hero_ai.h"
#include "battle/pets/war_pet.h"
#include "battle/records/army_info.h"
#include "battle/seam/battle_host.h"
#include "battle/units/unit_creator.h"
#include "battle/units/unit_helper.h"
#include "util/log.h"

namespace vh {
namespace {

// Copies only the pointers, so a caller can add to or take from the rows while it walks the copy.
UnitList copyOf(const UnitRows& rows) {
    return {rows.begin(), rows.end()};
}

/// The friend in this row that stands next before `unit`.
Unit* findFriendAhead(std::span<Unit* const> row, const Unit& unit) {
    // Scanning from the end returns the last match, which is the closest one ahead as long as the
    // row runs from front to back. The unit cannot find itself, because isInFrontSource needs a
    // strictly smaller column.
    const auto found = std::find_if(row.rbegin(), row.rend(), [&unit](const Unit* other) {
        return other->isOnGrid() && other->checkSelfArmyCollision() &&
               UnitHelper::isYIntersect(unit, *other) && UnitHelper::isInFrontSource(unit, *other);
    });
    return found == row.rend() ? nullptr : *found;
}

/// The enemy in this row that `unit` will meet first.
Unit* findEnemyAhead(std::span<Unit* const> row, const Unit& unit) {
    const auto found = std::ranges::find_if(row, [&unit](const Unit* other) {
        return other->isOnGrid() && UnitHelper::isYIntersect(unit, *other);
    });
    return found == row.end() ? nullptr : *found;
}

}  // namespace

void UnitArmy::initWithArmyInfo(const ArmyInfo& info, bool withWall) {
    for (const auto& row : info.getUnitInfos()) {
        if (row->isWarPet() || (row->isWall() && !withWall)) continue;

        // A null result skips this record and the rest are still built.
        Unit* unit = build(row);
        if (unit && battle_.host().isFightGuide()) unit->setCanDrag(false);
    }

    // The pet comes last, because it gives its skill to the wall.
    for (const auto& row : info.getUnitInfos()) {
        if (row->isWarPet()) build(row);
    }
}

void UnitArmy::copyFromArmy(const UnitArmy& other) {
    // Taken before clearArmy, so the list survives even if both armies are the same object.
    const UnitList originals = copyOf(other.rows_);
    clearArmy();

    for (const Unit* unit : originals) {
        if (!unit->isWall()) build(unit->getUnitInfo());
    }
}

Unit* UnitArmy::build(const std::shared_ptr<UnitInfo>& info) {
    Unit* unit = UnitCreator(battle_).createUnit(info, isLeft_);
    // A fighter that addUnit turns down stays in ownedUnits_, though the caller gets null.
    return unit && addUnit(*unit) ? unit : nullptr;
}

Unit& UnitArmy::adopt(std::unique_ptr<Unit> unit) {
    // The reference stays good when the vector grows, because only the owning pointers move.
    return *ownedUnits_.emplace_back(std::move(unit));
}

bool UnitArmy::addUnit(Unit& unit) {
    // Placing comes first, so a fighter without a place is neither remembered as hero, wall or pet
    // nor announced to the listener.
    if (!rows_.insert(unit)) return false;

    const UnitInfo& info = unit.getInfo();
    unit.setLeft(
        UnitHelper::leftGridToBattleLeft(static_cast<float>(info.left), info.width, isLeft_));
    unit.setBottom(static_cast<float>(info.bottom));

    if (unit.isWall()) wall_ = &unit;
    if (auto* pet = dynamic_cast<WarPet*>(&unit)) warPet_ = pet;
    if (Hero* hero = unit.asHero()) {
        hero_ = hero;
        if (!isLeft_ || info.aiHero) hero->setHeroAI(std::make_unique<HeroAI>(*hero));
    }

    // Told last, so the listener finds the position and the army's hero, wall and pet already set.
    battle_.listener().onBattle_AddUnit(unit);
    return true;
}

// Leaves deadUnits_ alone, so a removed fighter still counts among the losses.
void UnitArmy::removeUnit(Unit& unit) {
    if (!rows_.remove(unit)) return;

    unit.removeFrontBackRelation();
    std::erase(aliveUnits_, &unit);
    if (&unit == hero_) hero_ = nullptr;
    if (&unit == warPet_) warPet_ = nullptr;

    battle_.listener().onBattle_RemoveUnit(unit);
}

void UnitArmy::clearArmy() {
    for (Unit* unit : copyOf(rows_)) {
        if (!unit->isWall()) removeUnit(*unit);
    }
}

void UnitArmy::removeAllUnitFromBattle() {
    clearArmy();
    // This drops the wall without removeUnit, so the listener hears nothing of it and isBeaten
    // still looks at wall_.
    rows_.clear();
}

// Call it once per fight, since aliveUnits_ is appended to and not emptied first.
void UnitArmy::startFight() {
    armyState_ = ArmyState::Fighting;

    for (int index = 0; index < UnitRows::kRowCount; ++index) {
        const auto row = rows_.row(index);
        for (auto unit = row.rbegin(); unit != row.rend(); ++unit) setUnitFrontBack(**unit);
    }

    for (Unit* unit : copyOf(rows_)) {
        unit->startFight();
        if (unit->isOnGrid()) aliveUnits_.push_back(unit);
    }
}

void UnitArmy::setUnitFrontBack(Unit& unit) {
    if (!unit.isOnGrid()) return;

    // A tall fighter can overlap several rows, so each row may add one friend and one enemy.
    for (int index = 0; index < UnitRows::kRowCount; ++index) {
        Unit* ahead = findFriendAhead(rows_.row(index), unit);
        if (ahead && unit.checkSelfArmyCollision()) {
            unit.addFrontUnit(*ahead);
            ahead->addBackUnit(unit);
        }

        if (Unit* enemy = findEnemyAhead(getEnemyArmy().rows_.row(index), unit)) {
            unit.addFrontUnit(*enemy);
            // Opponents face each other, so each is in front of the other; between friends the
            // link is front one way and back the other.
            enemy->addFrontUnit(unit);
        }
    }
}

void UnitArmy::update(float dt) {
    if (armyState_ != ArmyState::Fighting) return;

    for (int index = 0; index < UnitRows::kRowCount; ++index) {
        const auto row = rows_.row(index);
        // An update may change the row, so the loop runs over this copy. It is a member so that
        // its storage is reused from frame to frame.
        updatingRow_.assign(row.begin(), row.end());
        for (Unit* unit : updatingRow_) unit->update(dt);
    }

    if (isBeaten()) armyState_ = ArmyState::Lost;
}

bool UnitArmy::isBeaten() const {
    if (wall_ && !wall_->isAlive()) return true;

    // An army with nobody on the grid is beaten too, because none_of is true for an empty range. A
    // standing wall does not save it.
    return std::ranges::none_of(
        rows_, [](const Unit* unit) { return unit->isOnGrid() && unit->isAlive(); });
}

void UnitArmy::addDead(Unit& unit) {
    if (unit.isShadowUnit()) return;

    // The check decides only about the list of losses; the fighter leaves the living either way.
    if (UnitHelper::isUnitCountToDead(unit)) deadUnits_.push_back(&unit);
    std::erase(aliveUnits_, &unit);
}

void UnitArmy::win() {
    endWith(ArmyState::Won);
}

void UnitArmy::lose() {
    endWith(ArmyState::Lost);
}

void UnitArmy::endWith(ArmyState outcome) {
    // Set before the fighters are told, so whatever they call already sees the outcome, and update
    // stops.
    armyState_ = outcome;

    for (Unit* unit : copyOf(rows_)) {
        if (unit->isShadowUnit()) {
            unit->toDead();
        } else if (outcome == ArmyState::Won) {
            unit->toWin();
        } else {
            unit->toLose();
        }
    }
}

UnitArmy& UnitArmy::getEnemyArmy() const {
    return battle_.getArmy(!isLeft_);
}

UnitList UnitArmy::getAllUnits() const {
    UnitList units;
    std::ranges::copy_if(rows_, std::back_inserter(units), &Unit::isOnGrid);
    return units;
}

UnitList UnitArmy::getAliveShadowUnits() const {
    UnitList units;
    for (Unit* unit : rows_) {
        if (unit->isShadowUnit() && unit->isAlive()) units.push_back(unit);
    }
    return units;
}

std::shared_ptr<ArmyInfo> UnitArmy::getArmyInfo() const {
    auto info = std::make_shared<ArmyInfo>();
    for (const Unit* unit : rows_) info->addUnitInfo(unit->getUnitInfo());
    return info;
}

// Counts the dead as well, since getAllUnits filters by grid and not by life.
EnumMap<ClassType, int> UnitArmy::getLayout() const {
    EnumMap<ClassType, int> counts;
    for (const Unit* unit : getAllUnits()) ++counts[unit->getClassType()];
    return counts;
}

void UnitArmy::DebugPrint() const {
    logInfo("army info \n");
    for (const Unit* unit : rows_) {
        logInfo("unit : pos X: %.2f, Y: %.2f, Life : %.2f\n", unit->getX(), unit->getY(),
                unit->getHp_Real());
    }
    logInfo("\n\n\n");
}

}  // namespace vh
