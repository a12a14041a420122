/*
 * Runs the animations of the ring that marks the aim of a dragged spell. `state_` tells whether
 * the ring shows, fades or is hidden, and `current_` which animation plays. When an animation
 * ends, `update` moves on: birth leads to standing, and a fade to hiding. The derived class lets
 * the base place the ring, then swaps it for a sign where the point lies outside the battle.
 */
#include "game/battle_view/drag/drag_spell_effect.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/sprite.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/war_helper.h"

namespace vh {

using namespace engine;

DragSpellEffect::DragSpellEffect(Node& parent) {
    const AnimatedSkeleton ring = RenderUnitHelper::createLooping(spine_ui_spell_drag, "stand");
    skeleton_ = ring.skeleton;
    stand_ = ring.player;
    born_ = skeleton_->createAnimationPlayer("born");
    gone_ = skeleton_->createAnimationPlayer("gone");
    interrupt_ = skeleton_->createAnimationPlayer("interrupt");

    skeleton_->setVisible(false);
    showAimBones(false);
    parent.addChild(skeleton_, kZOrder);
}

DragSpellEffect::~DragSpellEffect() {
    // The parent holds the skeleton too, so without this the ring would stay in the scene.
    skeleton_->removeFromParent();
}

void DragSpellEffect::play(AnimationPlayer* player) {
    current_ = player;
    if (player) player->restart();
}

void DragSpellEffect::showAimBones(bool show) {
    for (const char* name : {"bone", "bone13", "bone14", "bone15"}) {
        if (Bone* bone = skeleton_->findBone(name)) bone->setEnable(show);
    }
}

void DragSpellEffect::show(Vec2 point, float range) {
    // The range counts only when the ring appears; later calls just move it. A call during a fade
    // starts the birth again.
    if (state_ != State::Showing) {
        state_ = State::Showing;
        skeleton_->setScale(range);
        skeleton_->setVisible(true);
        play(born_);
    }
    skeleton_->setPosition(point);
}

void DragSpellEffect::fadeOut(bool success) {
    state_ = State::Fading;
    play(success ? gone_ : interrupt_);
}

void DragSpellEffect::hide() {
    state_ = State::Hidden;
    skeleton_->setVisible(false);
}

void DragSpellEffect::update(float dt) {
    // A null `current_` counts as ended, so a fade without an animation hides the ring at the next
    // update.
    if (state_ == State::Hidden || (current_ && current_->update(dt))) return;

    // The call is virtual, so the derived class also hides its sign.
    if (state_ == State::Fading) return hide();
    play(current_ == born_ ? stand_ : current_);
}

void DragSpellEffect::changeToAimPlayer() {
    if (!findTarget_) findTarget_ = skeleton_->createAnimationPlayer("findtarget");
    if (current_ != findTarget_) play(findTarget_);
    showAimBones(true);
}

void DragSpellEffect::restoreDefaultStandPlayer() {
    // A standing ring is not restarted, and a birth is left to finish, since `update` then goes on
    // to standing.
    if (current_ == stand_ || current_ == born_) return;

    play(stand_);
    showAimBones(false);
}

DragSpellEffectEX::DragSpellEffectEX(Node& parent)
    : DragSpellEffect(parent), sign_(ResourceDataHelper::createSpirte(image_sp_onospell)) {
    sign_->setScale(1.5f);
    sign_->setVisible(false);
    parent.addChild(sign_, kZOrder);
}

DragSpellEffectEX::~DragSpellEffectEX() {
    sign_->removeFromParent();
}

void DragSpellEffectEX::show(Vec2 point, float range) {
    DragSpellEffect::show(point, range);

    const bool allowed = WarHelper::isPointInBattle(point);
    // Set on each call and after the base, which makes the skeleton visible when the ring appears.
    skeleton_->setVisible(allowed);
    sign_->setVisible(!allowed);
    sign_->setPosition(point);
}

void DragSpellEffectEX::hide() {
    DragSpellEffect::hide();
    sign_->setVisible(false);
}

bool DragSpellEffectEX::isForbidden() const {
    return sign_->isVisible();
}

}  // namespace vh
