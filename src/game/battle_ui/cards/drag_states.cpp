/*
 * Holds the two ways a drag can end: one fighter on the cell below it, or a column filled from the
 * top row down. Both take the planned troops off the card while the drag lasts, and on release
 * either place them or give them back. A release first passes the tutorial's step, then lead power
 * is checked and the troops are deployed, which may fail for want of coins.
 */
#include "game/battle_ui/cards/drag_states.h"

#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "game/battle_ui/cards/drag_state_controller.h"
#include "game/battle_view/drag/drag_effect.h"
#include "game/battle_view/war_helper.h"
#include "game/fight/guide/guide_fight_controller.h"
#include "game/fight/model/placement.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_ids.h"
#include "ui/notices/toast.h"

namespace vh {

using namespace engine;

namespace {

/// How far above the grid a troop may be held to fill a column.
constexpr float kColumnReach = 1.2f * WarHelper::kGridSize;

// The tutorial takes its single troop anywhere in the middle of the grid.
constexpr int kFirstGuideCell = 2;
constexpr int kLastGuideCell = 3;

bool isGuideCell(int index) {
    return index >= kFirstGuideCell && index <= kLastGuideCell;
}

void warnOfLeadPower() {
    Toast::showWarning(tr("unit_population_max"));
}

}  // namespace

void DragState::playDropSound() const {
    SoundManager::sharedManager()->playGoFight(drag_.getClassType());
}

void DragState::offerShop() const {
    Toast::showWarning(tr("fight_buyunit_coin"));
    drag_.getWarController().startShop();
}

// One fighter

bool SingleDragState::isDragValid() const {
    return drag_.canStandOn(drag_.getTarget());
}

void SingleDragState::begin() {
    // An empty card drops to -1, which is how `deploy` knows that the troop has to be bought.
    drag_.changeCardCount(-1);
}

void SingleDragState::update() {
    if (!isDragValid()) return drag_.getDragEffect().hideGridTip(false);

    // Marked now, so that the release can count the lead power these fighters will free.
    drag_.markReplaced(drag_.getTarget());
    drag_.getDragEffect().showGridTip(drag_.getCenterOf(drag_.getTarget()), drag_.getWidth(),
                                      drag_.getHeight(), drag_.getClassType());
}

void SingleDragState::finish() {
    drag_.getDragEffect().hideGridTip(false);
    drag_.changeCardCount(1);
}

bool SingleDragState::dragEnd() {
    // The order matters: `passGuideStep` closes the tutorial's step, and a drop on a cell that
    // cannot be used must not do that.
    if (!isDragValid() || !passGuideStep()) return refuse();

    const int cost = getLeadPowerCost(drag_.getClassType());
    // Checked before those in the way are removed, so they keep their places if the troop is
    // refused. A troop that costs nothing passes even when the lead power is already exceeded.
    if (cost > 0 && cost > drag_.getLeadPowerAfterReplacing()) {
        drag_.changeCardCount(1);
        warnOfLeadPower();
        return false;
    }

    drag_.removeReplaceUnits();
    if (!drag_.deploy(drag_.getTarget())) {
        offerShop();
        return false;
    }

    playDropSound();
    return true;
}

bool SingleDragState::passGuideStep() const {
    GuideFightController* guide = drag_.getWarController().asGuide();
    if (!guide) return true;
    // Step 5 asks for a column, so a single troop is turned down there. Outside both steps it may
    // go anywhere.
    if (!guide->isStep4()) return !guide->isStep5();

    const auto [column, row] = drag_.getTarget();
    if (!isGuideCell(column) || !isGuideCell(row)) return false;

    guide->setStep4(false, 0, 0);
    return true;
}

bool SingleDragState::refuse() {
    const WarController& controller = drag_.getWarController();
    const bool isTaught =
        controller.isFightGuide() ||
        (controller.getType() == ControllerType::Map && MapHelper::fightingID == map_id::kTutorial);

    // Dropping a troop off the grid is how it is taken out of the army, but not so the hero.
    if (drag_.getStartCell() && (isTaught || drag_.getClassType()->isHero())) {
        drag_.removeReplaceUnits();
        drag_.putBack();
        // A fighter that is back on its cell counts as placed, though the drop was refused.
        return true;
    }

    drag_.changeCardCount(1);
    return false;
}

// A column

bool MutipleVerticalState::isMultiAble() const {
    const ClassType* type = drag_.getClassType();
    return !type->isHero() && drag_.getDragUIManager().isClassTypeAvailable(type, drag_.getKind());
}

bool MutipleVerticalState::isDragValid() const {
    const float y = drag_.getDragPoint().y;
    const bool aboveGrid = WarHelper::screenYToBottomY(y, 1) >= WarHelper::kGridRows &&
                           y < WarHelper::kTopOffset + kColumnReach;

    // The target's row lies above the grid at this point, so the column is tested with row 0
    // instead.
    return aboveGrid && isMultiAble() &&
           WarHelper::isGridValid(drag_.getTarget().column, 0, drag_.getWidth(), drag_.getHeight());
}

void MutipleVerticalState::update() {
    const int held = getPlannedCount();
    const int count = drag_.getCardCount();
    const bool buys = count < 0 && drag_.getKind() == UnitSource::kOwn;
    // An empty card plans one troop. That overdraws it, and from then on all are bought.
    const int limit = buys ? WarHelper::kGridRows : std::max(count + held, 1);

    rows_.clear();
    std::vector<Vec2> places;
    for (int row = WarHelper::kGridRows - 1; row >= 0 && getPlannedCount() < limit; --row) {
        const GridCell cell{drag_.getTarget().column, row};
        if (!drag_.canStandOn(cell)) continue;

        rows_.push_back(row);
        places.push_back(drag_.getCenterOf(cell));
        drag_.markReplaced(cell);
        // Skips the rows this troop covers. One of height 2 in row 2 takes rows 2 and 3; this line
        // and the loop's own step lead to row 0, which leaves row 1 for the next troop's upper
        // half.
        row -= drag_.getHeight() - 1;
    }

    // Books only the difference from the last update. If 3 were planned and 2 are now, the card
    // gets 1 back.
    drag_.changeCardCount(held - getPlannedCount());
    drag_.getDragEffect().hideGridTip(true);
    drag_.getDragEffect().showGridTip(places, drag_.getWidth(), drag_.getHeight(),
                                      drag_.getClassType(), drag_.getKind());
}

void MutipleVerticalState::finish() {
    drag_.getDragEffect().hideGridTip(false);
    // The planned count has to be returned before the rows are cleared, or nothing would go back
    // to the card.
    drag_.changeCardCount(getPlannedCount());
    rows_.clear();
}

bool MutipleVerticalState::dragEnd() {
    const bool allowed = passGuideStep();
    // Comes before the loop, so that the lead power of those who leave is already free when the
    // first troop is checked.
    drag_.removeReplaceUnits();
    if (!allowed) {
        finish();
        return false;
    }

    const int cost = getLeadPowerCost(drag_.getClassType());
    int placed = 0;
    int refused = 0;
    bool shortOfCoins = false;
    for (int row : std::exchange(rows_, {})) {
        // Asked anew for each row, because the troops placed before have used some of it. With 10
        // left and a cost of 4, three rows give two troops, and the third is refused with 2 left.
        if (cost > drag_.getLeadPowerLeft()) {
            ++refused;
        } else if (drag_.deploy({drag_.getTarget().column, row})) {
            ++placed;
        } else {
            shortOfCoins = true;
            break;
        }
    }

    if (refused > 0) {
        // The refused troops were taken off the card when the column was planned, so they return
        // to it here.
        drag_.changeCardCount(refused);
        warnOfLeadPower();
    }
    if (placed > 0) playDropSound();
    if (shortOfCoins) {
        drag_.getDragUIManager().c2s_buyUnit();
        offerShop();
    }
    return placed > 0;
}

bool MutipleVerticalState::passGuideStep() const {
    GuideFightController* guide = drag_.getWarController().asGuide();
    GridCell asked;
    if (!guide) return true;

    // Whichever step is active writes the cell it wants into `asked`. If neither is, the column
    // may go anywhere.
    const bool singleStep = guide->isStep4(asked.column, asked.row);
    if (!singleStep && !guide->isStep5(asked.column, asked.row)) return true;

    const auto [column, row] = drag_.getTarget();
    // The row compared here is the top row, which `dragMove` sets for a column. The asked column
    // is accepted, and so is column 2.
    if ((column != asked.column && column != kFirstGuideCell) || row != asked.row) return false;

    singleStep ? guide->setStep4(false, 0, 0) : guide->setStep5(false, 0, 0);
    return true;
}

}  // namespace vh
