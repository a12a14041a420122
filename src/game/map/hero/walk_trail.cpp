/*
 * Walks its own copy of a route in short steps and drops a mark whenever enough drawn distance has
 * gathered.
 */
#include "game/map/hero/walk_trail.h"

#include "game/map/model/walk_controler.h"

namespace vh {

std::vector<TrailMark> layTrail(const MapGeo& geo, WalkControler walk, engine::Vec2 from,
                                float spacingInTiles) {
    constexpr float kProbe = 5;
    const float tile = geo.getTileSize().width;

    std::vector<TrailMark> marks;
    engine::Vec2 drawn = geo.bend(from);
    float sinceLastMark = 0;

    while (walk.hasSteps() && walk.getWalked() < walk.getTotal() - tile / 3) {
        walk.advance(from, kProbe);
        const engine::Vec2 next = geo.bend(from);
        // Spacing is measured between bent points, while `walked` keeps the route's own length,
        // which callers can compare with getTotal().
        sinceLastMark += drawn.distanceTo(next);
        drawn = next;

        if (sinceLastMark >= spacingInTiles * tile) {
            marks.push_back({drawn, walk.getWalked()});
            sinceLastMark = 0;
        }
    }
    return marks;
}

}  // namespace vh
