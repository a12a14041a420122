#pragma once

namespace vh {

/// Adds the current map's tile map, and the sheet of its kind of ground, to the map scene's assets.
void addCurrentMapAssets();

}  // namespace vh
