#pragma once

#include "engine/base/geometry.h"

namespace vh {

class AnimItem;
class CampLayer;

/// Ranks the things under a finger: the pumpkin while he has a salary to pay, then whoever carries
/// coins, then what is drawn in front.
struct CampUnitOp {
    bool operator()(const AnimItem* a, const AnimItem* b) const;
};

/// Lets the figure or building at that point of the screen answer. True if it shows a bubble.
bool tapCampItem(CampLayer& layer, engine::Vec2 location);

}  // namespace vh
