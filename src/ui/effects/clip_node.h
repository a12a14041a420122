#pragma once

#include "assets/skeleton/skeleton_clip.h"
#include "engine/scene/node.h"

namespace vh {

/// Plays a clip at its origin, by itself, for as long as it is in the scene.
class ClipNode : public engine::Node {
public:
    /// The record's usual animation.
    static ClipNode* create(const ResourceData& record, bool loop);
    bool init(SkeletonClip clip);

    /// Null when the file could not be read.
    Skeleton* getFigure() const { return clip_.figure(); }
    bool isFinished() const { return finished_; }

    void update(float dt) override { finished_ = !clip_.advance(dt); }

private:
    SkeletonClip clip_;
    bool finished_ = false;
};

}  // namespace vh
