// The manager's life, and which effect answers which event. The starts that only name an effect and
// a place are in war_effect_starts.cpp.

#include "game/battle_view/effects/war_effect_manager.h"

#include <algorithm>

#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "battle/thrown/thrown.h"
#include "config/class_type.h"
#include "config/combat_types.h"
#include "engine/sprites/sprite_batch.h"
#include "game/battle_view/effects/face_effect.h"
#include "game/battle_view/effects/pick_effects.h"
#include "game/battle_view/effects/plain_effects.h"
#include "game/battle_view/effects/spell_effects.h"
#include "game/battle_view/effects/suspend_overlays.h"
#include "game/battle_view/effects/thrown_effects.h"
#include "game/battle_view/units/render_unit.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/war_helper.h"

namespace vh {
namespace {

constexpr std::size_t kActiveCapacity = 2560;
constexpr std::size_t kPoolCapacity = 640;
constexpr int kBatchQuads = 128;

// A weak match-up gives the plain spark whatever the attack type. Otherwise the attack type picks
// the picture and a strong match-up its heavy variant: at_sword with `Strong` gives
// image_sp_seq6_heavyblood, and with a restriction that is neither `Strong` nor `Weak`
// image_sp_seq6_blood.
SequenceImageData& chooseSpark(const AttackType* attack, const DefenceType* defence) {
    const Restriction restriction = WarHelper::getAttackDefenceRestriction(attack, defence);
    if (restriction == Restriction::Weak) return image_sp_seq6_spark;

    const bool heavy = restriction == Restriction::Strong;
    if (attack == AttackType::at_sword)
        return heavy ? image_sp_seq6_heavyblood : image_sp_seq6_blood;
    if (attack == AttackType::at_explode)
        return heavy ? image_sp_seq6_heavyblunt : image_sp_seq6_blunt;
    if (attack == AttackType::at_energy)
        return heavy ? image_sp_seq6_heavymagic : image_sp_seq6_magic;
    // Other attack types have no heavy variant, so `heavy` makes no difference to them.
    return image_sp_seq6_spark;
}

engine::Vec2 effectPointOf(const RenderUnit& view) {
    return RenderUnitHelper::getUnitEffectPoint(view);
}

}  // namespace

// Life

WarEffectManager* WarEffectManager::sharedManager() {
    // Made on the first call. The static reference keeps the manager alive when a render layer
    // that adopted it lets go.
    static const RefPtr<WarEffectManager> manager = engine::create<WarEffectManager>();
    return manager;
}

WarEffectManager::WarEffectManager() : EntityManager(kActiveCapacity, kPoolCapacity) {}
WarEffectManager::~WarEffectManager() = default;

void WarEffectManager::initResouce() {
    // The sprite batch doubles as the mark that the batches exist, which makes repeated calls
    // harmless.
    if (spriteNode_) return;

    spriteNode_ =
        engine::create<engine::SpriteBatch>(ResourceDataHelper::getTexture2D(image_war_effect));
    // Both pointers are still null here, so a later call tries again. Until then the add functions
    // drop what they are given.
    if (!spriteNode_) return;

    spineBatch_ = engine::create<SpineBatch>(kBatchQuads);
    addChild(spineBatch_, kSpriteDepth);
    addChild(spriteNode_, kSpriteDepth);
}

// Detaching the children is not enough: `initResouce` and the add functions test these pointers.
// With both reset, the next `initResouce` builds new batches, and nodes added before that are
// ignored.
void WarEffectManager::removeResouce() {
    removeAllChildren();
    spriteNode_.reset();
    spineBatch_.reset();
}

// Asking for the node also makes the batches if needed. The node is the manager itself, so whoever
// adopts it gets the batches and skeletons along with it.
engine::Node* WarEffectManager::getEffectNode() {
    initResouce();
    return this;
}

void WarEffectManager::onWarStart() {
    fighting_ = true;
    clearArrayByID(typeid(DropUnitSmokeEffect));
}

void WarEffectManager::clear() {
    fighting_ = false;
    // Qualified, since a plain `clear()` here would call this function again without end. The
    // batches stay; `removeResouce` is what drops them.
    EntityManager::clear();
}

// `z` orders the sprite inside the batch and is not one of the manager's own `Depth` values.
void WarEffectManager::addSpriteNode(Node* sprite, int z) {
    if (spriteNode_) spriteNode_->addChild(sprite, z);
}

// The skeleton becomes a child of the manager and not of the batch, so `depth` decides when it is
// visited, while its drawing goes through the shared batch. See `visit` for what that means above
// kSpriteDepth.
void WarEffectManager::addSkeletonNode(Skeleton* skeleton, Depth depth) {
    if (!spineBatch_) return;

    skeleton->setSpineBatch(spineBatch_);
    skeleton->updateTransform();
    addChild(skeleton, depth);
}

// Skeletons at kSkeletonDepth (20) fill the shared batch before its own turn at kSpriteDepth (30).
// Those at kHeroSpellDepth (40) fill it after that turn, so without the second visit they would
// miss this frame.
void WarEffectManager::visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) {
    Node::visit(renderer, parentToWorld);

    // The skeletons above the batch have filled it again.
    if (spineBatch_) spineBatch_->visit(renderer, parentToWorld);
}

