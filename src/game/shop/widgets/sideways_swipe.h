#pragma once

#include <cmath>
#include <utility>

#include "engine/input/touch.h"

namespace vh {

/// A page whose own list and buttons leave sideways swipes alone: those turn the pages of its
/// dialog, or do nothing. Withheld moves alone would leave a button pressed under a finger that has
/// gone, and the swipe's lift would fire it; so the first sideways step takes the touch back from
/// the page's controls, and the rest of that touch is not theirs.
template <class Page>
class SidewaysSwipeFilter : public Page {
public:
    /// A move this far sideways in one step is a swipe.
    static constexpr float kSidewaysStep = 10;

    bool onTouchBegan(const engine::Touch& touch) override {
        swiped_ = false;
        return Page::onTouchBegan(touch);
    }

    void onTouchMoved(const engine::Touch& touch) override {
        if (swiped_) return;
        if (std::abs(touch.getDelta().x) < kSidewaysStep) return Page::onTouchMoved(touch);
        swiped_ = true;
        Page::onTouchCancelled(touch);
    }

    void onTouchEnded(const engine::Touch& touch) override {
        if (!std::exchange(swiped_, false)) Page::onTouchEnded(touch);
    }

private:
    bool swiped_ = false;
};

}  // namespace vh
