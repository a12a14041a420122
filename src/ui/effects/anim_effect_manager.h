#pragma once

#include <vector>

#include "ui/effects/anim_item.h"

namespace engine {
class Node;
}

namespace vh {

/// Holds the running effects until they finish. It advances them by itself, once a frame in every
/// scene. An owner that wants to stop one keeps a `WeakPtr` to it.
class AnimEffectManager : public Trackable {
public:
    static AnimEffectManager* Instance();

    void addAnimItem(AnimItem* item);
    /// Plays an effect at a point of `node`: as its child, or over the whole running scene.
    AnimEffectItem* addAnimItem(const ResourceData& record, engine::Node* node, engine::Vec2 point,
                                int zOrder = 0, WeakPtr<AnimDelegate> delegate = nullptr,
                                const std::string& animName = AnimItem::kDefaultAni,
                                bool inRunningScene = false, bool loop = false);

    void removeAnimItem(const AnimItem* item);
    /// Drops every effect.
    void release();

private:
    void updateItems(float dt);
    bool holds(const AnimItem* item) const;

    std::vector<RefPtr<AnimItem>> items_;
    /// The items of the pass under way; a member so that its memory is used again.
    std::vector<RefPtr<AnimItem>> advancing_;
};

}  // namespace vh
