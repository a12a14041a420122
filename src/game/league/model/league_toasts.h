#pragma once

#include <string>

#include "ui/notices/toast.h"

namespace vh {

/// The league's screens answer a refusal of the server in a colour of their own.
inline constexpr engine::Color3 kLeagueRefusalColor{218, 59, 19};

inline void showLeagueRefusal(const std::string& text) {
    Toast::showToast(text, Toast::kUsualStep, kLeagueRefusalColor);
}

}  // namespace vh
