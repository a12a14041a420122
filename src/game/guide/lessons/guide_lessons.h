#pragma once

namespace vh {

/// Gives each slot of the tutorial its lesson. A slot left without one never opens.
void installGuideLessons();

}  // namespace vh
