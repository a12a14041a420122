#include "shell/input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/native_entries.h"

namespace vh::shell {

using engine::SurfaceTouch;
using engine::TouchPhase;
using engine::Vec2;

namespace {

constexpr float kPinchReach = 60;  ///< Pixels from the pointer to either finger.
constexpr float kZoomPerNotch = 1.12f;
constexpr int kMostNotches = 5;

void sendFinger(TouchPhase phase, Vec2 pixel) {
    const SurfaceTouch finger{0, pixel};
    native::touch(phase, {&finger, 1});
}

void sendTwoFingers(TouchPhase phase, Vec2 centre, float reach) {
    const SurfaceTouch fingers[] = {{0, centre - Vec2{reach, 0}}, {1, centre + Vec2{reach, 0}}};
    native::touch(phase, fingers);
}

template <class MouseEvent>
Vec2 pixelOf(const MouseEvent& event) {
    return {float(event.x), float(event.y)};
}

}  // namespace

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) press(pixelOf(event.button));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) release(pixelOf(event.button));
            break;
        case SDL_MOUSEMOTION: move(pixelOf(event.motion)); break;
        case SDL_MOUSEWHEEL: pinch(event.wheel.y); break;
        case SDL_KEYDOWN: pressKey(event.key.keysym.sym, event.key.repeat); break;
        case SDL_TEXTINPUT: native::insertText(event.text.text); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setInBackground(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) setInBackground(false);
            break;
        case SDL_QUIT: closeRequested_ = true; break;
    }
}

void Input::press(Vec2 pixel) {
    liftPinch();
    pointer_ = pixel;
    fingerDown_ = true;
    sendFinger(TouchPhase::Began, pixel);
}

// A finger neither hovers nor moves on the spot; to many screens any move ends a tap.
void Input::move(Vec2 pixel) {
    if (fingerDown_ && pixel != pointer_) sendFinger(TouchPhase::Moved, pixel);
    pointer_ = pixel;
}

void Input::release(Vec2 pixel) {
    if (fingerDown_) sendFinger(TouchPhase::Ended, pixel);
    fingerDown_ = false;
}

// A phone's map zooms while two fingers spread, and springs back when they leave, so the wheel
// keeps its fingers down: up spreads them a notch further, down takes them away.
void Input::pinch(int notches) {
    if (fingerDown_ || notches == 0) return;
    if (notches < 0) return liftPinch();

    if (pinchReach_ == 0) {
        pinchCentre_ = pointer_;
        pinchReach_ = kPinchReach;
        sendTwoFingers(TouchPhase::Began, pinchCentre_, pinchReach_);
    }
    pinchReach_ *= std::pow(kZoomPerNotch, float(std::min(notches, kMostNotches)));
    sendTwoFingers(TouchPhase::Moved, pinchCentre_, pinchReach_);
}

// Cancelled, not lifted: a finger that happened to land on a button must not press it, nor one on
// a list fling it.
void Input::liftPinch() {
    if (pinchReach_ == 0) return;

    sendTwoFingers(TouchPhase::Cancelled, pinchCentre_, std::exchange(pinchReach_, 0.0f));
}

void Input::pressKey(int keyCode, bool repeated) {
    if (keyCode == SDLK_BACKSPACE) native::keyDown(native::Key::Delete);
    if (repeated) return;

    if (keyCode == SDLK_ESCAPE) native::keyDown(native::Key::Back);
    if (keyCode == SDLK_RETURN || keyCode == SDLK_KP_ENTER) native::keyDown(native::Key::Enter);
}

void Input::setInBackground(bool inBackground) {
    if (inBackground == inBackground_) return;

    inBackground_ = inBackground;
    fingerDown_ = false;
    pinchReach_ = 0;  // The pause cancels every finger.
    inBackground ? native::pause() : native::resume();
}

}  // namespace vh::shell
