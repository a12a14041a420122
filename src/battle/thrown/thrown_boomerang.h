#pragma once

#include <vector>

#include "battle/battle_constants.h"
#include "battle/entity/battle_entity.h"

namespace vh {

class Unit;

/// The zombie's boomerang, which hits its targets on the way out and again on the way back. Alone
/// in the simulation, it flies in screen pixels.
class ThrownBoomerang : public BattleEntity {
public:
    /// The targets are given nearest first.
    ThrownBoomerang(Unit& thrower, const std::vector<Unit*>& targets)
        : thrower_(thrower), targets_(targets) {}

    void start() override;
    void update(float dt) override;

    bool isLeft() const;
    ScreenPoint getScreenPoint() const { return position_; }

private:
    void flyOut();
    void flyBack();
    void comeHome();
    bool hasReached(const Unit& target) const;
    /// Counts a target as passed, and hits it if it lives.
    void pass(Unit& target);
    int getTargetCount() const { return static_cast<int>(targets_.size()); }
    Unit& targetAt(int index) const { return *targets_[static_cast<std::size_t>(index)]; }

    Unit& thrower_;
    std::vector<Unit*> targets_;
    float startX_ = 0;
    ScreenPoint position_;
    float travelled_ = 0;
    /// Over both ways, so it ends at twice the number of targets.
    int passed_ = 0;
};

}  // namespace vh
