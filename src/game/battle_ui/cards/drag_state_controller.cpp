/*
 * Carries one card's troop from pick-up to release. `beginDrag` lifts a fighter off the grid,
 * `dragMove` turns the finger into a cell and chooses between the single and the column state, and
 * `dragEnd` leaves the outcome to the state that is current. The states call back here to test
 * cells, mark those in the way, change the card's count and place troops. While a state is active,
 * the troops it plans are already taken off the count.
 */
#include "game/battle_ui/cards/drag_state_controller.h"

#include <algorithm>

#include "battle/battle_manager.h"
#include "config/battle_configs.h"
#include "game/battle_view/drag/drag_effect.h"
#include "game/battle_view/effects/war_effect_manager.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_hero.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/war_helper.h"
#include "game/fight/controllers/war_controller.h"
#include "game/fight/model/placement.h"
#include "game/player/looks/unit_skeleton_factory.h"
#include "game/player/model/data_manager.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kReplacedTint = 2;

}  // namespace

DragStateController::DragStateController(CardKey card, DragUIManager& manager)
    : card_(card), manager_(manager) {
    const ClassConfig* config = BattleConfigs::sharedConfigs().getClassConfig(card.type, 1);
    width_ = config->width;
    height_ = config->height;

    initSkeleton();
}

void DragStateController::initSkeleton() {
    Skeleton* skeleton = RenderUnitHelper::orBlank(
        SkeletonFactory::sharedManager()->createSkeletonByType(card_.type, true));
    skeleton->enableShadowBone(false);
    if (const char* skin = RenderUnitHelper::getSourceSkin(card_.kind)) {
        SkeletonFactory::changeSkeletonWithSkinKey(skeleton, skin);
    }

    // Not all skeletons have the picked-up animation, so the standing one takes its place.
    const char* animation = skeleton->hasAnimation(SkeletonFactory::kPickedUp)
                                ? SkeletonFactory::kPickedUp
                                : SkeletonFactory::kStandAni;
    figure_ = {skeleton, skeleton->tryCreateAnimationPlayer(animation, true)};
    if (figure_.player) figure_.player->restart();
}

void DragStateController::dressLike(const RenderUnit& hero) {
    // The cast holds only for a hero's view, which the caller has to make sure of.
    const auto& info = static_cast<const HeroInfo&>(hero.getUnitInfo());
    UnitSkeletonFactory::changeHeroLook(hero.getUnitType(), figure_.skeleton, info.lookIds,
                                        info.equipAttrs, info.legendSuit);

    if (card_.type == ClassType::hero_elf_none && hero.getAttackType() != AttackType::at_sword) {
        RenderHero::hideBowStrings(*figure_.skeleton);
    }
}

DragEffect& DragStateController::getDragEffect() const {
    return *getWarController().getDragEffect();
}

RenderArmy& DragStateController::getRenderArmy() const {
    return *getWarController().getRenderArmy();
}

// Following the finger

void DragStateController::beginDrag(RenderUnit& view) {
    target_ = {view.getUnitInfo().left, view.getUnitInfo().bottom};
    startCell_ = target_;
    dragPoint_ = getCenterOf(target_);

    if (card_.type->isHero() && !player().standaloneMode) dressLike(view);
    sendSoul(view, true);

    // This destroys the view, so its cell, its look and its centre have to be read before.
    getRenderArmy().removeUnitByInput(view);
    // The fighter returns to its card, and the single state's `begin` takes it off again. A card
    // at 3 goes to 4 and back to 3, so a troop from the grid and one from the card are handled
    // alike from here on.
    changeCardCount(1);
    changeDragState(single_);
    showFigure();
}

void DragStateController::dragMove(Vec2 finger) {
    // Drops the marks of the last position. The state's `update` marks anew, and the tint is put
    // on after that.
    showReplaceUnits(false);

    // Above the finger, where it can be seen.
    dragPoint_ = finger + Vec2(0, WarHelper::kGridSize);
    target_ = {WarHelper::screenXToLeftX(dragPoint_.x, width_),
               WarHelper::screenYToBottomY(dragPoint_.y, height_)};

    // This test reads the drag point and the target, so both must be up to date. The point is
    // above the grid here, and the target's row is brought back to the top row.
    if (column_.isDragValid()) {
        target_.row = WarHelper::kGridRows - 1;
        changeDragState(column_);
    } else {
        changeDragState(single_);
    }

    state_->update();
    showReplaceUnits(true);
    showFigure();
}

bool DragStateController::dragEnd() {
    if (!state_) return false;

    // The state is cleared first, so the next drag runs `begin` even if it starts in the same
    // state. `finish` is not called for a release: the state's own `dragEnd` settles the count.
    const bool placed = std::exchange(state_, nullptr)->dragEnd();

    // Has to wait until the state is done, because a refused fighter is put back on this cell.
    startCell_.reset();
    replaced_.clear();
    getDragEffect().hideGridTip(false);
    getDragEffect().hideDragUnit();
    getRenderArmy().setUnitsColorType(RenderUnitHelper::kNoTint);
    return placed;
}

