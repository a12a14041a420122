#pragma once

namespace vh {

class CampLayer;

/// The camp grows with the maps that are won. When the player arrives on a page, this brings in
/// what has been earned there since the last visit, and saves that it has been shown.
void revealEarnedParts(CampLayer& layer, int page);

}  // namespace vh
