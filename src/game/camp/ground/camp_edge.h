#pragma once

#include <array>

#include "game/camp/folk/marching_queue.h"
#include "game/camp/ground/reveal_delegate.h"

namespace vh {

class CampGround;
class CampPage;

/// The camp's gate. It opens for whoever comes or goes, and lets the league's soldiers in one by
/// one.
class CampGate : public Trackable {
public:
    static constexpr const char* kOpen = "opendoor";
    static constexpr const char* kStand = "stand";

    CampGate(CampGround& ground, const CampPage& page);

    void update(float dt);
    AnimItem* getGate() const { return gate_; }

    void showUnitOut() { open(); }
    void showNeighborInOut() { open(); }

private:
    void open();
    void onDonationsFetched();
    void donatedUnitIn(const ClassType* type);
    void onKeyPoint(const std::string& state);

    CampGround& ground_;
    RefPtr<AnimItem> gate_;
    RevealDelegate delegate_{{this, &CampGate::onKeyPoint}};
    MarchingQueue donations_;
};

/// The first page, where the camp ends.
class CampEdge {
public:
    CampEdge(CampGround& ground, int page);

    void update(float dt) { gate_.update(dt); }
    CampGate* getCampGate() { return &gate_; }

private:
    CampGate gate_;
};

/// The two torches beside the road to the gate.
class CampTorch {
public:
    CampTorch(CampGround& ground, int page);

    void update(float dt);

private:
    std::array<RefPtr<AnimItem>, 2> torches_;
};

}  // namespace vh
