#pragma once

#include <vector>

namespace vh {

class DragStateController;

/// One way of dropping troops. While it is current it holds the troops that it would place, which
/// are off their card's count, and in the end it places them or gives them back.
class DragState {
public:
    explicit DragState(DragStateController& drag) : drag_(drag) {}
    virtual ~DragState() = default;

    virtual bool isDragValid() const = 0;
    virtual void begin() = 0;
    /// After every move of the finger.
    virtual void update() = 0;
    /// Another state takes over.
    virtual void finish() = 0;
    /// The finger has lifted. Answers whether a fighter was placed or put back.
    virtual bool dragEnd() = 0;

protected:
    void playDropSound() const;
    void offerShop() const;

    DragStateController& drag_;
};

/// One fighter, on the cell under it.
class SingleDragState : public DragState {
public:
    using DragState::DragState;

    bool isDragValid() const override;
    void begin() override;
    void update() override;
    void finish() override;
    bool dragEnd() override;

private:
    bool passGuideStep() const;
    bool refuse();
};

/// A whole column from the top down, for a troop that is held just above the grid.
class MutipleVerticalState : public DragState {
public:
    using DragState::DragState;

    bool isDragValid() const override;
    void begin() override { update(); }
    void update() override;
    void finish() override;
    bool dragEnd() override;

private:
    bool isMultiAble() const;
    int getPlannedCount() const { return static_cast<int>(rows_.size()); }
    bool passGuideStep() const;

    std::vector<int> rows_;
};

}  // namespace vh
