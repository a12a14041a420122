/*
 * Turns the battle state of one fighter into a moving figure. After init has built the skeleton,
 * its animation players and the tint, the display methods choose a clip and hand it to play, which
 * makes it current. Each frame, update moves that clip on and asks the logic unit for its state
 * only once the clip is over, to decide what follows. In two states the end of a clip pushes the
 * logic unit on, so the battle also depends on these updates. Death ends in a fade, and then
 * finished_ stops the animation for good.
 */
#include "game/battle_view/units/render_unit.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "battle/battle_manager.h"
#include "battle/units/unit_helper.h"
#include "config/class_type.h"
#include "game/battle_view/field_effects.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/units/render_unit_listener.h"
#include "game/battle_view/units/unit_grave.h"
#include "game/battle_view/war_helper.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kCoveredScale = 1.1f;
// Opacity of a shadow unit, set on top of whatever skin it wears.
constexpr float kConjuredAlpha = 0.65f;
constexpr float kFirstDeathChance = 0.8f;
/// A body lies at least this long before it fades, which takes a second.
constexpr float kShortestDeathDelay = 1.25f;
constexpr float kDropSmokeDepth = 30;
// Passed as a time step in seconds, to carry a one-shot clip past its end in a single update.
constexpr float kLongerThanAnyAnimation = 999.99f;

// Accepts null, because a player is null when the figure lacks that animation.
bool isPlaying(const AnimationPlayer* player) {
    return player && player->isPlaying();
}

void showOnBone(Skeleton& skeleton, const char* boneName, const char* picture) {
    if (Bone* bone = skeleton.findBone(boneName)) bone->setAttachName(picture);
}

}  // namespace

// The skeleton, players and tint do not exist until init runs. They are built through virtual
// hooks, which a base constructor could not dispatch to a hero's overrides.
RenderUnit::RenderUnit(RenderArmy& army, Unit& unit) : army_(army), unit_(unit) {
    setTouchManager(&army);
}

// Both figures hang in the scene rather than under this view, so they are taken out by hand.
// Either can be null: the skeleton before init, the mark until a fighter is given one.
RenderUnit::~RenderUnit() {
    if (skeleton_) skeleton_->removeFromParent();
    if (addHpMark_.skeleton) addHpMark_.skeleton->removeFromParent();
}

// A mirrored battle swaps the sides. A left unit gives true != true there, so it is drawn on the
// right, while isLeftLogic still says left.
bool RenderUnit::isLeftInBattle() const {
    return unit_.isLeft() != unit_.getBattleManager().isMirrored();
}

// Setting up

void RenderUnit::init() {
    // The order matters: the listener must exist before the unit receives it, and the position and
    // the idle clip need the skeleton, offset and players that initRenderDatas creates.
    initUnitListener();
    unit_.setListener(listener_.get());
    initRenderDatas();
    updatePosition();
    displayIdle(true);

    if (army_.getControllerType() == ControllerType::SetLayout) initGraveSpine();
}

void RenderUnit::initUnitListener() {
    listener_ = std::make_unique<RenderUnitListener>(*this);
}

// The skeleton comes first, since the players are looked up in it and the tint keeps a reference
// to it. Replacing skeleton_ after this point would leave that reference dangling.
void RenderUnit::initRenderDatas() {
    initSkeleton();
    initPlayers();
    color_.emplace(*skeleton_, unit_);
    offsetY_ = RenderUnitHelper::getRenderUnitOffset(getClassType());
    WarHelper::addSkeletonHS_Unit(*this);

    if (!army_.isWarReplay() && isLeftInBattle()) activeTouch(true);
}

void RenderUnit::initSkeleton() {
    // A class without a figure gets a blank one, so the rest of this class can use skeleton_
    // without a null check.
    skeleton_ = RenderUnitHelper::orBlank(SkeletonFactory::sharedManager()->createSkeletonByType(
        getClassType(), isLeftInBattle(), army_.getSpineBatch()));

    if (getClassType() == ClassType::mask_timer) {
        showOnBone(*skeleton_, "bone15", "unit_mask_flash3speedup2");
        showOnBone(*skeleton_, "bone16", "unit_mask_flashspeedup");
    }

    if (const char* skin = chooseSkin())
        SkeletonFactory::changeSkeletonWithSkinKey(skeleton_, skin);
    if (unit_.isShadowUnit()) skeleton_->setFixAlpah(kConjuredAlpha);
}

