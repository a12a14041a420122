// How formations become the player's army on the grid.

#include <algorithm>

#include "battle/heroes/hero.h"
#include "battle/records/hero_info.h"
#include "battle/units/unit_army.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/war_helper.h"
#include "game/fight/controllers/fight_controller.h"
#include "game/fight/model/placement.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/saved_slots.h"

namespace vh {

std::vector<int> WarController::getValidGridCols(const ClassType* type) const {
    return getOpenColumns(getType(), type);
}

// The binary search relies on the ascending order that `getValidGridCols` promises. The row plays
// no part, so a column is open over its whole height or not at all.
bool WarController::isGridValid(int column, int /*row*/, const ClassType* type) const {
    return std::ranges::binary_search(getValidGridCols(type), column);
}

// A player without a hero type gets no hero, and nothing else happens.
void WarController::placeHero(GridCell cell) {
    constexpr int kOwnLevel = -1;
    if (const ClassType* hero = player().getHeroType()) {
        getRenderArmy()->addUnitByInput(cell.column, cell.row, true, hero, kOwnLevel);
    }
}

// Adds to what already stands on the field, so `crateLayout` clears the army first.
void WarController::createSelfLayoutFromLast(const Rows& rows) {
    ArmyInfo army;
    for (const std::vector<int>& row : musterFormation(rows, getType(), isEditingInCamp())) {
        std::shared_ptr<UnitInfo> fighter = ArmyInfo::createUnitInfo(row, kReplayVersion);

        // A formation says where the hero stands. What it carries is what the player has now.
        if (fighter->isHero()) {
            // A hero that the host cannot provide is skipped, and the rest of the formation is
            // still placed.
            const auto hero = getBattleHost().createPlacedHero(*fighter->classType, true);
            if (!hero) continue;

            // The cell has to be copied before `fighter` is replaced, as only the row from the
            // formation knows it.
            hero->setLeftBottom(fighter->left, fighter->bottom);
            fighter = hero;
        }
        army.addUnitInfo(std::move(fighter));
    }
    WarHelper::createArmy(army, true, true);
}

void WarController::crateLayout(const Rows& rows) {
    getOwnArmy().clearArmy();
    createSelfLayoutFromLast(rows);
    // The cards are refreshed after the army stands, so that they count the new troops and not the
    // old.
    refreshTroopCards();
    if (petCanFight()) getRenderArmy()->createSelfWarPet();
}

void WarController::changeLayout(int slot) {
    const Rows& saved = LayoutData::SharedManager()->getLayout(slot);
    if (!saved.empty()) crateLayout(saved);
}

// The change reaches three places: the table of the dead, the fighters on the field and the
// player's lost troops. An unknown target class changes nothing, and neither does the formation
// editor.
void WarController::transferUnit(int fromClassId, int toClassId) {
    const ClassType* to = ClassType::Get(toClassId);
    if (!to || getType() == ControllerType::SetLayout) return;

    if (KillTables& dead = FightController::s_deadUnitTypeMap; !dead.empty()) {
        std::map<int, int>& own = dead[UnitSource::kOwn];
        // The old entry is taken out before its count is added: 3 dead of the old class and 2 of
        // the new become 5 of the new. With equal ids the count comes back unchanged.
        if (const auto old = own.extract(fromClassId)) own[toClassId] += old.mapped();
    }

    UnitCounts own;
    UnitCounts others;
    for (Unit* unit : getOwnArmy().getAllUnits()) {
        const UnitInfo& row = unit->getInfo();
        // Troops from another source keep their class and are counted apart. The hero is exempt
        // from this test, whatever its level field holds.
        if (!unit->isHero() && row.levelOrType != UnitSource::kOwn) {
            ++others[row.classType];
        } else if (row.classType->id() != fromClassId) {
            ++own[row.classType];
        } else {
            unit->removeFromBattle();
            getRenderArmy()->addUnitByInput(row.left, row.bottom, true, to, UnitSource::kOwn);
            ++own[to];
        }
    }

    // Both tables are replaced by what was counted on the field, not added to. With 4 own troops
    // of the old class and 1 of the new, the new class is entered with 5.
    player().getArmyData()->lostArmyUnits = std::move(own);
    player().getArmyData()->lostDonatedUnits = std::move(others);
    refreshTroopCards();
}

}  // namespace vh
