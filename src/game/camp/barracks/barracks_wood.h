#pragma once

#include "ui/effects/anim_item.h"

namespace vh {

class CampGround;
class CampPage;
class MyNumber;

/// The training dummy. It carries the countdown of the troop upgrade that is running.
class BarracksWood : public Trackable, public AnimDelegate {
public:
    BarracksWood(CampGround& ground, const CampPage& page);
    ~BarracksWood() override;

    void update(float dt);
    void showStand();
    /// It reels, and splinters fly.
    void showHurt();

    AnimItem* getWood() const { return wood_; }
    MyNumber* getTime() const { return time_; }

    void onOver(const std::string& state) override;

private:
    CampGround& ground_;
    RefPtr<AnimItem> wood_;
    RefPtr<MyNumber> time_;
};

}  // namespace vh
