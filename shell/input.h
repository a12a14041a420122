#pragma once

#include "engine/input/touch_dispatcher.h"

union SDL_Event;

namespace vh::shell {

/// Makes a mouse, a keyboard and a window look like a phone: the left button is a finger, the
/// wheel a pinch, Escape the back key, and a minimised window is in the background.
class Input {
public:
    void handle(const SDL_Event& event);

    bool isInBackground() const { return inBackground_; }
    bool isCloseRequested() const { return closeRequested_; }

private:
    void press(engine::Vec2 pixel);
    void move(engine::Vec2 pixel);
    void release(engine::Vec2 pixel);
    void pinch(int notches);
    void liftPinch();
    void pressKey(int keyCode, bool repeated);
    void setInBackground(bool inBackground);

    engine::Vec2 pointer_;
    engine::Vec2 pinchCentre_;
    float pinchReach_ = 0;  ///< While the wheel's two fingers are down.
    bool fingerDown_ = false;
    bool inBackground_ = false;
    bool closeRequested_ = false;
};

}  // namespace vh::shell
