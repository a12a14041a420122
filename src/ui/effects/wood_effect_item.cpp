/*
 * Scatters splinters at a point, with a random shape for each and one of two flights. init() also
 * demands a skeleton, because the base accepts a missing one and start() uses it unchecked.
 */
#include "ui/effects/wood_effect_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "util/math_utils.h"

namespace vh {

bool WoodEffectItem::init() {
    return AnimEffectItem::init(spine_war_effect_wall) && getSkeleton();
}

void WoodEffectItem::start(float x, float y) {
    constexpr int kSplinterShapes = 5;

    setPostion({x, y});
    for (const int32_t index : {1, 2, 3}) {
        Bone* splinter = getSkeleton()->getBone(index);
        if (splinter) splinter->setAttachIndex(randomInt(kSplinterShapes));
    }
    changePlayer(randomInt(2) == 0 ? "fly_1" : "fly_2");
}

}  // namespace vh