// Null means the plain look. In a reverted replay the red changes sides: right units lose it and
// left units gain it, except those whose source has a skin of its own.
const char* RenderUnit::chooseSkin() const {
    const BattleHost& host = army_.getHost();
    const ControllerType type = host.getControllerType();
    const bool reverted = type == ControllerType::Replay && host.isReplayReverted();
    if (!isLeftLogic()) return reverted ? nullptr : unit_red_colorkey;

    if (type == ControllerType::Task && host.getTaskMode() != TaskMode::Ordinary) {
        // In a special task only the units that must survive and cannot be dragged are marked. The
        // others return null here and do not show a source skin.
        const bool mustLive = host.getTaskMode() == TaskMode::NoDeath && !getUnitInfo().canDrag;
        return mustLive ? unit_tasknodie_colorkey : nullptr;
    }

    if (const char* skin = RenderUnitHelper::getSourceSkin(getUnitInfo().levelOrType)) return skin;
    return reverted ? unit_red_colorkey : nullptr;
}

// Names are tried in order of preference. The result is null when the figure has none of them, and
// play copes with that.
AnimationPlayer* RenderUnit::findPlayer(std::initializer_list<std::string_view> names, bool loop) {
    for (const std::string_view name : names) {
        if (AnimationPlayer* player = skeleton_->tryCreateAnimationPlayer(name, loop))
            return player;
    }
    return nullptr;
}

void RenderUnit::initPlayers() {
    // These two classes look for their attacks under other names. The fallbacks below let a figure
    // with a single attack fill both slots: a knight_storm tries attack_4, then attack_3, then
    // attack for its second one.
    const bool hasOwnAttacks =
        getClassType() == ClassType::orge_claw || getClassType() == ClassType::knight_storm;
    const char* first = hasOwnAttacks ? "attack_3" : "attack_1";
    const char* second = hasOwnAttacks ? "attack_4" : "attack_2";

    players_ = {
        .drop = findPlayer({"droponfloor"}),
        .stand = findPlayer({"stand"}, true),
        .walk = findPlayer({"walk"}, true),
        .attack1 = findPlayer({first, "attack"}),
        .attack2 = findPlayer({second, first, "attack"}),
        .attackUp = findPlayer({"attack_up"}),
        .attackDown = findPlayer({"attack_down"}),
        .death1 = findPlayer({"death_1", "death"}),
        .death2 = findPlayer({"death_2"}),
        .death3 = findPlayer({"death_3"}),
        .heavyHurt = findPlayer({"heavyhurt"}),
        .lightHurt = findPlayer({"lighthurt"}),
        .stun = findPlayer({"stun"}, true),
        .dashPrepare = findPlayer({"dashprepare"}),
        .dash = findPlayer({"dashattack"}, true),
        .stunAttack = findPlayer({"stunattack"}),
        .clickOn = findPlayer({"clickon"}),
    };
}

void RenderUnit::initGraveSpine() {
    if (!army_.getWarController().showsGraves()) return;

    // A recorded death frame of 1 or more means that the unit fell. Its grave then stands in for
    // the figure; units of the right side are hidden whether they fell or not.
    const bool hasFallen = getUnitInfo().getDeadFrame() >= 1;
    if (hasFallen) grave_ = std::make_unique<UnitGrave>(*this);
    if (hasFallen || !isLeftLogic()) skeleton_->setVisible(false);
}

// Animations

void RenderUnit::play(AnimationPlayer* player, bool randomStart) {
    // Set on each call, so that the next clip that exists clears it. When the clip is missing,
    // current_ keeps the old one, which still moves but no longer holds back the state.
    animationMissing_ = player == nullptr;
    if (!player) return;

    current_ = player;
    player->restart(randomStart);
}

void RenderUnit::displayIdle(bool randomStart) {
    play(players_.stand, randomStart);
}

