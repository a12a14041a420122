#pragma once

namespace vh {

/// Records that a map has been won, and opens those of its children that were locked.
void recordMapCleared(int mapId);

}  // namespace vh
