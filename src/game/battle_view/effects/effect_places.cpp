/*
 * Finds where on the screen an effect for a unit belongs, taking points from the skeleton of its
 * view and the row from the unit itself.
 */
#include "game/battle_view/effects/effect_places.h"

#include "assets/skeleton/skeleton.h"
#include "battle/units/unit.h"
#include "game/battle_view/units/render_unit.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/war_helper.h"

namespace vh {

Skeleton* figureOf(const Unit& unit) {
    const RenderUnit* view = RenderUnitHelper::getRenderUnitFromUnit(unit);
    return view ? view->getSkeleton() : nullptr;
}

engine::Vec2 centerOf(const Unit& unit) {
    const Skeleton* figure = figureOf(unit);
    return figure ? figure->getCenterPoint() : engine::Vec2();
}

void addToRowOf(const Unit& unit, Skeleton* skeleton, bool front) {
    // The row comes from the unit's own `bottom`, so this works without a view.
    WarHelper::addSkeletonHS_Buttom(skeleton, unit.getInfo().bottom, front);
}

int widthOf(const Unit& unit) {
    return unit.getClassConfig().width;
}

}  // namespace vh
