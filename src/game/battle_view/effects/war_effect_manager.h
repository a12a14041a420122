#pragma once

#include <memory>
#include <utility>

#include "battle/entity/entity_manager.h"
#include "battle/seam/battle_effects.h"
#include "engine/scene/node.h"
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
                         public BattleEffects {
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
    void onWarStart();
    bool isFighting() const { return fighting_; }
    /// Ends and deletes every effect, running or pooled.
    void clear();

    // Where effects put their nodes

    engine::SpriteBatch* getSpriteNode() const { return spriteNode_; }
    SpineBatch* getSpineBatch() const { return spineBatch_; }
    void addSpriteNode(Node* sprite, int z);
    void addSprite(Node* sprite) { addChild(sprite, kSpriteDepth); }
    void addSkeletonNode(Skeleton* skeleton, Depth depth = kSkeletonDepth);
    void addSkeletonNodeHeroSpell(Skeleton* skeleton) {
        addSkeletonNode(skeleton, kHeroSpellDepth);
    }

    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

    // What the views report

    void onAddEffect(RenderUnit& view, FrontEffect effect, Entity& source);
    void onUnitDoAttack(RenderUnit& view);
    void onUnitCriticalHurt(RenderUnit& view);
    void onUnitDamage(RenderUnit& attacker, RenderUnit& target);
    void onHitEffect(RenderUnit& attacker, RenderUnit& target);

    void startThrownEfect(Thrown& thrown);
    void startRedBluePickEffect(PickItem& item);

    // At a point of the screen

    /// With a `target` the sequence loops until that entity finishes.
    void startSequenEffect(Vec2 point, bool flip, SequenceImageData& images,
                           Entity* target = nullptr);
    /// A comic word; a negative index shows none.
    void startMangoEffect(Vec2 point, int index);
    void startCritcalEffect(Vec2 point, bool flip);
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
    void startWallHitEffect(Vec2 point, bool flip);
    void startWallExplore(Vec2 point, float delay);
    /// A flipped rock, which is one of the left of the screen, announces its impact.
    void startSkyRockEffect(Vec2 point, bool flip, float delay);
    void startSpellEffect(Vec2 point, bool darken);
    void startDropSmokeEffect(Vec2 point);
    void startFightGuideEffect(Vec2 point);
    void startSetlayoutSoul(Vec2 from, Vec2 to);
    void startPVPEnemyHeroGetSoulByPoint(Vec2 point);
    void startNumberEffect(Vec2 point, float value);
    void startPVPMultiRoundEffect(int round);

    // On a fighter

    /// The overlay of whatever holds the fighter now.
    void startUnitSuspendEffect(RenderUnit& view);
    /// The aura of `Burn` or `Poison`, for as long as `owner` runs.
    void startUnitAttachEffect(RenderUnit& view, FrontEffect aura, Entity& owner);
    void startMoneyLostEffect(RenderUnit& view);
    void startIceFlyUnitEffect(RenderUnit& view, float scale);
    /// A thought bubble with the picture `type`, which follows the hero.
    void startHeroTipEffect(int type, RenderUnit& hero);
    void startEnemyLevelEffect(Unit& unit);
    void startHeroResurrectionEffect(Unit& unit);
    void startOrcTauntSelf(Unit& unit);
    void startOrcTauntTarget(Unit& unit);
    void startPVPEnemyHeroGetSoul(Unit& unit);
    void startUndeadBloodGetEffect(Unit& unit);

    /// The answer to `ViewFeedback::isElfHealShowing`.
    bool isElfHealShowing(const ElfAddHPAction& action) const;

    // BattleEffects

    void shake(float seconds, float strength, float delay) override;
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

    void attachColor(Unit& unit, UnitTint tint, bool on) override;
    void setFixColor(Unit& unit, float red, float green, float blue) override;
    void displayLightHurt(Unit& unit) override;
    void showAddhpEffect(Unit& unit, bool show) override;
    void warOver(Unit& unit) override;
    void createPetWall(Unit& wall) override;
    void showTransformedLook(Hero& hero) override;
    void clearSpellAttack(Hero& hero) override;
    void restoreHeroLook(Hero& hero) override;

    void initShadowUnitHP(const std::vector<Unit*>& units) override;
    void showScrollSpellNum(int spellId) override;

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

    RefPtr<engine::SpriteBatch> spriteNode_;
    RefPtr<SpineBatch> spineBatch_;
    bool fighting_ = false;
};

inline WarEffectManager& warEffects() {
    return *WarEffectManager::sharedManager();
}

}  // namespace vh
