#pragma once

#include <vector>

#include "game/battle_ui/cards/drag_ui_manager.h"

namespace vh {

/// The cards of the bar, from left to right: pets, then donated, gift, bought and own troops.
std::vector<CardKey> sortCards(const DragUIManager& manager);

}  // namespace vh
