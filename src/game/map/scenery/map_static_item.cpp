/*
 * Shows one looping animation at the middle of a map item. The concrete type of the look decides
 * the form: sequence data becomes a flip-book sprite, and other data is played as a skeleton.
 */
#include "game/map/scenery/map_static_item.h"

#include "assets/records/image_data.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/sprites/sequen_sprite.h"
#include "game/map/entities/map_item_trimmings.h"

namespace vh {
namespace {

constexpr float kSecondsPerFrame = 0.36f;

}  // namespace

bool MapStaticItem::init(const ResourceData& look, const engine::Rect& rect) {
    MapItemWithType::init(MapItemType::static_item, rect, true);

    // The cast gives null for a look that is no sequence, which selects the skeleton.
    const auto* flipBook = dynamic_cast<const SequenceImageData*>(&look);
    return flipBook ? initSequence(*flipBook) : initSkeleton(look);
}

bool MapStaticItem::initSkeleton(const ResourceData& look) {
    const AnimatedSkeleton figure = playMapSkeleton(look, SkeletonFactory::kStandAni, true);
    // Fails the whole `init`, before `player_` is set or a child is added.
    if (!figure.skeleton) return false;

    player_ = figure.player;
    figure.skeleton->setPosition(getInnerMidPoint());
    addChild(figure.skeleton);
    return true;
}

bool MapStaticItem::initSequence(const SequenceImageData& look) {
    sequence_ = ResourceDataHelper::createSequenSprite(look);
    sequence_->setLoop(true);
    sequence_->setChangeTime(kSecondsPerFrame);
    sequence_->active(true);
    sequence_->setPosition(getInnerMidPoint());
    addChild(sequence_);
    return true;
}

void MapStaticItem::update(float dt) {
    // Both pointers start as null and `init` fills at most one, so one animation advances here.
    if (sequence_) sequence_->update(dt);
    if (player_) player_->update(dt);
}

}  // namespace vh