// What the views report

void WarEffectManager::onAddEffect(RenderUnit& view, FrontEffect effect, Entity& source) {
    const Vec2 center = RenderUnitHelper::getUnitCenterPoint(view);
    // Words go to the fighter's effect point, while most of the bursts below use its centre.
    const auto say = [&](MangoOddData::Kind kind) {
        startMangoEffect(effectPointOf(view), MangoOddData::getMangoIndex(kind));
    };

    // There is no default: a value without a case would start nothing, and compilers can warn
    // about it.
    switch (effect) {
        case FrontEffect::Pierce: return startStingStabEffect(effectPointOf(view));
        // The four share one effect, and `startRedBlueImpactEffect` reduces the kind to a flag.
        case FrontEffect::HpBall:
        case FrontEffect::MpBall:
        case FrontEffect::HpPotion:
        case FrontEffect::MpPotion: return startRedBlueImpactEffect(center, effect);
        case FrontEffect::WarRoar: return startWarroarEffect(center);
        case FrontEffect::Blocked: return say(MangoOddData::Blocked);
        case FrontEffect::Immune: return say(MangoOddData::Immune);
        case FrontEffect::Dodged: return say(MangoOddData::Miss);
        case FrontEffect::DefenceUp: return startDefenceEffect(center);
        case FrontEffect::DefenceDown: return startReduceDPEffect(center);
        case FrontEffect::CrazyBomb: return startGoblinCrazySPHit(center);
        case FrontEffect::OrcTransformedHit: return startOrcTransHitEffect(center);
        case FrontEffect::BloodDrain: return startUndeadBloodHitEffect(center);
        case FrontEffect::Boulder: return startBossOrgeHit(center);
        // The two auras are the cases that need `source`: it becomes their owner, and they last
        // while it runs.
        case FrontEffect::Burn:
        case FrontEffect::Poison: return startUnitAttachEffect(view, effect, source);
        case FrontEffect::CoinsLost: return startMoneyLostEffect(view);
        case FrontEffect::MaskHeal: return startMaskHealEffect(center);
        case FrontEffect::PetHeal: return startWarPetEffect(view.getSkeleton()->getPosition());
        case FrontEffect::None:
        case FrontEffect::Ice: return;
    }
}

// A negative index from the helper shows no word, but the attack sound plays regardless.
void WarEffectManager::onUnitDoAttack(RenderUnit& view) {
    startMangoEffect(effectPointOf(view),
                     RenderUnitHelper::getAttackMangoIndex(view.getLogicUnit()));
    SoundManager::sharedManager()->playUnitAttack(view.getClassType());
}

void WarEffectManager::onUnitCriticalHurt(RenderUnit& view) {
    // The flag tells whether the fighter is dead by now, so the word fits a killing blow if the
    // damage has been applied before this report.
    startMangoEffect(effectPointOf(view), RenderUnitHelper::getCriticalIndex(!view.isAlive()));
}

// The spark and the word both appear on the target, though the word is chosen by the attacker.
void WarEffectManager::onUnitDamage(RenderUnit& attacker, RenderUnit& target) {
    onHitEffect(attacker, target);
    startMangoEffect(effectPointOf(target),
                     RenderUnitHelper::getDamageMangoIndex(attacker.getLogicUnit()));
}

void WarEffectManager::onHitEffect(RenderUnit& attacker, RenderUnit& target) {
    const Vec2 point = effectPointOf(target);
    startSequenEffect(point, target.isLeftInBattle(),
                      chooseSpark(attacker.getAttackType(), target.getDefenceType()));

    // Comes on top of the spark, and just for a target that survived the hit.
    if (attacker.getUnitType() == GlobalType::goblin && target.isAlive()) {
        launch<GoblinHitEffect>(point);
    }
}

