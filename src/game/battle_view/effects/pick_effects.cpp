/*
 * Shows the balls that can be picked up, and the health or mana that is stolen in a fight. A ball
 * is born, waits for a tap, and posts that tap as an input to the battle manager; only when the
 * fight calls onItemExecuted does it fly and burst. PickEffect runs these states, and its
 * subclasses supply the figure through dress and the journey through fly. Potions and stolen
 * health or mana share BallFlight, a particle trail on a random curve.
 */
#include "game/battle_view/effects/pick_effects.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/heroes/hero_ai.h"
#include "config/battle_records.h"
#include "game/battle_ui/boards/battle_pick_item_tip.h"
#include "game/battle_view/effects/effect_places.h"
#include "game/battle_view/effects/war_effect_manager.h"
#include "game/battle_view/war_helper.h"
#include "util/math_utils.h"

namespace vh {
namespace {

using engine::Vec2;
using Kind = HeroRedBlueConfig;

constexpr float kTouchSize = BattleGrid::kGridSize * 1.5f;
constexpr float kAutomaticPickAge = 1;
constexpr float kStolenFlightTime = 0.66f;

/// The pictures of the potion ball's bones.
enum PotionPicture { kHealth, kMana, kOther };

constexpr std::array kPotionTrails = {ParticleTrail::Look::Red, ParticleTrail::Look::Green,
                                      ParticleTrail::Look::Yellow};

/// From `kBomb_Small` on.
constexpr std::array<const ResourceData*, 5> kBombSkeletons = {
    &spine_war_effect_dropball_bomb, &spine_war_effect_dropball_ice, &spine_war_effect_rbball,
    &spine_war_effect_dropball_poison, &spine_war_effect_dropball_addhp};

PotionPicture getPotionPicture(const PickItem& item) {
    if (item.getKind() == Kind::kRed_Small) return kHealth;
    return item.getKind() == Kind::kBlue_Small ? kMana : kOther;
}

void fillBall(EffectFigure& ball, int picture) {
    // Starts at bone 2, so the first two bones keep their pictures.
    for (int bone = 2; bone < std::ssize(ball->getBones()); ++bone) ball.showPicture(bone, picture);
}

}  // namespace

void BallFlight::start(Vec2 from, Vec2 to, float seconds, ParticleTrail::Look look) {
    const float rise = randomFloat(1.3f, 1.5f);
    const float lean = randomFloat(1.5f, 2.5f);
    // The control point lies above the higher end, near the middle. From (100, 200) to (300, 240),
    // a lean of 2 and a rise of 1.4 give (200, 336); leans of 1.5 and 2.5 would move x to 267 and
    // 160.
    curve_.prepare(from, {(from.x + to.x) / lean, std::max(from.y, to.y) * rise}, to, seconds);
    trail_.light(look, from);
}

bool BallFlight::update(float dt) {
    const bool isFlying = curve_.update(dt);
    trail_.moveTo(curve_.getCurrentPoint());
    // Only emission ends here, so the tail can fade out while the ball bursts; remove takes the
    // trail away.
    if (!isFlying) trail_.stop();
    return isFlying;
}

PickEffect::PickEffect() {
    setTouchManager(&warEffects());
}

void PickEffect::show(PickItem& item) {
    item_ = &item;
    item.setPickListener(this);
    state_ = State::Born;
    isTapped_ = false;

    // Must come before any use of getSkeleton, which reads ball_.
    ball_ = &dress(item);
    getSkeleton()->setPosition(WarHelper::toScreen(item.getPosition()));
    getSkeleton()->setVisible(true);
    // Undoes the darkening that an earlier use may have left.
    getSkeleton()->restoreColor();
    warEffects().addSkeletonNode(getSkeleton());
    ball_->play("born");

    activeTouch(true);
    BattlePickItemTip::Instance()->showPickFingerTip(getSkeleton());
}

void PickEffect::update(float dt) {
    switch (state_) {
        case State::Born:
        case State::Waiting: return wait(dt);
        case State::Flying:
            // A bomb answers at once and bursts in its first flying update; a potion answers only
            // when its flight is over.
            if (const auto destination = fly(dt)) burstAt(*destination);
            return;
        case State::Hit:
            if (!ball_->update(dt)) finish(false);
            return;
    }
}

void PickEffect::wait(float dt) {
    // The item has gone without being carried out, so the ball leaves without a burst.
    if (!item_) return finish(false);

    if (!ball_->update(dt)) {
        state_ = State::Waiting;
        ball_->loop("stand");
    }
    if (state_ != State::Waiting) return;

    // Full brightness lasts until half the life is left, then falls: 0.6 gives 1 and 0.25 gives
    // 0.5.
    getSkeleton()->setColor(std::min(2 * item_->getLifePercent(), 1.0f));
    // An automatic pick takes the same path as a finger, so isTapped_ also keeps it from being
    // posted again at every update.
    if (isPickedAutomatically()) touchDown(getSkeleton()->getPosition());
}

bool PickEffect::isPickedAutomatically() const {
    Hero* hero = item_->getBattleManager().getLogicLeftHero();
    if (!hero || hero->getHeroInfo().aiHero || item_->getAge() <= kAutomaticPickAge) return false;

    // A replay has no AI: its picks are in the record.
    return hero->getHeroAI() && hero->getHeroAI()->getDeposit();
}

void PickEffect::touchDown(Vec2 point) {
    if (isTapped_ || !item_ || !getSkeleton()->hitTest(point, kTouchSize, kTouchSize)) return;

    isTapped_ = true;
    activeTouch(false);
    onTapped();
    // The state stays as it is: the ball goes on waiting until the fight answers through
    // onItemExecuted.
    item_->getBattleManager().postBattlePickInput(item_->getIndex());
}

void PickEffect::onItemExecuted() {
    // isTapped_ is not asked for, so a pick that did not come from a tap on this ball, as in a
    // replay, starts the flight too.
    if (isFinished() || !item_) return;

    state_ = State::Flying;
    toFlyToTarget(*item_.get());
    BattlePickItemTip::Instance()->disappear(getSkeleton());
}

void PickEffect::burstAt(Vec2 point) {
    state_ = State::Hit;
    getSkeleton()->setPosition(point);
    // A potion was hidden for its flight and has to reappear for the burst.
    getSkeleton()->setVisible(true);
    getSkeleton()->restoreColor();
    ball_->play("click");
}

void PickEffect::finish(bool /*notify*/) {
    BattlePickItemTip::Instance()->disappear(getSkeleton());
    Entity::finish(false);
    ball_->remove();
    removeFromTouchManager();

    // The item must not call back an effect that has finished.
    if (item_) item_->setPickListener(nullptr);
    item_ = {};
}

RedBluePickEffect::RedBluePickEffect()
    : potion_(spine_war_effect_rbball), flash_(spine_war_effect_rbball) {}

EffectFigure& RedBluePickEffect::dress(const PickItem& item) {
    fillBall(potion_, getPotionPicture(item));
    fillBall(flash_, getPotionPicture(item));
    return potion_;
}

void RedBluePickEffect::onTapped() {
    // A second figure plays the click at the tapped spot, while the potion itself keeps its own
    // animation until the fight answers.
    flash_->setPosition(potion_->getPosition());
    warEffects().addSkeletonNode(flash_.get());
    flash_.play("click");
}

void RedBluePickEffect::toFlyToTarget(const PickItem& item) {
    hero_ = item.getBattleManager().getLogicLeftHero();
    // Only the trail is seen in flight.
    potion_->setVisible(false);
    flight_.start(potion_->getPosition(), getDestination(), PickItem::kFlightTime,
                  kPotionTrails[getPotionPicture(item)]);
}

std::optional<Vec2> RedBluePickEffect::fly(float dt) {
    if (flight_.update(dt)) return std::nullopt;
    // Asked for again on arrival, so the burst is on the hero even if he has moved since the curve
    // was laid.
    return getDestination();
}

Vec2 RedBluePickEffect::getDestination() const {
    // Without a hero the potion bursts where it lay.
    return hero_ ? centerOf(*hero_) : potion_->getPosition();
}

void RedBluePickEffect::update(float dt) {
    if (flash_->getParent() && !flash_.update(dt)) flash_.remove();
    PickEffect::update(dt);
}

void RedBluePickEffect::finish(bool notify) {
    PickEffect::finish(notify);
    flash_.remove();
    flight_.remove();
}

bool BombPickEffect::hasPicture(int kind) {
    // Five kinds in a row, from kBomb_Small on, have a skeleton. dress uses the same offset as an
    // index without a check, so a kind has to pass here first.
    return kind >= Kind::kBomb_Small && kind < Kind::kBomb_Small + std::ssize(kBombSkeletons);
}

EffectFigure& BombPickEffect::dress(const PickItem& item) {
    const int index = item.getKind() - Kind::kBomb_Small;
    std::optional<EffectFigure>& ball = balls_[index];
    if (!ball) ball.emplace(*kBombSkeletons[index]);

    // Fire shares the potions' skeleton, and must not pass for health.
    if (item.getKind() == Kind::kFire_Small) fillBall(*ball, kOther);
    return *ball;
}

std::optional<Vec2> BombPickEffect::fly(float /*dt*/) {
    return getSkeleton()->getPosition();
}

RedBlueFlyEffect::RedBlueFlyEffect() : SpineEffect(spine_war_effect_rbball, "click") {
    figure_.showBone("bone1", false);
}

void RedBlueFlyEffect::show(Unit& target, const Unit& source, bool red) {
    const PotionPicture picture = red ? kHealth : kMana;
    fillBall(figure_, picture);

    target_ = &target;
    isFlying_ = true;
    // Only the trail starts now; the figure is not shown before the arrival.
    flight_.start(WarHelper::toScreen(source.getPosition()), centerOf(target), kStolenFlightTime,
                  kPotionTrails[picture]);
}

void RedBlueFlyEffect::update(float dt) {
    if (!target_) return finish(false);
    if (!isFlying_) return SpineEffect::update(dt);

    isFlying_ = flight_.update(dt);
    // The target may have moved during the flight, so its centre is taken anew for the burst.
    if (!isFlying_) SpineEffect::show(centerOf(*target_));
}

void RedBlueFlyEffect::finish(bool notify) {
    SpineEffect::finish(notify);
    // The effect can finish in mid-flight, when the target is gone and the trail still emits.
    flight_.remove();
}

}  // namespace vh
