#include "game/shop/slots/slots_reel.h"

#include <algorithm>
#include <cmath>

namespace vh {

using namespace engine;

namespace {

/// The stop line is where cell 2 starts.
constexpr int kStopCell = 2;
/// The won cell rests this far up the window, in cells.
constexpr float kWonCellInWindow = 1.5f;

}  // namespace

bool SlotsReel::init(Size cellSize) {
    if (!ClipableLayer::init()) return false;

    cellSize_ = cellSize;
    setContentSize({cellSize.width, cellSize.height * kRows});
    setClipAble(true);
    container_ = engine::create<Node>();
    addChild(container_);
    return true;
}

void SlotsReel::setCells(std::vector<RefPtr<Node>> cells) {
    container_->removeAllChildren();
    cells_ = std::move(cells);
    for (const RefPtr<Node>& cell : cells_) container_->addChild(cell);
    resetCells();
}

void SlotsReel::resetCells() {
    for (int position = 0; position < getCellCount(); ++position) {
        cells_[position]->setPosition({0, static_cast<float>(position) * cellSize_.height});
    }
    // The won cell lies kTargetOffset cells below the stop line, and shows in the window.
    const float wonCell =
        static_cast<float>(kStopCell - kTargetOffset + getCellCount()) * cellSize_.height;
    container_->setPosition({0, kWonCellInWindow * cellSize_.height - wonCell});
}

void SlotsReel::moveBy(float points) {
    const float loop = loopHeight();
    for (const RefPtr<Node>& cell : cells_) {
        float y = cell->getPosition().y - points;
        if (y <= 0) y += loop;
        if (y >= loop) y -= loop;
        cell->setPosition({0, y});
    }
}

bool SlotsReel::startSpin() {
    // Without cells there is nothing to stop on.
    if (getCellCount() <= kTargetOffset) return false;

    targetPosition_ = -1;
    speed_ = cellSize_.height / 2;
    distance_ = 0;
    slowed1_ = slowed2_ = slowed3_ = false;
    resetCells();
    stopLine_ = cells_[kStopCell]->getPosition().y;
    spinning_ = true;
    return true;
}

void SlotsReel::stopAt(int position) {
    targetPosition_ = position >= 0 && position < getCellCount() ? position : 0;
}

int SlotsReel::getTargetCell() const {
    return targetPosition_ < 0 ? -1 : (targetPosition_ + kTargetOffset) % getCellCount();
}

SlotsReel::Step SlotsReel::spinStep() {
    if (!spinning_) return Step::Stopped;
    moveBy(speed_);
    if (targetPosition_ < 0) return Step::Running;

    if (distance_ < kRunOut) {
        distance_ += speed_;
        if (!slowed1_ && distance_ >= kFirstBrake) {
            slowed1_ = true;
            speed_ /= 2;
        } else if (!slowed2_ && distance_ >= kSecondBrake) {
            slowed2_ = true;
            speed_ /= 2;
        }
        return Step::Running;
    }

    // The reel runs down, so the target is measured from above the line; one that has just
    // passed it counts as arrived.
    const float loop = loopHeight();
    const float ahead =
        std::fmod(cells_[getTargetCell()]->getPosition().y - stopLine_ + loop, loop);
    const float away = std::min(ahead, loop - ahead);
    if (!slowed3_ && ahead < kLastBrake) {
        slowed3_ = true;
        speed_ /= 2;
        return away < kStoppingSound ? Step::Braking : Step::Running;
    }
    if (slowed3_ && away < kRest) {
        spinning_ = false;
        return Step::Stopped;
    }
    return Step::Running;
}

}  // namespace vh
