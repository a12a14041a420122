/*
 * Stacks the battlefield's parts by depth and hands them the frame's time. The setters store each
 * part and add it as a child; update moves the shake on by real time, then asks updateSpellState
 * for the field's time and passes that to the parts. The launch and impact events switch
 * spellState_, which turns that time down during slow motion.
 */
#include "game/battle_view/battle_render_layer.h"

#include <cmath>

#include "assets/sound/sound_manager.h"
#include "core/display_util.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "game/battle_ui/boards/top_tip_borads.h"
#include "game/battle_view/bars/fight_hp_progress.h"
#include "game/battle_view/bars/ring_effect_mgr.h"
#include "game/battle_view/drag/drag_effect.h"
#include "game/battle_view/field_effects.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/war_back_ground.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kSlowMotionTime = 0.5f;
constexpr float kSpellLightTime = 1;

// The frame's time is divided by this plus one. At progress 0.1 it is 2 and time runs at a third;
// at 0.8 it is 5.6, so time is divided by 6.6; at 1 it is back to 0.
float getSlowness(float progress) {
    if (progress <= 0.2f) return 20 * progress;

    return progress <= 0.8f ? 2 * progress + 4 : 28 - 28 * progress;
}

}  // namespace

void BattleRenderLayer::BulletTime::active(float duration) {
    *this = {};
    duration_ = duration;
    active_ = true;
}

void BattleRenderLayer::BulletTime::update(float dt) {
    frameTime_ = dt;
    if (!active_) return;

    elapsed_ += dt;
    // Tested before the division, so a duration of 0 ends the slow motion without dividing by it.
    active_ = elapsed_ < duration_;
    if (active_) factor_ = getSlowness(elapsed_ / duration_);
}

bool BattleRenderLayer::init() {
    setFullSceenNode(this);
    EventUtil::addListener(this, &BattleRenderLayer::onWarSpellLaunch,
                           MyProtocal::Msg_HeroSpell_Launch);
    EventUtil::addListener(this, &BattleRenderLayer::onWarSpellImpact,
                           MyProtocal::Msg_HeroSpell_Impact);

    if (Node* effects = fieldEffects().getEffectNode()) {
        effects->removeFromParent(false);
        addChild(effects, kEffectZ);
    }
    return true;
}

void BattleRenderLayer::setWarBackGround(WarBackGround* background) {
    background_ = background;
    addChild(background, kBackGroundZ);
}

void BattleRenderLayer::setRingEffectMgr(RingEffectMgr* rings) {
    rings_ = rings;
    addChild(rings, kRingZ);
}

void BattleRenderLayer::setRenderArmy(RenderArmy* army) {
    army_ = army;
    addChild(army, kArmyZ);
}

void BattleRenderLayer::setDragEffect(DragEffect* dragEffect) {
    dragEffect_ = dragEffect;
    addChild(dragEffect, kDragZ);
}

void BattleRenderLayer::setHpProgress(FightHpProgress* bars) {
    bars_ = bars;
    addChild(bars, kHpZ);
}

// Leaves shakeOffset_ alone, as updateShake must still take the old offset off the position.
void BattleRenderLayer::shake(float duration, float amplitude, float delay) {
    shakeTime_ = duration;
    shakeAmplitude_ = amplitude;
    shakeDelay_ = delay;
}

bool BattleRenderLayer::isReplay() const {
    return army_ && army_->isWarReplay();
}

void BattleRenderLayer::onWarSpellLaunch() {
    // A launch during slow motion is let through and ends it, since spellState_ holds one state at
    // a time.
    if (isReplay() || spellState_ == SpellState::Light) return;

    spellState_ = SpellState::Light;
    spellLightTime_ = 0;
    SoundManager::sharedManager()->playSpellLight();
}

void BattleRenderLayer::onWarSpellImpact() {
    if (isReplay() || spellState_ == SpellState::SlowMotion) return;

    spellState_ = SpellState::SlowMotion;
    bulletTime_.active(kSlowMotionTime);
    if (background_) background_->setColorGray(false);
}

void BattleRenderLayer::update(float dt) {
    updateShake(dt);
    const float fieldTime = updateSpellState(dt);

    // Bars and halos read the figures' positions, so they come after army_. Parts that are not set
    // are skipped.
    for (Node* part : std::initializer_list<Node*>{dragEffect_, army_, bars_, rings_}) {
        if (part) part->update(fieldTime);
    }
    BattleTipHeroLeadPowerBorad::Instance()->update(fieldTime);
}

void BattleRenderLayer::updateShake(float dt) {
    if (shakeTime_ <= 0) return;

    Vec2 offset;
    if (shakeDelay_ <= 0) {
        shakeTime_ -= dt;
        // In the frame that uses up the time the offset stays zero, which puts the layer back at
        // rest. With a duration of 2, a delay of 1 and steps of 1, the first frame waits, the
        // second shakes and the third restores.
        if (shakeTime_ > 0) {
            offset = Vec2{randomFloat(-0.5f, 0.5f), randomFloat(-0.5f, 0.5f)} * shakeAmplitude_;
        }
    }
    shakeDelay_ -= dt;

    // Whole pixels, so that taking the offset away again leaves no error behind.
    offset = {std::round(offset.x), std::round(offset.y)};
    setPosition(getPosition() - shakeOffset_ + offset);
    shakeOffset_ = offset;
}

float BattleRenderLayer::updateSpellState(float dt) {
    if (spellState_ == SpellState::SlowMotion) {
        bulletTime_.update(dt);
        if (bulletTime_.isActive()) return bulletTime_.getTime();

        spellState_ = SpellState::None;
    } else if (spellState_ == SpellState::Light) {
        spellLightTime_ += dt;
        // Light does not change the field's time; it keeps further launches from replaying the
        // sound until kSpellLightTime has passed.
        if (spellLightTime_ >= kSpellLightTime) spellState_ = SpellState::None;
    }
    return dt;
}

}  // namespace vh
