/*
 * Turns a touch on the battlefield into a unit or a pet and opens the panel about it. A point
 * becomes a grid cell in findUnitAt, which the tests for graves and for enemies share, while pets
 * are hit by their own shape. Panels are made on first use, stay children of the screen and are
 * filled anew for each fighter, so closing one hides it and leaves its pointer set.
 */
#include "game/battle_ui/inspect/field_inspector.h"

#include "battle/pets/war_pet.h"
#include "config/class_type.h"
#include "game/battle_ui/inspect/info_lables.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_hero.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/units/render_war_pet.h"
#include "game/battle_view/war_helper.h"
#include "game/player/model/data_manager.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kPanelZ = 999;
/// A figure rises above its cell, so a touch on it is taken this much lower.
constexpr float kTouchDrop = 0.2f * WarHelper::kGridSize;

}  // namespace

RenderUnit* FieldInspector::findUnitAt(Vec2 point) {
    int column = WarHelper::screenXToLeftX(point.x, 1);
    const int row = WarHelper::screenYToBottomY(point.y - kTouchDrop, 1);

    // The columns of the left half count on below 0, through the gap and into the right half.
    const bool isLeft = column >= 0;
    // ~column is -column - 1, so -1 becomes 0 before the gap is taken off. The first column past
    // the gap thus comes out as 0, and a touch inside the gap ends up below 0.
    if (!isLeft) column = ~column - WarHelper::kCenterGap;

    if (!WarHelper::isGridValid(column, row, 1, 1)) return nullptr;
    return RenderUnitHelper::findUnit(column, row, isLeft);
}

bool FieldInspector::hitTestGrave(Vec2 point) {
    const RenderUnit* view = findUnitAt(point);
    return view && view->getGrave();
}

// Takes the member pointer by reference, so that the new panel is remembered there for the next
// call.
template <class Panel>
Panel& FieldInspector::obtain(Panel*& panel) {
    if (!panel) {
        panel = create<Panel>();
        screen_.addChild(panel, kPanelZ);
    }
    return *panel;
}

bool FieldInspector::hitTestEnemy(Vec2 point) {
    for (bool isLeft : {true, false}) {
        const RenderWarPet* pet = army_.getWarPet(isLeft);
        // Pets of both sides are tried before the units, and the first one hit uses up the touch.
        if (!pet || !pet->hitTest(point)) continue;

        obtain(petPanel_).showWarPet(pet->getLogicWarPet(), pet->getSkeleton()->getPosition());
        return true;
    }

    RenderUnit* view = findUnitAt(point);
    if (!view || view->isLeftLogic()) return false;

    view->displayClickon();
    // The unit still reacts and the touch still counts as answered when no panel may open.
    if (player().getHeroType() && !player().standaloneMode) showEnemyTip(*view);
    return true;
}

void FieldInspector::showEnemyTip(const RenderUnit& view) {
    if (!view.getClassType()->isHero()) {
        return obtain(troopPanel_).showUnit(view.getLogicUnit(), view.getSkeleton()->getTopPoint());
    }

    const auto showHero = [this](EnemyHeroInfoLable*& panel, const RenderUnit& hero) {
        obtain(panel).showHero(hero.getAttackType(), hero.getDefenceType(),
                               hero.getSkeleton()->getTopPoint());
    };
    showHero(enemyHeroPanel_, view);
    if (const RenderHero* own = army_.getSelfHero()) showHero(ownHeroPanel_, *own);
}

bool FieldInspector::closeUnlessHit(Vec2 point) {
    // Panels not needed so far are still null, here and in the loop below.
    if (troopPanel_ && troopPanel_->isHit(point)) return true;

    for (InfoLable* panel : std::initializer_list<InfoLable*>{troopPanel_, enemyHeroPanel_,
                                                              ownHeroPanel_, petPanel_}) {
        if (panel) panel->disappear();
    }
    return false;
}

}  // namespace vh
