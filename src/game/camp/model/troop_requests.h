#pragma once

namespace vh {

struct CapacityStep;

/// The next raise of the population limit; null when all have been bought.
const CapacityStep* nextPopulationStep();
/// Pays for that raise, unchecked, and reports it.
void buyPopulationStep();

/// Turns a family's soldiers, trained or queued, into another of its classes. It pays the price,
/// unchecked, and reports it.
void transferFamily(int fromClassId, int toClassId);

}  // namespace vh
