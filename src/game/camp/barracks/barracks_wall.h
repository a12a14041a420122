#pragma once

#include <array>
#include <memory>

#include "game/camp/folk/marching_queue.h"
#include "game/camp/ground/reveal_delegate.h"

namespace vh {

class CampGround;
class CampPage;
class RecruitBoard;

/// The barracks, with a gate for each recruit queue out of which the trained soldiers walk.
class BarracksWall : public Trackable {
public:
    static constexpr int kGateCount = 3;

    /// From left to right; the first queue has the middle gate. -1 for what is no queue.
    static int getGatePos(int queue);

    BarracksWall(CampGround& ground, const CampPage& page);
    ~BarracksWall();

    void update(float dt);
    /// Shows a weapon rack for each troop family that is unlocked.
    void refresh();
    /// Takes the locks off the gates whose queues are open.
    void refreshGateLock();

    AnimItem* getWall() const { return wall_; }
    engine::Vec2 getWallPos() const { return position_; }
    int getWallZOrder() const { return wall_->getZOrder(); }

private:
    struct Gate {
        RefPtr<AnimItem> door;
        RefPtr<AnimItem> smoke;
        RefPtr<RecruitBoard> board;
        std::unique_ptr<RevealDelegate> delegate;
        MarchingQueue trained;
    };

    engine::Vec2 getGatePoint(int queue) const;
    void addDoor(int queue);
    void addBoard(int queue);
    void showTraining();
    void onUnitsFinished();
    void walkOut(int queue, const ClassType* type);

    CampGround& ground_;
    engine::Vec2 position_;
    RefPtr<AnimItem> wall_;
    std::array<Gate, kGateCount> gates_;
};

}  // namespace vh
