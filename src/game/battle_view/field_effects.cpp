/*
 * Carries out the effects that concern the field itself by finding the view of a fighter and
 * handing the call to it. Fighters are looked up through RenderUnitHelper, while the layer and the
 * controller are reached through the army that WarHelper holds. Every lookup is made afresh for
 * the call, and a null result turns the call into nothing, so the simulation can send an effect
 * for a fighter without a view.
 */
#include "game/battle_view/field_effects.h"

#include "game/battle_view/bars/fight_hp_progress.h"
#include "game/battle_view/battle_render_layer.h"
#include "game/battle_view/effects/war_effect_manager.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_hero.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/units/render_wall.h"
#include "game/battle_view/war_helper.h"

namespace vh {
namespace {

RenderUnit* viewOf(const Unit& unit) {
    return RenderUnitHelper::getRenderUnitFromUnit(unit);
}

RenderHero* viewOf(const Hero& hero) {
    return RenderUnitHelper::getRenderHeroFromUnit(hero);
}

// Goes from the army to its controller to the layer. Null stands for either no army or no layer,
// so callers need one test.
BattleRenderLayer* currentLayer() {
    const RenderArmy* army = WarHelper::getRenderArmy();
    return army ? army->getWarController().getBattleLayer() : nullptr;
}

}  // namespace

void FieldEffects::shake(float seconds, float strength, float delay) {
    if (BattleRenderLayer* layer = currentLayer()) layer->shake(seconds, strength, delay);
}

void FieldEffects::attachColor(Unit& unit, UnitTint tint, bool on) {
    if (RenderUnit* view = viewOf(unit)) view->setAttachColorType(static_cast<int>(tint), on);
}

// Both steps need the view: the skeleton takes the colour first, then the view's colour state is
// told to show what is attached.
void FieldEffects::setFixColor(Unit& unit, float red, float green, float blue) {
    RenderUnit* view = viewOf(unit);
    if (!view) return;

    view->getSkeleton()->setFixColor(red, green, blue, 1);
    view->getColor().showAttached();
}

void FieldEffects::displayLightHurt(Unit& unit) {
    if (RenderUnit* view = viewOf(unit)) view->displayLightHurt();
}

void FieldEffects::showAddhpEffect(Unit& unit, bool show) {
    if (RenderUnit* view = viewOf(unit)) view->showAddhpEffect(show);
}

void FieldEffects::warOver(Unit& unit) {
    if (RenderUnit* view = viewOf(unit)) view->warOver();
}

void FieldEffects::createPetWall(Unit& wall) {
    if (RenderWall* view = RenderUnitHelper::getRenderWallFromUnit(wall)) view->createPetWall();
}

void FieldEffects::showTransformedLook(Hero& hero) {
    if (RenderHero* view = viewOf(hero)) view->showTransformedLook();
}

// An ID of 0 stands for no spell attack.
void FieldEffects::clearSpellAttack(Hero& hero) {
    if (RenderHero* view = viewOf(hero)) view->setSpellAttackID(0);
}

void FieldEffects::restoreHeroLook(Hero& hero) {
    if (RenderHero* view = viewOf(hero)) view->restoreLook();
}

// The layer can exist without its progress bar, so each is tested.
void FieldEffects::initShadowUnitHP(const std::vector<Unit*>& units) {
    const BattleRenderLayer* layer = currentLayer();
    if (layer && layer->getFightHpProgress()) layer->getFightHpProgress()->initShadowUnitHP(units);
}

void FieldEffects::showScrollSpellNum(int spellId) {
    if (const RenderArmy* army = WarHelper::getRenderArmy()) {
        army->getWarController().showScrollSpellNum(spellId);
    }
}

// Hands out the pooled manager as its base type, so callers need not include its header.
FieldEffects& fieldEffects() {
    return warEffects();
}

}  // namespace vh
