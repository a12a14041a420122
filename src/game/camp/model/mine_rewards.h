#pragma once

#include <json/forwards.h>

namespace vh {

/// Applies what the server has credited from a mine or a pet: items, pet experience and money.
void receiveItemsToBackpack(const Json::Value& reply);

}  // namespace vh
