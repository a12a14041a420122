#include "engine/actions/action.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "util/log.h"

namespace engine {
namespace {

// Thirty frames of 1/30 s must end an action of a second, whichever way their sum is rounded.
constexpr double kTolerance = 1e-5;

}  // namespace

Action::Action(double duration) {
    setDuration(duration);
}

void Action::setDuration(double seconds) {
    duration_ = seconds > 0 ? seconds : 0;
}

Action* Action::reverse() const {
    vh::logError("Action: this kind of action has no reverse");
    return delay(static_cast<float>(duration_));
}

void Action::start(Node& target) {
    ++run_;
    elapsed_ = 0;
    done_ = false;
    onStart(target);
}

void Action::advanceTo(Node& target, double time) {
    if (done_) return;

    done_ = time + kTolerance >= duration_;
    elapsed_ = done_ ? duration_ : std::max(time, 0.0);
    seek(target, elapsed_);
}

void Action::seek(Node& target, double time) {
    update(target, done_ ? 1.0f : static_cast<float>(time / duration_));
}

}  // namespace engine
