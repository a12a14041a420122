#pragma once

#include <memory>
#include <vector>

#include "game/camp/folk/render_camp_unit.h"

namespace vh {

class CampGround;
class CampNeighbor;

/// The mind of a visiting hero: he strolls through the camp, and when his turn comes leaves by
/// the gate for a while.
class NeighborDelegate : public RenderCampUnit {
public:
    enum class Outing { Roaming, ToGate, ThroughGate, Away };

    /// Puts the unit somewhere on the ground.
    NeighborDelegate(CampNeighbor& neighbors, CampUnit& unit);

    void update(float dt) override;
    void goOutCamp();

    Outing getOuting() const { return outing_; }
    engine::Vec2 getPos() const { return unit_->getPosition(); }
    /// Where he stood at first.
    engine::Vec2 getAttackLocation() const { return home_; }
    int getPatrolCount() const { return patrolCount_; }
    void setPatrolCount(int count) { patrolCount_ = count; }

private:
    void toNextState() override;
    void toNextPatrol() override;
    void updateAttackState(float dt) override;

    void headForGateRoad();
    void passGate(bool isLeaving);
    void comeBack();

    CampNeighbor& neighbors_;
    engine::Vec2 home_;
    int patrolCount_ = 0;
    Outing outing_ = Outing::Roaming;
    float awaySeconds_ = 0;
};

/// The other players who walk about the camp. They take turns to go out.
class CampNeighbor {
public:
    using Walkers = std::vector<std::unique_ptr<NeighborDelegate>>;

    explicit CampNeighbor(CampGround& ground);

    void update(float dt);
    CampGround& getCampGround() const { return ground_; }
    const Walkers& getWalkers() const { return walkers_; }

    void notifyOutBack(const NeighborDelegate& back) { chooseNeighborOut(&back); }
    /// Not if somebody nearby is going the same way, for they would hide each other throughout.
    bool canNeighborProtralTo(const NeighborDelegate& walker, engine::Vec2 point) const;

private:
    void chooseNeighborOut(const NeighborDelegate* back);
    /// Raises the name plates that would cover each other, those further right higher.
    void stackNamePlates();
    /// In world coordinates; no limit where the camp shows no top bar.
    static float topBarBottom();

    CampGround& ground_;
    Walkers walkers_;
};

}  // namespace vh
