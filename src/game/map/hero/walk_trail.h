#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace vh {

class MapGeo;
class WalkControler;

/// A place for a mark along a walk.
struct TrailMark {
    /// In drawn space.
    engine::Vec2 point;
    /// Along the walk, from its start.
    float walked = 0;
};

/// Places `spacingInTiles` apart along the road as it is drawn. They end a third of a tile short of
/// the goal, which has a mark of its own.
std::vector<TrailMark> layTrail(const MapGeo& geo, WalkControler walk, engine::Vec2 from,
                                float spacingInTiles);

}  // namespace vh
