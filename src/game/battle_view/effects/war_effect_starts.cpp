// Which effect each start of the manager shows, and where.

#include "battle/actions/hero_skill_actions.h"
#include "battle/heroes/hero.h"
#include "game/battle_view/effects/aura_effects.h"
#include "game/battle_view/effects/effect_places.h"
#include "game/battle_view/effects/hero_tip_effects.h"
#include "game/battle_view/effects/impact_effects.h"
#include "game/battle_view/effects/number_effects.h"
#include "game/battle_view/effects/pick_effects.h"
#include "game/battle_view/effects/plain_effects.h"
#include "game/battle_view/effects/spell_effects.h"
#include "game/battle_view/effects/streak_effects.h"
#include "game/battle_view/effects/thrown_effects.h"
#include "game/battle_view/effects/war_effect_manager.h"
#include "game/battle_view/units/render_unit.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/units/render_war_pet.h"
#include "game/battle_view/war_helper.h"

namespace vh {
namespace {

// Added after the conversion to screen points, so it is in screen units: a field point that maps
// to (100, 50) shows its poison at (100, 60).
constexpr engine::Vec2 kPoisonLift{0, 10};
// Added to the position of the pet's skeleton, so a pet at (100, 50) gets its launch effect at
// (100, 70).
constexpr engine::Vec2 kPetLaunchLift{0, 20};

}  // namespace

// At a point of the screen

void WarEffectManager::startSequenEffect(Vec2 point, bool flip, SequenceImageData& images,
                                         Entity* target) {
    // `launch` prefers an effect of the same class from the pool, so `show` may get an object that
    // has run before, and must set again whatever the last run left behind. This holds for each
    // start in this file.
    launch<SequenSpriteEffect>(point, flip, images, target);
}

void WarEffectManager::startMangoEffect(Vec2 point, int index) {
    // Checked here, so that callers can pass on whatever index the helpers give them. Index 0 is a
    // word like the others.
    if (index >= 0) launch<MangoEffect>(point, index);
}

void WarEffectManager::startCritcalEffect(Vec2 point, bool flip) {
    launch<CriticalEffect>(point, flip);
}

void WarEffectManager::startRedBlueImpactEffect(Vec2 point, FrontEffect kind) {
    // True for the two Hp kinds. Anything else counts as Mp, so a kind outside the four that
    // `onAddEffect` sends would show as Mp too.
    launch<UseRedBlueItemEffect>(point,
                                 kind == FrontEffect::HpBall || kind == FrontEffect::HpPotion);
}

void WarEffectManager::startStingStabEffect(Vec2 point) {
    launch<StingSpineEffect>(point);
}

void WarEffectManager::startWarroarEffect(Vec2 point) {
    launch<WarRoarEffect>(point);
}

void WarEffectManager::startDefenceEffect(Vec2 point) {
    launch<WarDefenceEffect>(point);
}

void WarEffectManager::startReduceDPEffect(Vec2 point) {
    launch<ReduceDPEffect>(point);
}

void WarEffectManager::startGoblinCrazySPHit(Vec2 point) {
    launch<GoblinCrazySPHitEffect>(point);
}

void WarEffectManager::startOrcTransHitEffect(Vec2 point) {
    launch<OrcTransHitEffect>(point);
}

void WarEffectManager::startUndeadBloodHitEffect(Vec2 point) {
    launch<UndeadBloodHitEffect>(point);
}

void WarEffectManager::startBossOrgeHit(Vec2 point) {
    launch<BossOrgeHitEffect>(point);
}

void WarEffectManager::startMaskHealEffect(Vec2 point) {
    launch<MaskHealEffect>(point);
}

void WarEffectManager::startWarPetEffect(Vec2 point) {
    launch<WarPetHealEffect>(point);
}

void WarEffectManager::startDropSmokeEffect(Vec2 point) {
    launch<DropUnitSmokeEffect>(point);
}

void WarEffectManager::startPVPEnemyHeroGetSoulByPoint(Vec2 point) {
    // The same effect as in `startPVPEnemyHeroGetSoul`, for callers that have a point and no unit.
    launch<PVPEnemyHeroGetSoul>(point);
}

void WarEffectManager::startWallHitEffect(Vec2 point, bool flip) {
    launch<WallHitEffect>(point, flip);
}

void WarEffectManager::startWallExploreAt(Vec2 point, float delay) {
    // Shares its effect with `startWallExplore`: this one sets the delay and keeps scale 1, the
    // other sets the scale and has no delay.
    launch<WallExplodeEffect>(point, delay, 1.0f);
}

void WarEffectManager::startSpellEffect(Vec2 point, bool darken) {
    launch<SpellHeroEffect>(point, darken);
}

void WarEffectManager::startSetlayoutSoul(Vec2 from, Vec2 to) {
    launch<SetlayoutSoulEffect>(from, to);
}

void WarEffectManager::startNumberEffect(Vec2 point, float value) {
    launch<NumberEffect>(point, value);
}

void WarEffectManager::startPVPMultiRoundEffect(int round) {
    launch<PVPMultiRoundEffect>(round);
}

// At a point of the field

void WarEffectManager::startMultiGobinBombEffect(BattlePoint point) {
    // The starts in this section convert the field point once, here, so their effects work in
    // screen points like those above. Passing a `BattlePoint` on unconverted would put the picture
    // in the wrong place.
    launch<GoblinBombEffect>(WarHelper::toScreen(point));
}

void WarEffectManager::startThrowStoneHitEffect(BattlePoint point) {
    launch<OrcThrowStoneHitEffect>(WarHelper::toScreen(point));
}

void WarEffectManager::startUndeadGraveHitEffect(BattlePoint point) {
    launch<UndeadGraveHitEffect>(WarHelper::toScreen(point));
}

void WarEffectManager::startBossOrgeIce(BattlePoint point) {
    launch<BossOrgeIceEffect>(WarHelper::toScreen(point));
}

void WarEffectManager::startBossOrgePoison(BattlePoint point) {
    launch<BossOrgePoisonEffect>(WarHelper::toScreen(point));
}

void WarEffectManager::startFightGuideEffect(BattlePoint point) {
    launch<FightGuideEffect>(WarHelper::toScreen(point));
}

void WarEffectManager::startWallExplore(BattlePoint point, float scale) {
    launch<WallExplodeEffect>(WarHelper::toScreen(point), 0.0f, scale);
}

void WarEffectManager::startNightmareHitEffect(BattlePoint point, bool flip) {
    // `flip` reaches the effect as it is, whereas the two starts below turn the caster's side into
    // a side of the view first.
    launch<NightmareHitEffect>(WarHelper::toScreen(point), flip);
}

void WarEffectManager::startBossOneeyeSpell0(BattlePoint point, bool casterIsLeft) {
    launch<BossOneeyeSpell0Effect>(WarHelper::toScreen(point),
                                   WarHelper::isBattleLeftSide(casterIsLeft), 0.0f);
}

void WarEffectManager::startSkyRockEffect(BattlePoint point, bool casterIsLeft, float delay) {
    // `casterIsLeft` is the simulation's side, and `isBattleLeftSide` turns it into the one to
    // draw, so the raw flag must not be handed to the effect.
    launch<SkyRockEffect>(WarHelper::toScreen(point), WarHelper::isBattleLeftSide(casterIsLeft),
                          delay);
}

void WarEffectManager::startDropPoison(BattlePoint point) {
    launch<DropPoisonEffect>(WarHelper::toScreen(point) + kPoisonLift);
}

// On a fighter

template <class Kind>
void WarEffectManager::launchAtFeet(const Unit& unit) {
    // A fighter without a figure is skipped silently. The effect gets a point and not the figure,
    // so it stays where the fighter stood at the launch, even if the fighter moves on.
    if (const Skeleton* figure = figureOf(unit)) launch<Kind>(figure->getPosition());
}

// Both templates are defined in this source file and not in the header, so a call from another
// source file would not link. New starts that use them belong here.
template <class Kind>
void WarEffectManager::launchAtCenter(const Unit& unit) {
    if (const Skeleton* figure = figureOf(unit)) launch<Kind>(figure->getCenterPoint());
}

void WarEffectManager::startShieldEffect(Unit& unit) {
    // This shield gets just a point. `startLoopingShield` shows the same class through another
    // `show`, with a figure and an owner.
    launchAtFeet<ShieldEffect>(unit);
}

void WarEffectManager::startThornsEffect(Unit& unit) {
    launchAtFeet<ThornsEffect>(unit);
}

void WarEffectManager::startFlash2Unit(Unit& unit) {
    launchAtFeet<Flash2UnitEffect>(unit);
}

void WarEffectManager::startHeroResurrectionEffect(Unit& unit) {
    launchAtFeet<HeroResurrectionEffect>(unit);
}

void WarEffectManager::startDeadByExploreEffect(Unit& unit) {
    launchAtFeet<DeadByExploreEffect>(unit);
}

void WarEffectManager::startPurgeEffect(Unit& unit) {
    launchAtFeet<CommonPurgeEffect>(unit);
}

void WarEffectManager::startEquipFlashEffect(Unit& unit) {
    launchAtCenter<FlashEffect>(unit);
}

void WarEffectManager::startElfBlood2MPHit(Unit& unit) {
    launchAtCenter<ElfBlood2MPHitEffect>(unit);
}

void WarEffectManager::startElfBlood2MPGet(Unit& unit) {
    launchAtCenter<ElfBlood2MPGetEffect>(unit);
}

void WarEffectManager::startOrcTauntSelf(Unit& unit) {
    launchAtCenter<OrcTauntSelfEffect>(unit);
}

void WarEffectManager::startOrcTauntTarget(Unit& unit) {
    launchAtCenter<OrcTauntTargetEffect>(unit);
}

void WarEffectManager::startPVPendFlyEffect(Unit& unit) {
    launchAtCenter<PVPendFlyEffect>(unit);
}

void WarEffectManager::startPVPEnemyHeroGetSoul(Unit& unit) {
    // The centre is looked up here and passed as a point, so the effect is set up just as in
    // `startPVPEnemyHeroGetSoulByPoint`.
    launchAtCenter<PVPEnemyHeroGetSoul>(unit);
}

void WarEffectManager::startUndeadBloodGetEffect(Unit& unit) {
    launchAtCenter<UndeadBloodGetEffect>(unit);
}

void WarEffectManager::startAddHpBallEffect(Unit& unit) {
    launchAtCenter<HpBallEffect>(unit);
}

void WarEffectManager::startRebornEffect(Unit& unit) {
    // Takes the place from the unit's field position and not from its figure, so it shows even for
    // a unit that has no view at the moment.
    launch<RebbornEffect>(WarHelper::toScreen(unit.getPosition()));
}

void WarEffectManager::startOrcForward(Unit& unit) {
    if (Skeleton* figure = figureOf(unit)) {
        // The figure's flip goes along, so that the effect faces the same way as the fighter.
        launch<OrcForwardEffect>(figure->getPosition(), figure->getFlipX());
    }
}

void WarEffectManager::startAddMoneyEffect(Unit& unit, int amount) {
    if (Skeleton* figure = figureOf(unit)) launch<AddCoinEffect>(figure->getTopPoint(), amount);
}

void WarEffectManager::startHitNumber(Unit& unit, int damage) {
    const Skeleton* figure = figureOf(unit);
    // Damage of 0 or less shows no number; 1 is the smallest that does.
    if (!figure || damage < 1) return;

    launch<HitBloodNumberEffect>(figure->getEffectPoint(), damage, unit.isLeft());
}

void WarEffectManager::startEnemyLevelEffect(Unit& unit) {
    // Hands over the unit and the figure themselves, and not a point, so the figure must not be
    // null here.
    if (Skeleton* figure = figureOf(unit)) launch<EnemyLevelEffect>(unit, *figure);
}

void WarEffectManager::startUnitAttachEffect(RenderUnit& view, FrontEffect aura, Entity& owner) {
    launch<UnitAttachEffect>(view, aura, owner);
}

void WarEffectManager::startMoneyLostEffect(RenderUnit& view) {
    launch<UnitMoneyLostEffect>(view);
}

void WarEffectManager::startIceFlyUnitEffect(RenderUnit& view, float scale) {
    // The view must have its skeleton by now: the position is read from it at once, with no
    // skipping as in the starts that go through `figureOf`.
    launch<IceFlyEffect>(view.getLogicUnit(), view.getSkeleton()->getPosition(), scale);
}

void WarEffectManager::startHeroTipEffect(int type, RenderUnit& hero) {
    // The skeleton is passed by reference, as the bubble follows the hero, so the view must have
    // one.
    launch<HeroTipEffect>(type, *hero.getSkeleton());
}

void WarEffectManager::startHeroForbidSpellEffect(Hero& hero) {
    if (Skeleton* figure = figureOf(hero)) {
        // Fixed at the top point of this moment, whereas the tip below gets the figure itself.
        launch<HeroTipForbidSpellEffect>(figure->getTopPoint(), hero);
    }
}

void WarEffectManager::startHeroNoneedMPEffect(Hero& hero) {
    if (Skeleton* figure = figureOf(hero)) launch<HeroTipNoNeedMpEffect>(*figure, hero);
}

void WarEffectManager::starPetLaunchEffect(Unit& pet) {
    // Pets have a view class of their own, so the lookup differs from `figureOf`. The view may
    // exist before or without its skeleton, hence the two tests.
    const RenderWarPet* view = RenderUnitHelper::getRenderWarPetFromUnit(pet);
    if (!view || !view->getSkeleton()) return;

    launch<PetLaunchEffect>(view->getSkeleton()->getPosition() + kPetLaunchLift);
}

// Between two fighters

void WarEffectManager::startRedBlueFlyEffect(Unit& receiver, Unit& source, bool red) {
    // The receiver's figure decides whether this starts; the source is handed on either way.
    if (figureOf(receiver)) launch<RedBlueFlyEffect>(receiver, source, red);
}

void WarEffectManager::startUndeadBoold(Unit& receiver, Unit& source, float amount, bool soul) {
    // Starts whether or not the two fighters have figures, so the effect itself has to deal with a
    // missing one.
    launch<UndeadBloodEffect>(receiver, source, amount, soul);
}

// For as long as an entity runs

void WarEffectManager::startBoomerangeEfect(ThrownBoomerang& boomerang) {
    // The effect holds the projectile by a handle and not by a plain pointer, since a finished
    // projectile may soon be in use for another throw.
    launch<BoomerangEffect>(boomerang);
}

void WarEffectManager::startWallThrownEfect(ThrownWallStone& stone) {
    launch<WallThrownEffect>(stone);
}

void WarEffectManager::startElfHealMarks(ElfAddHPAction& action) {
    // One mark for each unit: an action with three units launches three, and `isElfHealShowing`
    // stays true until all three are finished. With no units nothing starts, and it answers false.
    for (Unit* unit : action.getUnits()) launch<ElfHealMarkEffect>(action, *unit);
}

void WarEffectManager::startLoopingShield(Unit& unit, Entity& owner) {
    // The owner sets how long the shield lasts, and the figure is passed whole instead of as a
    // point. Without a figure there is no shield, even while the owner runs on.
    if (Skeleton* figure = figureOf(unit)) launch<ShieldEffect>(*figure, owner);
}

}  // namespace vh
