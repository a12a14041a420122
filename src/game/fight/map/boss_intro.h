#pragma once

#include <array>
#include <memory>

#include "engine/base/ref.h"
#include "util/callback.h"

namespace vh {

class FightRoundBossSPSwitcher;
class GuidePumkinSpine;
class RenderWall;
class WarController;

/// The opening of a boss fight. Once the armies have walked in and the boss has spoken, the mascot
/// shows the two battlefields that lie behind the first, and the first stage begins.
class BossIntro : public Trackable {
public:
    /// Adds the mascot to the running scene. Whoever does so updates it.
    static GuidePumkinSpine* showMascot(const char* textKey);

    /// Lays out the scenery. The controller owns the introduction and the switcher.
    BossIntro(WarController& controller, FightRoundBossSPSwitcher& switcher, bool withTour);
    ~BossIntro();

    /// The armies have taken their places.
    void raiseWalls();
    void update(float dt, bool isBossSpeaking);

private:
    enum class Step { WalkingIn, Prologue, Touring };

    void addBattlefield(int index);
    void updatePrologue(float dt);

    void arriveScene2();
    void wall1Borned();
    void arriveScene3();
    void wall2Borned();
    void backStartScene();

    void presentWall(int index, const char* textKey);
    /// Moves the field to the right by so many screens.
    void pan(float screens, float seconds, float ease, Callback<void()> then);

    WarController& controller_;
    FightRoundBossSPSwitcher& switcher_;
    const bool withTour_;

    /// Of the second and the third stage. They are null when the player has no wall.
    std::array<std::unique_ptr<RenderWall>, 2> walls_;
    WeakPtr<GuidePumkinSpine> mascot_;
    Step step_ = Step::WalkingIn;
    float timer_ = 0;
};

}  // namespace vh
