#pragma once

#include <optional>

namespace vh {

class ClassType;

/// The soldiers that a barrack of the current map hires out.
struct BarrackOffer {
    /// Nothing for an object that is no barrack, or whose troops cannot be recruited.
    static std::optional<BarrackOffer> of(int barrackId);

    /// Until the barrack has soldiers again; 0 or less when it has them now.
    int getSecondsLeft() const;

    /// Pays, a shortfall in zeus, and takes the soldiers as a gift. Price and population are the
    /// caller's to check.
    void hire() const;

    int barrackId = 0;
    /// The class that the player has reached in the barrack's line.
    const ClassType* unitClass = nullptr;
    int count = 0;
    int cost = 0;
    int population = 0;
    int cooldown = 0;
};

}  // namespace vh
