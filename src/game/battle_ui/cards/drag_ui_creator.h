#pragma once

#include <array>
#include <vector>

#include "game/battle_ui/hints.h"
#include "ui/layout/widget_layout.h"

namespace vh {

class DragEffect;
class DragUIManager;
class DragWarriorUI;
class PrepareUI;
class RenderUnit;

/// The bar of troop cards, which shows one row of five at a time. It turns touches on a card, or on
/// a fighter of the player's, into drags.
class DragUICreator {
public:
    static constexpr int kSlotCount = 5;
    enum class State { Normal, Switching, Faded };
    using Cards = std::vector<RefPtr<DragWarriorUI>>;

    DragUICreator(DragUIManager& manager, PrepareUI& screen);
    ~DragUICreator();

    void initLayout();
    WidgetLayout* getDragUILayoutByIndex(int slot) const { return slots_.at(slot); }
    /// Makes the cards afresh from the manager's counts, and shows that row.
    void createDragUIs(int row = 0);
    /// In the order of the bar, with the blanks that fill the last row.
    const Cards& getCards() const { return cards_; }

    int getActiveRowIndex() const { return activeRow_; }
    void setActiveRowIndex(int row);
    void switchUnitUIs();
    State getState() const { return state_; }
    void toFade(bool in);
    void toNormal();
    void hideCreatUI() { setUIRowVisible(activeRow_, false); }
    /// The arrows that invite a beginner to drag.
    void showTip(bool show) { showsTips_ = show; }

    /// The card whose troop is in the player's hand, or null.
    DragWarriorUI* getActiveDragUI() const { return activeCard_.get(); }
    /// Set whenever the player changes the army. Whoever acts on that clears it.
    bool isDragStarted() const { return dragStarted_; }
    void setDragStarted(bool started) { dragStarted_ = started; }

    bool touchBegin(engine::Vec2 point);
    void touchMove(engine::Vec2 point);
    void touchEnd();
    void touchCancel();
    void update(float dt);

private:
    int getRowCount() const { return static_cast<int>(cards_.size()) / kSlotCount; }
    std::vector<DragWarriorUI*> getRow(int row) const;
    void setUIRowVisible(int row, bool visible);
    void setUIRowFade(int row, bool in);
    void releaseCards();
    void registerSpareCards();

    void placeTappedCard(engine::Vec2 point);
    bool pickUp(RenderUnit& view);
    bool touchCard(DragWarriorUI& card, engine::Vec2 point);
    /// Ends the card's drag, and settles what it has bought.
    void drop(DragWarriorUI& card);
    void updateTips(float dt);
    bool hasFreeCell() const;
    DragEffect& dragEffect() const;

    DragUIManager& manager_;
    PrepareUI& screen_;
    std::array<WidgetLayout*, kSlotCount> slots_{};
    std::array<Hint, kSlotCount> tips_;
    bool showsTips_ = true;

    Cards cards_;
    /// Never shown. They give a fighter without a card of its own something to be dragged by.
    Cards spareCards_;
    int activeRow_ = 0;
    int previousRow_ = -1;
    State state_ = State::Normal;

    RefPtr<DragWarriorUI> activeCard_;
    /// Touched without a move: the next touch places its troop.
    RefPtr<DragWarriorUI> tappedCard_;
    engine::Vec2 touchStart_;
    bool dragStarted_ = false;
};

}  // namespace vh
