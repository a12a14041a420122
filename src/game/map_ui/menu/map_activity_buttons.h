#pragma once

#include "assets/skeleton/skeleton_factory.h"

namespace vh {

class ImageNumberPair;
class RectNotifyButton;

/// The menu's buttons for the activities and for the first purchase, with their countdowns. Each is
/// made only if there is something to offer when the map opens.
class MapActivityButtons {
public:
    struct TimedButton {
        RefPtr<RectNotifyButton> button;
        ImageNumberPair* time = nullptr;
    };

    MapActivityButtons();
    ~MapActivityButtons();

    const TimedButton& getActivities() const { return activities_; }
    const TimedButton& getFirstPurchase() const { return firstPurchase_; }

    void update(float dt);

private:
    void updateForActivityBtn();

    TimedButton activities_;
    TimedButton firstPurchase_;
    AnimatedSkeleton luckBox_;
};

}  // namespace vh
