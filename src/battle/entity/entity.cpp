/*
 * Marks an entity as finished and, if asked, notifies and forgets its listener.
 */
#include "battle/entity/entity.h"

#include <utility>

namespace vh {

void Entity::finish(bool notify) {
    finished_ = true;
    if (!notify) return;

    if (const auto listener = std::exchange(listener_, nullptr)) listener->onTargetFinish();
}

}  // namespace vh
