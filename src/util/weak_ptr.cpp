/*
 * Hands out one lazily made lifetime token per object, and none after expiry.
 */
#include "util/weak_ptr.h"

namespace vh {

std::weak_ptr<const Trackable> Trackable::lifetime() const {
    if (!self_ && !expired_) self_.reset(this, [](const Trackable*) {});
    return self_;
}

void Trackable::expire() const {
    expired_ = true;
    self_.reset();
}

}  // namespace vh
