#pragma once

#include "ui/effects/anim_item.h"
#include "util/callback.h"

namespace vh {

/// Calls a function at the moment when a flash hides what changes, or a gate stands open.
class RevealDelegate : public Trackable, public AnimDelegate {
public:
    static constexpr float kKeyPointSeconds = 0.4f;

    /// The function takes the name of the animation, or nothing.
    explicit RevealDelegate(Callback<void(const std::string&)> reveal)
        : reveal_(std::move(reveal)) {
        setKeyPointTime(kKeyPointSeconds);
        setKeyPointEnabled(true);
    }

    void onKeyPoint(const std::string& state) override { reveal_(state); }

private:
    Callback<void(const std::string&)> reveal_;
};

}  // namespace vh
