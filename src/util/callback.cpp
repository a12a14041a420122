#include "util/callback.h"

namespace vh {

CallbackTarget::CallbackTarget(const Trackable* target) : bound_(true) {
    if (target) target_ = target->lifetime();
}

CallbackTarget::Pin::Pin(const CallbackTarget& callback) : target_(callback.target_) {
    if (const Trackable* target = callback.target()) target->pin();
}

CallbackTarget::Pin::~Pin() {
    // A plain target may have been destroyed by the call. A counted one may die right here, so the
    // lock must be over by then.
    const Trackable* target = target_.lock().get();
    if (target) target->unpin();
}

}  // namespace vh
