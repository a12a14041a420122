/*
 * Moves a displayed value to a target in equal timed steps while an icon pulses. The public calls
 * differ only in how they choose a `Pace`; `roll` does the work for numbers and bars alike through
 * the `distanceTo` and `settle` overloads. The icon and the display each run their own action
 * under the same tag, which is how a later roll or a stop finds and replaces it.
 */
#include "ui/bars/number_animation_helper.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "ui/bars/progress_bar.h"
#include "ui/widgets/image_number_pair.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kTag = NumberAnimationHelper::kActionTag;

struct Pace {
    int pulses;
    int steps;
    float stepSeconds;
};

// Twelve steps of 0.05 s last 0.6 s, the same as three pulses of 0.2 s.
constexpr Pace kArrivalPace{.pulses = 3, .steps = 12, .stepSeconds = 0.05f};

/// A step for each unit, within limits, and a pulse for every twenty.
Pace paceFor(float distance) {
    // A pulse lasts as long as twenty steps, 0.2 s, so both end at about the same time. A distance
    // of 5 still takes 20 steps of 0.25 with one pulse; a distance of 1000 takes 300 steps with 15
    // pulses.
    const int steps = static_cast<int>(std::clamp(std::abs(distance), 20.f, 300.f));
    return {.pulses = steps / 20, .steps = steps, .stepSeconds = 0.01f};
}

float distanceTo(int target, const MultiProgress& bar) {
    return target - std::trunc(bar.getCur());
}

float distanceTo(int target, const MyNumber& number) {
    return target - std::trunc(number.getValue());
}

void settle(MultiProgress& bar, int target) {
    bar.setCur(target);
}

void settle(MyNumber& number, int target) {
    number.setNumber(target);
}

void pulse(Node* icon, float scale, int times) {
    if (!icon) return;

    Action* beat = sequence(scaleTo(0.1f, 1.2f * scale), scaleTo(0.1f, scale));
    // A stopped pulse can leave the icon at any size in between. The beats scale to absolute
    // sizes, so that does not add up over repeated rolls.
    icon->stopActionByTag(kTag);
    icon->runAction(sequence(repeat(beat, times), scaleTo(0, scale)), kTag);
}

template <class Display>
void roll(Node* icon, float scale, Display* display, int target, Pace pace) {
    // Even with nowhere to go: a roll that is under way would carry the value off.
    display->stopActionByTag(kTag);

    const float distance = distanceTo(target, *display);
    // This also keeps the icon untouched, so a pulse that is already running plays to its end.
    if (distance == 0) return;

    const auto step = [display, change = distance / pace.steps] { display->chageValue(change); };
    // The steps can miss the target, through rounding or because the distance is taken from the
    // truncated value: from 7.6 to 10 they add 3 and reach 10.6. This last call sets exactly 10.
    const auto finish = [display, target] { settle(*display, target); };
    Action* steps = repeat(sequence(call({display, step}), delay(pace.stepSeconds)), pace.steps);

    pulse(icon, scale, pace.pulses);
    display->runAction(sequence(steps, call({display, finish})), kTag);
}

}  // namespace

void NumberAnimationHelper::setNumber(Node* icon, float scale, MultiProgress* bar, int target) {
    roll(icon, scale, bar, target, paceFor(distanceTo(target, *bar)));
}

void NumberAnimationHelper::setNumber(Node* icon, float scale, MyNumber* number, int target) {
    roll(icon, scale, number, target, paceFor(distanceTo(target, *number)));
}

void NumberAnimationHelper::setNumber(ImageNumberPair* pair, float scale, int target) {
    setNumber(pair->getIcon(), scale, pair->getNumber(), target);
}

void NumberAnimationHelper::startStuffFlyAnima(Node* icon, float scale, MultiProgress* bar,
                                               int target) {
    roll(icon, scale, bar, target, kArrivalPace);
}

void NumberAnimationHelper::startStuffFlyAnima(Node* icon, float scale, MyNumber* number,
                                               int target) {
    roll(icon, scale, number, target, kArrivalPace);
}

void NumberAnimationHelper::startStuffFlyAnima(ImageNumberPair* pair, float scale, int target) {
    startStuffFlyAnima(pair->getIcon(), scale, pair->getNumber(), target);
}

void NumberAnimationHelper::stopStuffFlyAnima(Node* icon, float scale, MyNumber* number,
                                              int value) {
    // The icon is required here, while a roll accepts null and skips the pulse. Stopping the
    // actions also drops their closing steps, so the scale and the value are set by hand.
    icon->stopActionByTag(kTag);
    icon->setScale(scale);
    number->stopActionByTag(kTag);
    number->setNumber(value);
}

}  // namespace vh
