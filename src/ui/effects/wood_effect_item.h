#pragma once

#include "ui/effects/anim_item.h"

namespace vh {

/// The splinters that fly from a practice target.
class WoodEffectItem : public AnimEffectItem {
public:
    /// False when its figure cannot be made.
    bool init();

    void start(float x, float y);
};

}  // namespace vh
