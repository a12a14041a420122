#pragma once

#include "game/camp/folk/render_unit_out.h"

namespace vh {

/// The player's hero, who stands by the fire. After a lost fight he first runs in from the gate.
class CampHero : public RenderUnitOut {
public:
    CampHero(CampGround& ground, const ClassType* type, bool hasLostFight);

    void init() override;

private:
    void updateStandState(float dt) override;
    void updateRunState(float dt) override;
    void toNextState() override;
    void toNextRun() override { toNextPatrol(); }

    bool hasLostFight_;
};

}  // namespace vh
