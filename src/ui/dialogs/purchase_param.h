#pragma once

#include <cstdint>
#include <string>

#include "ui/dialogs/box_result.h"

namespace vh {

/// A confirmation that lists several costs.
struct PurchaseParam {
    int32_t coin = 0;
    int32_t zeus = 0;
    int32_t material = 0;
    int32_t coreMaterial = 0;  ///< Not shown.
    int32_t soldierSoul = 0;
    int32_t spellSoul = 0;
    int32_t petSkillSoul = 0;  ///< Not shown.
    int32_t contribution = 0;

    std::string title{};
    std::string content{};
    BoxCallback callback{};

    /// No box opens for a price that the player cannot pay.
    bool silentWhenShort = false;
    bool richContent = false;
    /// The price check sets this.
    bool payAnimation = false;
};

}  // namespace vh
