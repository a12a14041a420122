/*
 * Sets up the barracks' page with one or two wall guards, chosen at random, and passes each frame
 * on to the guards, the wall and the dummy.
 */
#include "game/camp/barracks/camp_barracks.h"

#include "game/camp/ground/camp_ground.h"
#include "util/math_utils.h"

namespace vh {

CampBarracks::CampBarracks(CampGround& ground, int page)
    : wall_(ground, *ground.getPage(page)),
      wood_(ground, *ground.getPage(page)),
      frontGuard_(ground, *ground.getPage(page), wood_) {
    for (int guards = MathUtils::randomBoolean() ? 2 : 1; guards > 0; --guards) {
        wallGuards_.push_back(std::make_unique<RenderWallGuardMan>(ground, *ground.getPage(page)));
    }
}

void CampBarracks::update(float dt) {
    frontGuard_.update(dt);
    for (const auto& guard : wallGuards_) guard->update(dt);
    wall_.update(dt);
    wood_.update(dt);
}

}  // namespace vh
