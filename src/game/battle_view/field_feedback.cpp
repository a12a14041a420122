/*
 * Answers the simulation's questions by reading the current state of the views, their animation
 * players and the skeleton data. Nothing is stored between calls. A missing view gets an answer
 * that lets the simulation go on: a length of 0, not playing, or already over.
 */
#include "game/battle_view/field_feedback.h"

#include "assets/catalogue/catalogue.h"
#include "config/spell_ids.h"
#include "game/battle_view/field_effects.h"
#include "game/battle_view/units/render_hero.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/war_helper.h"

namespace vh {
namespace {

// The length is 0 when the skeleton data or its default animation is missing.
float getDefaultLength(const ResourceData& record) {
    const SkeletonData* data = SkeletonFactory::sharedManager()->getSkeletonData(record);
    const auto* animation = data ? data->findAnimation(SkeletonFactory::kDefaultAni) : nullptr;
    return animation ? animation->duration : 0;
}

}  // namespace

float FieldFeedback::getUndeadSpellSwordAttackTime(const Hero& hero) const {
    const RenderHero* view = RenderUnitHelper::getRenderHeroFromUnit(hero);
    return view ? view->getUndeadSpellSwordAttackTime() : 0;
}

bool FieldFeedback::isDisplayUndeadSpellSwordAttack(const Hero& hero) const {
    const RenderHero* view = RenderUnitHelper::getRenderHeroFromUnit(hero);
    return view && view->isDisplayUndeadSpellSwordAttack();
}

// Only a running animation that doesn't loop counts, so a looping one gives false.
bool FieldFeedback::isSpecialSpellPlaying(const Hero& hero) const {
    const RenderHero* view = RenderUnitHelper::getRenderHeroFromUnit(hero);
    const AnimationPlayer* player = view ? view->getCurPlayer() : nullptr;
    return player && player->isPlaying() && !player->getLoop();
}

// True as well when there is no cast to wait for: no view, no such player, another player showing,
// or a stopped cast. With seconds at 0.5, a running cast gives false at 0.3 and true from 0.5.
bool FieldFeedback::hasTransformCastReached(const Hero& hero, float seconds) const {
    const RenderHero* view = RenderUnitHelper::getRenderHeroFromUnit(hero);
    const AnimationPlayer* cast = view ? view->getSpellPlayer(spell_id::kOrcTransform) : nullptr;
    return !cast || view->getCurPlayer() != cast || !cast->isPlaying() ||
           cast->getElapsedTime() >= seconds;
}

bool FieldFeedback::isDeathOver(const Unit& unit) const {
    const RenderUnit* view = RenderUnitHelper::getRenderUnitFromUnit(unit);
    return !view || view->isFinished();
}

// The light flash counts for half its animation, so one of 0.8 seconds gives 0.4.
FlashLengths FieldFeedback::getFlashLengths() const {
    return {.hit = getDefaultLength(spine_map_creepLighted),
            .light = getDefaultLength(spine_war_effect_elfFlash) / 2};
}

bool FieldFeedback::isElfHealShowing(const ElfAddHPAction& action) const {
    return fieldEffects().isElfHealShowing(action);
}

ScreenPoint FieldFeedback::toScreen(BattlePoint point) const {
    const engine::Vec2 onScreen = WarHelper::toScreen(point);
    return {onScreen.x, onScreen.y};
}

}  // namespace vh
