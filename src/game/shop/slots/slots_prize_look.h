#pragma once

namespace engine {
class Sprite;
}

namespace vh {

class ImageData;
struct SlotsItem;

/// The count a prize shows: a piece of equipment or of a legend suit is one, whatever else its
/// triple holds (a quality, a suit's part).
int shownPrizeCount(const SlotsItem& prize);

/// A prize of the slot machine as its kind is shown, in a square of `side` points anchored at its
/// centre: equipment in the frame of its quality, a legend piece in the legend frame, troops on
/// their board, a gem with its grade, a chest as its big box. `won`, when the spin put a piece of
/// equipment into the bag, is that piece's own picture.
engine::Sprite* makePrizeLook(const SlotsItem& prize, float side, const ImageData* won = nullptr);

}  // namespace vh
