#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "util/callback.h"

// The stock actions, made to be nested:
//
//     runAction(sequence(delay(0.3f), moveTo(0.2f, home), call({this, &Dialog::onArrived})));

namespace engine {

// Changes over time

Action* moveTo(float seconds, Vec2 position);

/// Adds to whatever else moves the node meanwhile.
Action* moveBy(float seconds, Vec2 offset);

/// A cubic curve from where the node stands. The points of `bezierBy` are offsets from there.
Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
Action* scaleBy(float seconds, float factorX, float factorY);

/// Turns the short way, unless the angle is a full turn or more: then it spins all the way there,
/// and does so again when repeated.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);

/// `fadeIn` starts from clear and `fadeOut` from opaque; `fadeTo` starts from the node's opacity.
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* fadeTo(float seconds, uint8_t opacity);

Action* tintTo(float seconds, Color3 color);

/// Hands `apply` a value that runs from `from` to `to`.
Action* tween(float seconds, float from, float to, Callback<void(float)> apply);

Action* delay(float seconds);

// Steps that take no time. Even alone they wait for the next tick.

/// The function takes the node that runs the action, or nothing.
Action* call(Callback<void(Node*)> callback);
Action* show();
Action* hide();
Action* removeSelf();

// Actions made of others

/// One after the other. When a step stops the sequence or removes its node, the instant steps
/// right behind it still run, so `sequence(..., removeSelf(), call(done))` does call.
Action* sequence(const std::vector<Action*>& steps);

template <std::derived_from<Action>... Steps>
Action* sequence(Steps*... steps) {
    return sequence(std::vector<Action*>{steps...});
}

/// All together, for as long as the longest takes.
Action* spawn(const std::vector<Action*>& parts);

template <std::derived_from<Action>... Parts>
Action* spawn(Parts*... parts) {
    return spawn(std::vector<Action*>{parts...});
}

/// No round is skipped, however long a frame is.
Action* repeat(Action* action, int times);

/// An action that takes no time runs once a frame.
Action* repeatForever(Action* action);

/// Bends the action's time by the power `rate`: 1 is even, more is a slower start, a slower end,
/// or both.
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);

}  // namespace engine
