#pragma once

#include "game/items/item_base.h"

namespace vh {

class ChatSpeedUpData;

/// The item at the blacksmith's that a call for help is about, as it would look in the caller's
/// work slot. Null when the call describes nothing that exists.
ItemPtr createSpeedUpItem(const ChatSpeedUpData& call);

}  // namespace vh
