#pragma once

#include <optional>
#include <vector>

#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "game/battle_ui/cards/drag_states.h"
#include "game/battle_ui/cards/drag_ui_manager.h"
#include "game/battle_view/field_controller.h"

namespace vh {

class DragEffect;
class RenderArmy;
class RenderUnit;
class Unit;

/// Turns a finger that moves over the grid into troops of one card standing on it. It follows the
/// finger and knows the field; what a release does is up to its current `DragState`.
class DragStateController {
public:
    DragStateController(CardKey card, DragUIManager& manager);

    /// Takes the fighter off the grid, and destroys its view.
    void beginDrag(RenderUnit& view);
    void dragMove(engine::Vec2 finger);
    /// Whether a fighter was placed or put back.
    bool dragEnd();

    // What the states ask

    const ClassType* getClassType() const { return card_.type; }
    int getKind() const { return card_.kind; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    DragUIManager& getDragUIManager() const { return manager_; }
    WarController& getWarController() const { return manager_.getWarController(); }
    DragEffect& getDragEffect() const;

    /// Where the fighter is held, and the cell under that point, which may lie off the grid.
    engine::Vec2 getDragPoint() const { return dragPoint_; }
    GridCell getTarget() const { return target_; }
    /// Where it was picked up; nothing for a drag from the card.
    std::optional<GridCell> getStartCell() const { return startCell_; }
    engine::Vec2 getCenterOf(GridCell cell) const;

    /// Whether it may stand there, in the place of any who do.
    bool canStandOn(GridCell cell) const;
    int getLeadPowerLeft() const;
    /// The same, once those that are marked have left.
    int getLeadPowerAfterReplacing() const;

    // What they do

    int getCardCount() const;
    void changeCardCount(int delta);
    void markReplaced(GridCell cell);
    /// Sends those that are marked back to their cards.
    void removeReplaceUnits();

    /// Places one of the card's troops, and buys it if the card is overdrawn. False, and nothing
    /// happens, for a player who is short of coins.
    bool deploy(GridCell cell);
    void putBack();

private:
    void initSkeleton();
    void dressLike(const RenderUnit& hero);
    void changeDragState(DragState& state);
    void showReplaceUnits(bool show);
    void showFigure();
    RenderUnit* addUnit(GridCell cell, int kind);
    /// In the camp, troops are souls that come from the hero and return to it.
    void sendSoul(const RenderUnit& troop, bool toHero) const;
    RenderArmy& getRenderArmy() const;

    CardKey card_;
    DragUIManager& manager_;
    int width_ = 1;
    int height_ = 1;
    AnimatedSkeleton figure_;

    engine::Vec2 dragPoint_;
    GridCell target_;
    std::optional<GridCell> startCell_;
    std::vector<RenderUnit*> replaced_;

    SingleDragState single_{*this};
    MutipleVerticalState column_{*this};
    /// Null between drags.
    DragState* state_ = nullptr;
};

}  // namespace vh