void WarEffectManager::startUnitSuspendEffect(RenderUnit& view) {
    const SuspendKind kind = view.getLogicUnit().getSuspend().getCurrentSuspendState();
    switch (kind) {
        case SuspendKind::Stun:
        case SuspendKind::OrcStun:
            // A fighter that already has a stun effect keeps it, and a second stun adds none. The
            // kinds below start a new overlay on each call.
            if (!view.getLogicUnit().getStunEffect()) launch<UnitStunEffect>(view, kind);
            return;
        case SuspendKind::Freeze:
            view.getSkeleton()->disableSpBones();
            return launch<UnitFrozenEffect>(view);
        case SuspendKind::Pig: return launch<UnitPigEffect>(view);
        case SuspendKind::FlashHit: return launch<UnitFlashHitEffect>(view);
        case SuspendKind::None:
        case SuspendKind::Stagger: return;
    }
}

// Picks the picture by who throws, and the first match wins. A thrower that matches no branch gets
// no effect from here.
void WarEffectManager::startThrownEfect(Thrown& thrown) {
    const GlobalType* kind = thrown.getThrower().getUnitType();
    const ClassType* type = thrown.getThrower().getClassType();

    if (kind == GlobalType::hero_elf) {
        launch<ElfThrownEffect>(thrown);
    } else if (kind == GlobalType::shooter || kind == GlobalType::conjure2 ||
               type->isBossMedusa()) {
        launch<ShootThrownEffect>(thrown);
    } else if (kind == GlobalType::mask) {
        // The two goblin classes are tested before the goblin unit type. Swapped, a thrower that
        // passes both tests would get the single rocket of `GoblinThrownEffect` and never split.
        launch<MaskerThrownEffect>(thrown);
    } else if (type == ClassType::goblin_multi || type == ClassType::goblin_missile) {
        launch<GoblinMultiThrownEffect>(thrown);
    } else if (kind == GlobalType::goblin) {
        launch<GoblinThrownEffect>(thrown);
    } else if (kind == GlobalType::viking || type == ClassType::knight_storm) {
        launch<VikingThrownEffect>(thrown);
    } else if (type->isBossOrge()) {
        launch<BossOrgeThrownEffect>(thrown);
    }
}

// The item's own class decides first, then its kind. An item that fits neither branch starts no
// effect.
void WarEffectManager::startRedBluePickEffect(PickItem& item) {
    if (dynamic_cast<RedBluePickItem*>(&item)) {
        launch<RedBluePickEffect>(item);
    } else if (BombPickEffect::hasPicture(item.getKind())) {
        launch<BombPickEffect>(item);
    }
}

// Unlike the launched effects, this one is not added to the active entities: the manager neither
// updates nor pools it, and keeps no reference to it. Placing it is up to the caller.
RestraintFaces* WarEffectManager::createFaceEffect(const UnitArmy& enemy) {
    auto* faces = engine::create<FaceEffect>();
    faces->initFaceImage(enemy);
    return faces;
}

// An action may have several marks, as `startElfHealMarks` launches one per unit. The answer stays
// true until the last of them finishes; a finished mark that is still in the active list does not
// count.
bool WarEffectManager::isElfHealShowing(const ElfAddHPAction& action) const {
    return std::ranges::any_of(getActiveEntities(), [&action](const auto& effect) {
        const auto* mark = dynamic_cast<const ElfHealMarkEffect*>(effect.get());
        return mark && !mark->isFinished() && mark->belongsTo(action);
    });
}

// Sounds

void WarEffectManager::playSpellSound(int spellId, float delay) {
    SoundManager::sharedManager()->playSpellSound(spellId, delay);
}

// The sounds are passed straight on to the shared sound manager, so that the simulation can ask
// for them through the same interface as its effects.
void WarEffectManager::playUnitDeadByGoblin() {
    SoundManager::sharedManager()->playUnitDeadByGoblin();
}

void WarEffectManager::playUseHPMP() {
    SoundManager::sharedManager()->playUseHPMP();
}

void WarEffectManager::playPickRBBall() {
    SoundManager::sharedManager()->playPickRBBall();
}

void WarEffectManager::playPickItem(int dropKind) {
    SoundManager::sharedManager()->playPickItem(dropKind);
}

}  // namespace vh
