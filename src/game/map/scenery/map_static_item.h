#pragma once

#include "game/map/entities/map_entity.h"

namespace vh {

class AnimationPlayer;
class ResourceData;
class SequenceImageData;
class SequenSprite;

/// Scenery that moves: a swaying tree, a glint on the water.
class MapStaticItem : public MapItemWithType {
public:
    /// `look` is a skeleton or a flip-book.
    bool init(const ResourceData& look, const engine::Rect& rect);
    void update(float dt) override;

private:
    bool initSkeleton(const ResourceData& look);
    bool initSequence(const SequenceImageData& look);

    // One of the two.
    AnimationPlayer* player_ = nullptr;
    SequenSprite* sequence_ = nullptr;
};

}  // namespace vh
