#pragma once

#include <string>

namespace vh {

/// How long ago something was, in the player's language: "3 days ago", "just now".
std::string getTimeString(int seconds);

}  // namespace vh
