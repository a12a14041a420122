#pragma once

#include "battle/seam/battle_effects.h"
#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace vh {

class ClassType;
class PickItem;
class RenderUnit;
class Skeleton;
class Thrown;
class TouchAbleManager;
class UnitArmy;

/// A picture that takes a held fighter's place, or covers it: ice, a pig, lightning.
class SuspendOverlay {
public:
    /// The fighter under it was hit.
    virtual void toInteract() {}

protected:
    ~SuspendOverlay() = default;
};

/// The faces over the enemies that tell how a dragged class would fare against each.
class RestraintFaces : public engine::Node {
public:
    virtual void showFaceEffect(const ClassType* dragged) = 0;
    virtual void hideFaceEffect() = 0;
};

/// Where the simulation and the fighters' views send their effects. What concerns the field itself
/// is done here. The pooled effects are left to a subclass, since they build on the views.
class FieldEffects : public BattleEffects {
public:
    // The life of the pooled effects.

    /// What the render layer shows above the fighters.
    virtual engine::Node* getEffectNode() { return nullptr; }
    /// The pick-ups that can be tapped.
    virtual TouchAbleManager* getTouchTargets() { return nullptr; }
    virtual void onWarStart() {}
    virtual void updateEffects(float /*dt*/) {}
    /// Ends every effect. The views and the fight still exist.
    virtual void clearEffects() {}

    // What the views start. Points are on the screen.

    virtual void addSkeletonNode(Skeleton*) {}
    virtual void startThrownEfect(Thrown&) {}
    virtual void startRedBluePickEffect(PickItem&) {}
    virtual void startEnemyLevelEffect(Unit&) {}
    virtual void startHeroResurrectionEffect(Unit&) {}
    virtual void startDropSmokeEffect(engine::Vec2) {}
    virtual void startSpellEffect(engine::Vec2, bool /*mine*/) {}
    virtual void startCritcalEffect(engine::Vec2, bool /*flip*/) {}
    virtual void startWallHitEffect(engine::Vec2, bool /*flip*/) {}
    virtual void startWallExploreAt(engine::Vec2, float /*delay*/) {}
    virtual void startUnitSuspendEffect(RenderUnit&) {}
    virtual void startIceFlyUnitEffect(RenderUnit&, float /*scale*/) {}

    virtual void onUnitDoAttack(RenderUnit&) {}
    virtual void onUnitCriticalHurt(RenderUnit&) {}
    virtual void onUnitDamage(RenderUnit& /*attacker*/, RenderUnit& /*target*/) {}
    virtual void onAddEffect(RenderUnit&, FrontEffect, Entity& /*source*/) {}

    virtual RestraintFaces* createFaceEffect(const UnitArmy& /*enemy*/) { return nullptr; }
    /// See `ViewFeedback::isElfHealShowing`.
    virtual bool isElfHealShowing(const ElfAddHPAction&) const { return false; }

    // The field itself.

    void shake(float seconds, float strength, float delay) final;
    void attachColor(Unit& unit, UnitTint tint, bool on) final;
    void setFixColor(Unit& unit, float red, float green, float blue) final;
    void displayLightHurt(Unit& unit) final;
    void showAddhpEffect(Unit& unit, bool show) final;
    void warOver(Unit& unit) final;
    void createPetWall(Unit& wall) final;
    void showTransformedLook(Hero& hero) final;
    void clearSpellAttack(Hero& hero) final;
    void restoreHeroLook(Hero& hero) final;
    void initShadowUnitHP(const std::vector<Unit*>& units) final;
    void showScrollSpellNum(int spellId) final;
};

/// The effects of the process, which every field shares.
FieldEffects& fieldEffects();

}  // namespace vh
