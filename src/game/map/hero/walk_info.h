#pragma once

#include "game/map/model/walk_controler.h"
#include "util/weak_ptr.h"

namespace vh {

class MapItemForHeroAction;

/// A walk of the hero, with what lies at its end.
class WalkInfo : public WalkControler {
public:
    using WalkControler::WalkControler;

    /// The two points stay.
    void clear() {
        WalkControler::clear();
        fightTarget = nullptr;
        selectedItem = nullptr;
        blockedByFog = false;
        shortOfPoints = false;
    }

    /// The point that was tapped.
    engine::Vec2 destination;
    engine::Vec2 lastReachablePoint;

    /// The entity that was tapped.
    WeakPtr<MapItemForHeroAction> selectedItem;
    /// The enemy at which the walk ends, tapped or only in the way.
    WeakPtr<MapItemForHeroAction> fightTarget;

    bool blockedByFog = false;
    bool shortOfPoints = false;
};

}  // namespace vh
