#pragma once

namespace vh {

class Unit;

/// The poison, fire and frost that troops, equipment and walls inflict alike.
namespace ailments {

inline constexpr float kPoisonSeconds = 6.1f;
inline constexpr float kBurnSeconds = 3.1f;

/// Takes 6% of the target's full health in six ticks.
void poison(Unit& source, Unit& target, float mostPerTick = 3000);
/// Takes 4.5% of it in three.
void burn(Unit& source, Unit& target);
void freeze(Unit& source, Unit& target);

}  // namespace ailments
}  // namespace vh
