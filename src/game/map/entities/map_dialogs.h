#pragma once

#include <string>

#include "util/callback.h"

namespace vh {

class CloseButtonDialog;

/// What becomes of the map's menu while an entity's dialog is open.
enum class MenuMeanwhile { Stays, Leaves };

/// Opens a dialog over the map. `onClosed` runs once it has closed, after the menu has been called
/// back, or at once if the dialog could not be made.
void openOverMap(CloseButtonDialog* dialog, MenuMeanwhile menu, Callback<void()> onClosed = {});

/// What an entity that the hero has walked up to says when it opens nothing. The menu, which made
/// way for the walk, comes back as it does wherever else he stops.
void refuseOverMap(const std::string& warning);

}  // namespace vh
