/*
 * Gives out waiting soldiers in the order they were added, batch by batch, on a clock that also
 * runs while nobody waits.
 */
#include "game/camp/folk/marching_queue.h"

namespace vh {

namespace {

constexpr float kSecondsApart = 5;

}  // namespace

void MarchingQueue::add(const ClassType* type, int count) {
    if (type && count > 0) batches_.push_back({type, count});
}

const ClassType* MarchingQueue::update(float dt) {
    sinceLast_ += dt;
    if (sinceLast_ <= kSecondsApart || batches_.empty()) return nullptr;

    sinceLast_ = 0;
    const ClassType* type = batches_.front().type;
    if (--batches_.front().count == 0) batches_.pop_front();
    return type;
}

}  // namespace vh
