#pragma once

#include <vector>

#include "battle/battle_codes.h"
#include "battle/battle_constants.h"

namespace vh {

class ElfAddHPAction;
class Entity;
class Hero;
class ThrownBoomerang;
class ThrownWallStone;
class Unit;

/// Where a fight sends what is only seen or heard. Nothing here answers, and everything does
/// nothing by default. Points are in battle coordinates, delays in seconds. A fighter may have no
/// view (walls and pets have none of the usual kind), and then its effect is skipped.
class BattleEffects {
public:
    virtual ~BattleEffects() = default;

    // The screen and the sound.

    virtual void shake(float /*seconds*/, float /*strength*/, float /*delay*/) {}
    /// The shake of an explosion or a heavy spell.
    void shakeHard(float delay = 0) { shake(0.3f, 20, delay); }

    virtual void playSpellSound(int /*spellId*/, float /*delay*/) {}
    virtual void playUnitDeadByGoblin() {}
    virtual void playUseHPMP() {}
    virtual void playPickRBBall() {}
    virtual void playPickItem(int /*dropKind*/) {}

    // At a point.

    virtual void startWallExplore(BattlePoint, float /*scale*/) {}
    virtual void startMultiGobinBombEffect(BattlePoint) {}
    virtual void startNightmareHitEffect(BattlePoint, bool /*flip*/) {}
    virtual void startThrowStoneHitEffect(BattlePoint) {}
    virtual void startUndeadGraveHitEffect(BattlePoint) {}
    virtual void startBossOrgeIce(BattlePoint) {}
    virtual void startBossOrgePoison(BattlePoint) {}
    virtual void startBossOneeyeSpell0(BattlePoint, bool /*casterIsLeft*/) {}
    virtual void startSkyRockEffect(BattlePoint, bool /*casterIsLeft*/, float /*delay*/) {}
    virtual void startDropPoison(BattlePoint) {}
    virtual void startFightGuideEffect(BattlePoint) {}

    // On a fighter.

    virtual void startRebornEffect(Unit&) {}
    virtual void startShieldEffect(Unit&) {}
    virtual void startThornsEffect(Unit&) {}
    virtual void startEquipFlashEffect(Unit&) {}
    virtual void startFlash2Unit(Unit&) {}
    virtual void startElfBlood2MPHit(Unit&) {}
    virtual void startElfBlood2MPGet(Unit&) {}
    virtual void startOrcForward(Unit&) {}
    virtual void startDeadByExploreEffect(Unit&) {}
    virtual void startPurgeEffect(Unit&) {}
    virtual void startPVPendFlyEffect(Unit&) {}
    virtual void startAddHpBallEffect(Unit&) {}
    virtual void startAddMoneyEffect(Unit&, int /*amount*/) {}
    virtual void startHitNumber(Unit&, int /*damage*/) {}
    /// At the top of the hero's figure.
    virtual void startHeroForbidSpellEffect(Hero&) {}
    virtual void startHeroNoneedMPEffect(Hero&) {}
    /// 20 pixels above the pet's figure.
    virtual void starPetLaunchEffect(Unit& /*pet*/) {}

    // Between two fighters.

    virtual void startRedBlueFlyEffect(Unit& /*receiver*/, Unit& /*source*/, bool /*red*/) {}
    /// The one effect that acts back: a streak that is not a soul calls
    /// `receiver.deltaHp(amount)` when it arrives, provided that the receiver still lives.
    virtual void startUndeadBoold(Unit& /*receiver*/, Unit& /*source*/, float /*amount*/,
                                  bool /*soul*/) {}

    // For as long as an entity runs; hold it by an `EntityHandle`.

    virtual void startBoomerangeEfect(ThrownBoomerang&) {}
    virtual void startWallThrownEfect(ThrownWallStone&) {}
    /// A mark under each of the action's units: "born", then "stand" in a loop until the action
    /// `isEnded` or the unit dies.
    virtual void startElfHealMarks(ElfAddHPAction&) {}
    /// The shield effect, looping 100 pixels above the fighter's figure until `owner` finishes.
    virtual void startLoopingShield(Unit&, Entity& /*owner*/) {}

    // A fighter's own figure.

    virtual void attachColor(Unit&, UnitTint, bool /*on*/) {}
    /// Paints the whole figure for the rest of the fight.
    virtual void setFixColor(Unit&, float /*red*/, float /*green*/, float /*blue*/) {}
    virtual void displayLightHurt(Unit&) {}
    virtual void showAddhpEffect(Unit&, bool /*show*/) {}
    virtual void warOver(Unit&) {}
    /// The wall was given the pet skill `Unit::getWallSpellId`.
    virtual void createPetWall(Unit& /*wall*/) {}

    /// The orc turns to stone: look group 99; the bones "weapon_death", "weapon", "shield",
    /// "r_finger" and "hair" and the children tagged 997 and 991 hidden; spell attack 1103.
    virtual void showTransformedLook(Hero&) {}
    /// It starts to turn back: spell attack 0.
    virtual void clearSpellAttack(Hero&) {}
    /// It has turned back: the look of its row, and no hidden bone but "weapon_death".
    virtual void restoreHeroLook(Hero&) {}

    // The interface.

    /// Conjured units have arrived and need health bars.
    virtual void initShadowUnitHP(const std::vector<Unit*>&) {}
    /// The left hero's AI has used a scroll, so the spell's button shows a stale count.
    virtual void showScrollSpellNum(int /*spellId*/) {}
};

}  // namespace vh
