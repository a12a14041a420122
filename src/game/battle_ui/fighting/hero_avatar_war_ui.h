#pragma once

#include "ui/badges/avatars.h"

namespace vh {

class Hero;

/// The hero's head on its panel, which shows when the hero is badly hurt.
class HeroAvatarWarUI : public HeroAvatarUI {
public:
    explicit HeroAvatarWarUI(const Hero& hero);

    void toFadeIn();
    void toFadeOut();
    void update(float dt) override;

private:
    enum class State { Born, Normal, FadingOut };

    void chooseAnimation();

    const Hero& hero_;
    AnimationPlayer* wounded_ = nullptr;
    AnimationPlayer* born_ = nullptr;
    State state_ = State::Born;
};

}  // namespace vh
