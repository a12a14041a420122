/*
 * Holds the parts of the barracks' page by value, so the pointers it hands out last only as long
 * as it does.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/camp/barracks/barracks_guards.h"
#include "game/camp/barracks/barracks_wall.h"
#include "game/camp/barracks/barracks_wood.h"

namespace vh {

/// The barracks' page: the building, the training dummy and the guards.
class CampBarracks {
public:
    CampBarracks(CampGround& ground, int page);

    void update(float dt);
    void refresh() { wall_.refresh(); }
    void resetFrontGuardMan() { frontGuard_.resetGuardUnit(); }

    BarracksWall* getBarracksWall() { return &wall_; }
    BarracksWood* getBarracksWood() { return &wood_; }
    RenderFrontGuardMan* getFrontGuardMan() { return &frontGuard_; }

private:
    BarracksWall wall_;
    // Has to stay ahead of frontGuard_: members are built in this order, and the guard's
    // constructor reads the dummy's position.
    BarracksWood wood_;
    RenderFrontGuardMan frontGuard_;
    std::vector<std::unique_ptr<RenderWallGuardMan>> wallGuards_;
};

}  // namespace vh
