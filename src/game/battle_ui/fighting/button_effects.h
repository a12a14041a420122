#pragma once

#include "game/battle_ui/hints.h"

namespace engine {
class ProgressTimer;
}  // namespace engine

namespace vh {

/// The sweep of a cool-down over a button, and the glow when it is over.
class UIProcessEffect {
public:
    UIProcessEffect(engine::Node& button, float width, float glowWidth);

    /// From 0 to 1.
    void setPercent(float progress);
    void showEffect(bool show);
    void update(float dt);

private:
    engine::ProgressTimer* sweep_ = nullptr;
    AnimatedSkeleton glow_;
};

/// A figure over a button's centre. It stands on the battle's controller, above all the interface.
class ButtonOverlay {
public:
    ButtonOverlay(const ButtonOverlay&) = delete;
    ~ButtonOverlay();

    void showEffect();
    void hideEffect();
    Skeleton* getSkeleton() const { return figure_.getSkeleton(); }
    void update(float dt) { figure_.update(dt); }

protected:
    ButtonOverlay(engine::Node& button, engine::Node& stage, const ResourceData& record);

    Hint figure_;

private:
    engine::Node& button_;
    engine::Node& stage_;
};

/// The burst that answers a tap.
class UIClickEffect : private ButtonOverlay {
public:
    UIClickEffect(engine::Node& button, engine::Node& stage);

    void showEffect();
    using ButtonOverlay::hideEffect;
    void update(float dt);
};

/// The arrow that invites the player to drag a spell.
class UIDragSpellTipEffect : public ButtonOverlay {
public:
    UIDragSpellTipEffect(engine::Node& button, engine::Node& stage, bool isAttack);
};

/// The finger that invites a beginner to tap a spell.
class UIClickSpellGuideTipEffect : public ButtonOverlay {
public:
    UIClickSpellGuideTipEffect(engine::Node& button, engine::Node& stage, bool inTutorial);
};

}  // namespace vh