// Having an upward attack marks a figure that aims by direction; its level attacks fall through to
// the random pick. A knight_storm without one follows the logic's choice instead of chance.
AnimationPlayer* RenderUnit::chooseAttack() {
    if (players_.attackUp) {
        if (unit_.isAttackTop()) return players_.attackUp;
        if (unit_.isAttackBottom()) return players_.attackDown;
    } else if (getClassType() == ClassType::knight_storm) {
        return unit_.getKnightSormSPAttack() ? players_.attack2 : players_.attack1;
    }
    return MathUtils::randomBoolean() ? players_.attack1 : players_.attack2;
}

AnimationPlayer* RenderUnit::chooseDeath() {
    if (unit_.deadByCriticalOrSpell() && players_.death3) return players_.death3;

    // With two usual deaths the first is taken about four times in five; with one it is always
    // taken.
    const bool isUsual = !players_.death2 || MathUtils::randomBoolean(kFirstDeathChance);
    return isUsual ? players_.death1 : players_.death2;
}

void RenderUnit::displayDead() {
    AnimationPlayer* death = chooseDeath();
    play(death);

    skeleton_->setSpBoneColorEnable(true);
    // The fade is timed to end with the clip. A 3 s death waits 2 s and fades in the last one; a 2
    // s death would wait 1 s, so the minimum of 1.25 s applies, as it does when there is no clip.
    color_->showDeadColor(std::max(kShortestDeathDelay, death ? death->getDuration() - 1 : 0));
}

// Other kinds, such as Freeze, start nothing and leave the pose as it is. As updateAnimation calls
// this whenever the clip has run out, a stagger repeats while the suspension lasts.
void RenderUnit::displaySuspend() {
    switch (unit_.getSuspend().getCurrentSuspendState()) {
        case SuspendKind::Stagger: return play(players_.heavyHurt);
        case SuspendKind::Stun:
        case SuspendKind::OrcStun: return play(players_.stun);
        default: return;
    }
}

// An overlay takes the hit in the figure's place. Otherwise the flinch starts without play, so it
// runs alongside the current clip and update must advance it separately. A hit during a flinch
// does not restart it.
void RenderUnit::displayLightHurt() {
    if (SuspendOverlay* overlay = getSuspendEffect()) return overlay->toInteract();

    const bool isFlinching = isPlaying(players_.heavyHurt) || isPlaying(players_.lightHurt);
    if (players_.lightHurt && !isFlinching && UnitHelper::isUnitControl(unit_)) {
        players_.lightHurt->restart();
    }
}

void RenderUnit::displayDrop() {
    const Vec2 centre = WarHelper::toScreen(unit_.getPosition());
    fieldEffects().startDropSmokeEffect(centre - Vec2{0, kDropSmokeDepth});
    play(players_.drop);
}

void RenderUnit::stopLightHurt() {
    if (players_.lightHurt) players_.lightHurt->stop();
}

void RenderUnit::stopCurrentAnimation() {
    if (!isPlaying(current_)) return;

    // A one-shot is run to its end before it stops; a loop has no end to reach.
    if (!current_->getLoop()) current_->update(kLongerThanAnyAnimation);
    current_->stop();
}

// Each frame

void RenderUnit::update(float dt) {
    skeleton_->setScale(unit_.getSpellCovered() ? kCoveredScale : 1);
    if (finished_) return;

    // Until the drop is over, the figure neither follows the unit's position nor reacts to its
    // state, and the clip runs at plain battle time.
    if (current_ && current_ == players_.drop) {
        if (!advance(dt)) displayIdle(true);
    } else {
        updatePosition();
        updateAnimation(getActucalTime(dt));
    }

    // Repeated after the pose has advanced, because a clip may switch these bones on again.
    for (Bone* bone : hiddenBones_) bone->setEnable(false);
    color_->update(dt);
    if (isPlaying(players_.lightHurt)) players_.lightHurt->update(dt);
    if (grave_) grave_->update(dt);
    updateAddHpMark(dt);
}

void RenderUnit::updatePosition() {
    skeleton_->setPosition(WarHelper::toScreen(unit_.getPosition()) + Vec2{0, offsetY_});
}

// Keeps the clip in step with the unit's speed: at an attack scale of 1.5, a frame of 0.1 s
// advances the attack by 0.15 s.
float RenderUnit::getActucalTime(float dt) const {
    switch (unit_.getState()) {
        case UnitState::Move: return dt * unit_.getMoveSpeedScale();
        case UnitState::Attack: return dt * unit_.getAttackSpeedScale();
        default: return dt;
    }
}

