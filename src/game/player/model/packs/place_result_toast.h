#pragma once

namespace vh {

enum class PlaceResult;

/// Tells the player why rewards do not fit into the bag. Says nothing when they do.
void dealOhterPlaceResultExceptOk(PlaceResult result);

}  // namespace vh
