#pragma once

#include <memory>
#include <utility>

#include "battle/entity/entity_manager.h"
#include "engine/scene/node.h"
#include "game/battle_view/field_effects.h"
#include "game/battle_view/touch_able.h"

namespace engine {
class SpriteBatch;
}

namespace vh {

class PickItem;
class RenderUnit;
class SequenceImageData;
class Skeleton;
class SpineBatch;
class Thrown;

/// Starts, draws, updates and pools every short-lived effect of a fight, and is the sink that the
/// simulation sends its effects to. One lives for the whole process; each fight's render layer
/// adopts it.
///
/// A `Vec2` is a point on the screen and a `BattlePoint` one on the field. An effect on a fighter
/// that has no view is skipped.
class WarEffectManager : public engine::Node,
                         public EntityManager,
                         public TouchAbleManager,
                         public FieldEffects {
public:
    using Vec2 = engine::Vec2;

    /// The depths of its children. What shares a texture shares a depth, and so a draw call.
    enum Depth {
        kStreakDepth = 0,
        /// And the next few, one for each texture.
        kParticleDepth = 10,
        kSkeletonDepth = 20,
        kSpriteDepth = 30,
        kBadgeDepth = 31,
        kLabelDepth = 32,
        kNumberDepth = 35,
        kHeroSpellDepth = 40,
    };

    static WarEffectManager* sharedManager();

    WarEffectManager();
    ~WarEffectManager() override;

    // Life

    /// Makes the batches when a fight screen opens. Without them effects run unseen.
    void initResouce();
    void removeResouce();
    /// The smoke of the placement phase goes.
    void onWarStart() override;
    bool isFighting() const { return fighting_; }
    /// Ends and deletes every effect, running or pooled.
    void clear();

    Node* getEffectNode() override;
    TouchAbleManager* getTouchTargets() override { return this; }
    void updateEffects(float dt) override { updateEntities(dt); }
    void clearEffects() override { clear(); }

    // Where effects put their nodes

    engine::SpriteBatch* getSpriteNode() const { return spriteNode_; }
    SpineBatch* getSpineBatch() const { return spineBatch_; }
    void addSpriteNode(Node* sprite, int z);
    void addSkeletonNode(Skeleton* skeleton, Depth depth);
    void addSkeletonNode(Skeleton* skeleton) override { addSkeletonNode(skeleton, kSkeletonDepth); }
    void addSkeletonNodeHeroSpell(Skeleton* skeleton) {
        addSkeletonNode(skeleton, kHeroSpellDepth);
    }

    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

    // What the views report

    void onAddEffect(RenderUnit& view, FrontEffect effect, Entity& source) override;
    void onUnitDoAttack(RenderUnit& view) override;
    void onUnitCriticalHurt(RenderUnit& view) override;
    void onUnitDamage(RenderUnit& attacker, RenderUnit& target) override;
    void onHitEffect(RenderUnit& attacker, RenderUnit& target);

    void startThrownEfect(Thrown& thrown) override;
    void startRedBluePickEffect(PickItem& item) override;

    // At a point of the screen

    /// With a `target` the sequence loops until that entity finishes.
    void startSequenEffect(Vec2 point, bool flip, SequenceImageData& images,
                           Entity* target = nullptr);
    /// A comic word; a negative index shows none.
    void startMangoEffect(Vec2 point, int index);
    void startCritcalEffect(Vec2 point, bool flip) override;
    void startStingStabEffect(Vec2 point);
    void startRedBlueImpactEffect(Vec2 point, FrontEffect kind);
    void startWarroarEffect(Vec2 point);
    void startDefenceEffect(Vec2 point);
    void startReduceDPEffect(Vec2 point);
    void startGoblinCrazySPHit(Vec2 point);
    void startOrcTransHitEffect(Vec2 point);
    void startUndeadBloodHitEffect(Vec2 point);
    void startBossOrgeHit(Vec2 point);
    void startMaskHealEffect(Vec2 point);
    void startWarPetEffect(Vec2 point);
    void startWallHitEffect(Vec2 point, bool flip) override;
    void startWallExploreAt(Vec2 point, float delay) override;
    void startSpellEffect(Vec2 point, bool darken) override;
    void startDropSmokeEffect(Vec2 point) override;
    void startSetlayoutSoul(Vec2 from, Vec2 to);
    void startPVPEnemyHeroGetSoulByPoint(Vec2 point);
    void startNumberEffect(Vec2 point, float value);
    void startPVPMultiRoundEffect(int round);

    // On a fighter

    /// The overlay of whatever holds the fighter now.
    void startUnitSuspendEffect(RenderUnit& view) override;
    /// The aura of `Burn` or `Poison`, for as long as `owner` runs.
    void startUnitAttachEffect(RenderUnit& view, FrontEffect aura, Entity& owner);
    void startMoneyLostEffect(RenderUnit& view);
    void startIceFlyUnitEffect(RenderUnit& view, float scale) override;
    /// A thought bubble with the picture `type`, which follows the hero.
    void startHeroTipEffect(int type, RenderUnit& hero);
    void startEnemyLevelEffect(Unit& unit) override;
    void startHeroResurrectionEffect(Unit& unit) override;
    void startOrcTauntSelf(Unit& unit);
    void startOrcTauntTarget(Unit& unit);
    void startPVPEnemyHeroGetSoul(Unit& unit);
    void startUndeadBloodGetEffect(Unit& unit);

    RestraintFaces* createFaceEffect(const UnitArmy& enemy) override;
    bool isElfHealShowing(const ElfAddHPAction& action) const override;

    // What the simulation sends

    void playSpellSound(int spellId, float delay) override;
    void playUnitDeadByGoblin() override;
    void playUseHPMP() override;
    void playPickRBBall() override;
    void playPickItem(int dropKind) override;

    void startWallExplore(BattlePoint point, float scale) override;
    void startMultiGobinBombEffect(BattlePoint point) override;
    void startNightmareHitEffect(BattlePoint point, bool flip) override;
    void startThrowStoneHitEffect(BattlePoint point) override;
    void startUndeadGraveHitEffect(BattlePoint point) override;
    void startBossOrgeIce(BattlePoint point) override;
    void startBossOrgePoison(BattlePoint point) override;
    void startBossOneeyeSpell0(BattlePoint point, bool casterIsLeft) override;
    void startSkyRockEffect(BattlePoint point, bool casterIsLeft, float delay) override;
    void startDropPoison(BattlePoint point) override;
    void startFightGuideEffect(BattlePoint point) override;

    void startRebornEffect(Unit& unit) override;
    void startShieldEffect(Unit& unit) override;
    void startThornsEffect(Unit& unit) override;
    void startEquipFlashEffect(Unit& unit) override;
    void startFlash2Unit(Unit& unit) override;
    void startElfBlood2MPHit(Unit& unit) override;
    void startElfBlood2MPGet(Unit& unit) override;
    void startOrcForward(Unit& unit) override;
    void startDeadByExploreEffect(Unit& unit) override;
    void startPurgeEffect(Unit& unit) override;
    void startPVPendFlyEffect(Unit& unit) override;
    void startAddHpBallEffect(Unit& unit) override;
    void startAddMoneyEffect(Unit& unit, int amount) override;
    void startHitNumber(Unit& unit, int damage) override;
    void startHeroForbidSpellEffect(Hero& hero) override;
    void startHeroNoneedMPEffect(Hero& hero) override;
    void starPetLaunchEffect(Unit& pet) override;

    void startRedBlueFlyEffect(Unit& receiver, Unit& source, bool red) override;
    void startUndeadBoold(Unit& receiver, Unit& source, float amount, bool soul) override;

    void startBoomerangeEfect(ThrownBoomerang& boomerang) override;
    void startWallThrownEfect(ThrownWallStone& stone) override;
    void startElfHealMarks(ElfAddHPAction& action) override;
    void startLoopingShield(Unit& unit, Entity& owner) override;

private:
    /// Takes a `Kind` from its pool or makes one, shows it and lets it run.
    template <class Kind, class... Args>
    void launch(Args&&... args) {
        std::unique_ptr<Kind> effect = fetchEntity<Kind>();
        if (!effect) effect = std::make_unique<Kind>();

        effect->start();
        effect->show(std::forward<Args>(args)...);
        addEntityToActive(std::move(effect));
    }

    template <class Kind>
    void launchAtFeet(const Unit& unit);
    template <class Kind>
    void launchAtCenter(const Unit& unit);

    RefPtr<engine::SpriteBatch> spriteNode_;
    RefPtr<SpineBatch> spineBatch_;
    bool fighting_ = false;
};

inline WarEffectManager& warEffects() {
    return *WarEffectManager::sharedManager();
}

}  // namespace vh
