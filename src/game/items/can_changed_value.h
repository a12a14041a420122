#pragma once

#include <cstdint>
#include <string>

namespace vh {

/// A number that an upgrade changes, as the upgrade screens list it. The unused one stays -1.
struct CanChangedValue {
    std::string name;
    int32_t intValue = -1;
    float floatValue = -1.0f;
    bool percent = false;
};

}  // namespace vh