bool RenderUnit::advance(float dt) {
    // The update stands first in the condition so that the old clip keeps moving even when the
    // wanted one is missing and false is returned.
    if (isPlaying(current_)) return current_->update(dt) && !animationMissing_;

    // A figure in a shared batch follows its position only when it is posed.
    skeleton_->updateTransform();
    return false;
}

void RenderUnit::updateAnimation(float dt) {
    const UnitState state = unit_.getState();
    const bool mayBeCovered = state == UnitState::Suspend || state == UnitState::Dead;
    // Under an overlay the clip is not advanced at all. A dead unit therefore does not count as
    // finished before its overlay is gone.
    if ((mayBeCovered && getSuspendEffect()) || advance(dt)) return;

    // The first group holds its last pose until another display call comes. Bugle and DashPrepare
    // move the logic unit on when their clip ends, or at once if the figure lacks it. States not
    // listed, such as Attack, return to idle.
    switch (state) {
        case UnitState::Move:
        case UnitState::Spell:
        case UnitState::Forward:
        case UnitState::Dash:
        case UnitState::SpellSpecial: return;
        case UnitState::Suspend: return displaySuspend();
        case UnitState::Bugle: return unit_.toForward();
        case UnitState::DashPrepare: return unit_.toKnightDash();
        case UnitState::Dead:
            finished_ = color_->isDeadColorEnd();
            if (finished_) skeleton_->setVisible(false);
            return;
        default: return displayIdle(true);
    }
}

// Touches, tints and marks

void RenderUnit::touchDown(Vec2 point) {
    const bool isFrozen = unit_.getState() == UnitState::Suspend &&
                          unit_.getSuspend().getCurrentSuspendState() == SuspendKind::Freeze;
    if (!isFrozen || !isLeftInBattle() || !skeleton_->hitTest(point)) return;

    // The tap is posted as a battle input that names the unit by its grid place; nothing is
    // changed here directly.
    unit_.getBattleManager().postBattleClickIceInput(getUnitInfo().left, getUnitInfo().bottom);
}

void RenderUnit::setExternalColor(int kind) {
    if (kind != RenderUnitHelper::kNoTint) return color_->showExternal(kind);

    // A dead unit keeps its fading colour, but the cover mark is cleared all the same, so update
    // brings the scale back to 1.
    color_->showAttached();
    unit_.setSpellCovered(false);
}

// A name that the figure lacks is ignored, and a bone is listed only once.
void RenderUnit::addHideBone(std::string_view name) {
    Bone* bone = skeleton_->findBone(name);
    if (bone && std::ranges::count(hiddenBones_, bone) == 0) hiddenBones_.push_back(bone);
}

void RenderUnit::clearHideBone() {
    // The list is emptied as the bones are switched on; otherwise the next update would hide them
    // again.
    for (Bone* bone : std::exchange(hiddenBones_, {})) bone->setEnable(true);
}

// A unit has one mark at most, and the first call settles whether it is permanent. One that is not
// stays hidden until showAddhpEffect.
void RenderUnit::initAddhpEffect(bool permanent) {
    if (addHpMark_.skeleton) return;

    addHpMark_ = RenderUnitHelper::createLooping(spine_war_effect_elfAddHp, "stand");
    addHpMarkStays_ = permanent;
    addHpMark_.skeleton->setVisible(permanent);
    fieldEffects().addSkeletonNode(addHpMark_.skeleton);
}

void RenderUnit::showAddhpEffect(bool show) {
    if (addHpMark_.skeleton && !addHpMarkStays_) addHpMark_.skeleton->setVisible(show);
}

void RenderUnit::warOver() {
    if (addHpMark_.skeleton) addHpMark_.skeleton->setVisible(false);
}

void RenderUnit::updateAddHpMark(float dt) {
    Skeleton* mark = addHpMark_.skeleton;
    // A hidden mark is skipped, so one that death has hidden is not brought back from here.
    if (!mark || !mark->isVisible()) return;

    mark->setVisible(isAlive());
    mark->setPosition(skeleton_->getPosition());
    if (addHpMark_.player) addHpMark_.player->update(dt);
}

void RenderUnit::displayGraveClick() {
    if (grave_) grave_->collect();
}

}  // namespace vh