void DragStateController::changeDragState(DragState& state) {
    // Staying in a state must not run `begin` again, or a single troop would be taken off the card
    // with every move.
    if (state_ == &state) return;

    // The old state gives back what it planned before the new one takes its share. With 5 troops
    // and a column of 3 the card shows 2, then 5, then 4 for a single one.
    if (state_) state_->finish();
    state_ = &state;
    state.begin();
}

void DragStateController::showFigure() {
    getDragEffect().showDragUnit(figure_.skeleton, figure_.player, card_.type);
    figure_.skeleton->setPosition(dragPoint_);
}

// The grid

Vec2 DragStateController::getCenterOf(GridCell cell) const {
    return {WarHelper::leftGridToScreenCenterX(cell.column, width_, true),
            WarHelper::bottomGridToScreenCenterY(cell.row, height_)};
}

bool DragStateController::canStandOn(GridCell cell) const {
    const auto covered =
        RenderUnitHelper::getUnitsInGridRange(cell.column, cell.row, width_, height_);
    // With nobody there the range is empty and the test passes, so free cells need no case of
    // their own.
    if (!covered || !std::ranges::all_of(*covered, &RenderUnit::isReplaceAble)) return false;

    const WarController& controller = getWarController();
    const auto isOpen = [&](int column, int row) {
        if (controller.getType() != ControllerType::Task) {
            return controller.isGridValid(column, row, card_.type);
        }
        return std::ranges::none_of(controller.getReservedCells(), [&](GridCell reserved) {
            return reserved.column == column && reserved.row == row;
        });
    };

    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) {
            // A troop reaches left and up from its cell. One that is 2 by 2 at column 3, row 0
            // covers columns 3 and 2 and rows 0 and 1.
            if (!isOpen(cell.column - x, cell.row + y)) return false;
        }
    }
    return true;
}

int DragStateController::getLeadPowerLeft() const {
    return player().getLeadPower() - getWarController().getBattleManager()->getLeftArmyPop();
}

int DragStateController::getLeadPowerAfterReplacing() const {
    int left = getLeadPowerLeft();
    // With a lead power of 50, 45 in use and two marked troops that cost 6 and 4, the result is 5
    // + 10 = 15.
    for (const RenderUnit* view : replaced_) left += getLeadPowerCost(view->getClassType());
    return left;
}

// Those in the way

void DragStateController::markReplaced(GridCell cell) {
    const auto covered =
        RenderUnitHelper::getUnitsInGridRange(cell.column, cell.row, width_, height_);
    if (!covered) return;

    for (RenderUnit* view : *covered) {
        // A large fighter can be in the way of two troops of a column. Listed twice, it would free
        // its lead power twice and be removed after its view is gone.
        if (std::ranges::find(replaced_, view) == replaced_.end()) replaced_.push_back(view);
    }
}

void DragStateController::showReplaceUnits(bool show) {
    for (RenderUnit* view : replaced_) {
        view->setExternalColor(show ? kReplacedTint : RenderUnitHelper::kNoTint);
    }
    if (!show) replaced_.clear();
}

void DragStateController::removeReplaceUnits() {
    // The list is emptied first, as the views it points to are destroyed here. The card is
    // credited before the removal because type and kind are read from the view.
    for (RenderUnit* view : std::exchange(replaced_, {})) {
        manager_.updateWarriorCount(view->getClassType(), view->getUnitInfo().levelOrType, 1);
        getRenderArmy().removeUnitByInput(*view);
    }
}

// Placing

int DragStateController::getCardCount() const {
    return manager_.getCountByClassType(card_.type, card_.kind);
}

void DragStateController::changeCardCount(int delta) {
    manager_.updateWarriorCount(card_.type, card_.kind, delta);
}

bool DragStateController::deploy(GridCell cell) {
    // The state has already taken this troop off the count. The last own troop leaves 0 and is
    // free to go, while one from an empty card leaves -1 and has to be bought. It then stands on
    // the grid as a bought one.
    const bool overdrawn = card_.kind == UnitSource::kOwn && getCardCount() < 0;
    if (overdrawn && !manager_.buyUnit(card_.type)) return false;

    if (const RenderUnit* view = addUnit(cell, overdrawn ? UnitSource::kBought : card_.kind)) {
        sendSoul(*view, false);
    }
    return true;
}

void DragStateController::putBack() {
    // Needs a start cell, so it is only for a fighter that came from the grid. The count stays as
    // it is, since the state has already taken one off.
    addUnit(*startCell_, card_.kind);
}

RenderUnit* DragStateController::addUnit(GridCell cell, int kind) {
    const Unit* unit =
        getRenderArmy().addUnitByInput(cell.column, cell.row, true, card_.type, kind);
    RenderUnit* view = unit ? RenderUnitHelper::getRenderUnitFromUnit(*unit) : nullptr;

    if (view) view->displayDrop();
    return view;
}

void DragStateController::sendSoul(const RenderUnit& troop, bool toHero) const {
    const RenderHero* hero = getRenderArmy().getSelfHero();
    if (!hero || card_.type->isHero() || !getWarController().isEditingInCamp()) return;

    Vec2 from = RenderUnitHelper::getUnitCenterPoint(*hero);
    Vec2 to = RenderUnitHelper::getUnitCenterPoint(troop);
    if (toHero) std::swap(from, to);
    warEffects().startSetlayoutSoul(from, to);
}

}  // namespace vh
