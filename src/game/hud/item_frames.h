#pragma once

namespace vh {

class ImageData;

/// The board behind an item of that quality; `plain` is that of the lowest, and of an unknown one.
const ImageData& qualityFrame(int color, const ImageData& plain);

/// The outline of what an equipment slot of the player's hero takes.
const ImageData& slotSilhouette(int slot);

}  // namespace vh
