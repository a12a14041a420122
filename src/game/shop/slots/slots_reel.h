#pragma once

#include <vector>

#include "ui/widgets/clipable_layer.h"

namespace vh {

/// The slot machine's reel: a window four cells high on a loop of prize cells that runs
/// downwards. Once told where to stop, it runs at least `kRunOut` points further, slowing down
/// three times, and comes to rest with the won cell in the middle of the window.
class SlotsReel : public ClipableLayer {
public:
    static constexpr float kRunOut = 3000;
    static constexpr float kFirstBrake = 1000;
    static constexpr float kSecondBrake = 2500;
    static constexpr float kLastBrake = 500;
    static constexpr float kStoppingSound = 50;
    static constexpr float kRest = 10;
    /// The cell that stops on the line of cell 2 lies this far above the won one.
    static constexpr int kTargetOffset = 5;
    static constexpr int kRows = 4;

    enum class Step { Running, Braking, Stopping, Stopped };

    bool init(engine::Size cellSize);

    /// One cell for each prize, from the bottom up.
    void setCells(std::vector<RefPtr<engine::Node>> cells);
    int getCellCount() const { return static_cast<int>(cells_.size()); }
    engine::Node* cellAt(int position) const { return cells_.at(position); }

    /// Puts the cells back in their places, with the won one in the middle of the window.
    void resetCells();
    /// Moves every cell down, and wraps those that leave the loop.
    void moveBy(float points);

    /// False for an empty reel, which cannot spin.
    bool startSpin();
    /// The won cell's place on the reel.
    void stopAt(int position);
    /// One frame of a spin. It reports the frame on which the last brake is applied near enough to
    /// be heard, and the one on which the reel stops.
    Step spinStep();
    bool isSpinning() const { return spinning_; }
    float getSpeed() const { return speed_; }
    float getDistance() const { return distance_; }
    /// Where the target cell comes to rest: cell 2's place when the spin began.
    float getStopLine() const { return stopLine_; }
    int getTargetCell() const;
    float cellHeight() const { return cellSize_.height; }

private:
    float loopHeight() const { return cellSize_.height * static_cast<float>(cells_.size()); }

    engine::Size cellSize_;
    engine::Node* container_ = nullptr;
    std::vector<RefPtr<engine::Node>> cells_;
    bool spinning_ = false;
    float speed_ = 0;
    float distance_ = 0;
    float stopLine_ = 0;
    int targetPosition_ = -1;
    bool slowed1_ = false;
    bool slowed2_ = false;
    bool slowed3_ = false;
};

}  // namespace vh
