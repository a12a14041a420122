/*
 * Attaches a clip to the node, restarts it and advances it by zero before asking for the updates
 * that play it.
 */
#include "ui/effects/clip_node.h"

namespace vh {

ClipNode* ClipNode::create(const ResourceData& record, bool loop) {
    return engine::create<ClipNode>(SkeletonClip(record, SkeletonFactory::kDefaultAni, loop));
}

bool ClipNode::init(SkeletonClip clip) {
    clip_ = std::move(clip);
    clip_.addTo(this, {});
    clip_.restart();
    clip_.advance(0);

    scheduleUpdate();
    return true;
}

}  // namespace vh
