/*
 * Builds a wall from one figure for each row, with flags and spare pieces on wide screens, and
 * runs their animations. All figures share one vector, in which a row's number is also its index,
 * so the rows must be added first. The listener passes on blows and the end of the wall;
 * `showExplore` only sets timers and orders explosions, and `update` then runs the fade and the
 * shakes down. `update` also compares the wall's health with the level last shown and changes the
 * pictures when it differs.
 */
#include "game/battle_view/units/render_wall.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "battle/units/unit.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/battle_view/field_effects.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/war_helper.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kRows = WarHelper::kGridRows;
constexpr int kWorstHealthLevel = 3;
/// From the wall to the next piece behind it.
constexpr float kPieceSpacing = 50;
// The column goes into the draw order, so -1 puts a flag one step below column 0 of its row.
constexpr int kFlagColumn = -1;

constexpr float kFadeTime = 1.5f;
constexpr int kShakeCount = 3;
constexpr float kShakeInterval = 0.25f;

/// What each wall skill of a pet adds to a piece.
constexpr std::pair<int, const char*> kSpellBones[] = {
    {11, "wall_iron"}, {12, "wall_green1"}, {12, "wall_green2"},
    {13, "wall_fire"}, {14, "wall_boomb"},  {15, "wall_ice"},
};

void showSpellBones(Skeleton& skeleton, int spellId) {
    for (const auto& [id, name] : kSpellBones) {
        // A bone is hidden unless its skill is the given one, so skill 12 shows both green bones,
        // and an id that is not in the table hides them all. Figures that lack a bone are passed
        // over.
        if (Bone* bone = skeleton.findBone(name)) bone->setForceNodraw(id != spellId);
    }
}

/// The explosions follow each other, the later the higher their number.
void explode(const Skeleton& piece, int number) {
    // Number 2 gets a delay of 0.5 to 0.8 and number 3 one of 0.7 to 1.1, so the ranges of
    // neighbours overlap a little.
    const float delay = number * MathUtils::random(0.2f, 0.3f) + MathUtils::random(0.1f, 0.2f);
    fieldEffects().startWallExploreAt(piece.getPosition() + Vec2{0, 8}, delay);
}

}  // namespace

void RenderWall::Piece::play(AnimationPlayer* player) {
    // Null is allowed and leaves the piece without a current animation, so `update` has nothing to
    // advance until the next call.
    current = player;
    if (player) player->restart();
}

void RenderWall::Piece::update(float dt) {
    // A player that returns false has ended, and the piece falls back to standing. This is how a
    // piece recovers from `born` and `hit`.
    if (current && !current->update(dt)) play(stand);
}

RenderWall::RenderWall(Unit& wall, RenderArmy& army, bool withListener) : wall_(wall), army_(army) {
    initSkeleton();
    if (!withListener) return;

    // The listener belongs to this object and the wall gets a bare pointer to it, so the wall must
    // not call it once this object is gone.
    listener_ = std::make_unique<RenderWallListener>(*this);
    wall.setListener(listener_.get());
}

RenderWall::~RenderWall() {
    for (Piece& piece : pieces_) piece.skeleton->removeFromParent();
}

bool RenderWall::isLeft() const {
    return wall_.isLeft();
}

bool RenderWall::isBattleLeft() const {
    return WarHelper::isBattleLeftSide(isLeft());
}

void RenderWall::initSkeleton() {
    // These must come before the flags and spare pieces, since `getSkeleton` and `showHurt` use
    // the row as an index.
    for (int row = 0; row < kRows; ++row) addWallSkeleton(row, 0);

    if (WarHelper::getVisibleWidth() > WarHelper::kScreenWidth) {
        // Outward is away from the field: negative x on the left of the screen. The flags stand 60
        // pixels out, the spare pieces of row 0 at 50 and 100.
        const float outward = isBattleLeft() ? -kPieceSpacing : kPieceSpacing;
        for (const int row : {1, 4}) addFlagSkeleton(row, 1.2f * outward);
        for (const int step : {1, 2}) addWallSkeleton(0, step * outward);
    }

    // Comes last so that it lifts every piece, the flags and spare ones included.
    offsetPosition({0, 7});
}

// The reference returned points into the vector, so it holds only until the next piece is added.
RenderWall::Piece& RenderWall::addPiece(const ResourceData& record, bool flip, int row, int column,
                                        float shiftX) {
    constexpr float kCell = WarHelper::kGridSize;
    const float x = isBattleLeft() ? WarHelper::kLeftWallOffset - kCell * 0.2f
                                   : WarHelper::kRightWallOffset + kCell * 0.1f;

    const AnimatedSkeleton figure = RenderUnitHelper::createLooping(record, "stand", flip);
    Skeleton& skeleton = *figure.skeleton;
    // The feet stand a quarter of a cell above the lower edge of the row.
    skeleton.setPosition(x + shiftX, WarHelper::battleEngineYToScreenY(row + 0.25f));
    paintForSide(skeleton);
    WarHelper::addSkeletonHS_Unit(&skeleton, row, column, 1);

    // `current` stays null here. A wall piece is first advanced after `showBorn` or `showHurt`,
    // while a flag starts its `born` animation as soon as it is added.
    pieces_.push_back({.skeleton = figure.skeleton,
                       .born = skeleton.createAnimationPlayer("born"),
                       .stand = figure.player});
    return pieces_.back();
}

void RenderWall::addWallSkeleton(int row, float shiftX) {
    Piece& piece =
        addPiece(spine_war_unit_wall, isBattleLeft(), row, WarHelper::kWallColumn, shiftX);
    piece.hit = piece.skeleton->createAnimationPlayer("behit");
    showSpellBones(*piece.skeleton, kNoSpell);
}

void RenderWall::addFlagSkeleton(int row, float shiftX) {
    Piece& flag = addPiece(spine_war_unit_wallFlag, !isBattleLeft(), row, kFlagColumn, shiftX);
    flag.isFlag = true;
    flag.play(flag.born);
}

void RenderWall::paintForSide(Skeleton& skeleton) const {
    if (!isBattleLeft()) SkeletonFactory::changeSkeletonWithSkinKey(&skeleton, unit_red_colorkey);
}

Skeleton* RenderWall::getSkeleton(int row) const {
    // A row off the grid gives the nearest real one: -1 becomes 0. The clamp also keeps the flags
    // and spare pieces, which lie behind the rows in the vector, out of reach.
    return pieces_[std::clamp(row, 0, kRows - 1)].skeleton;
}

void RenderWall::setVisible(bool visible) {
    for (Piece& piece : pieces_) piece.skeleton->setVisible(visible);
}

void RenderWall::offsetPosition(Vec2 offset) {
    for (Piece& piece : pieces_) {
        piece.skeleton->setPosition(piece.skeleton->getPosition() + offset);
        piece.skeleton->updateTransform();
    }
}

void RenderWall::showBorn() {
    for (Piece& piece : pieces_) piece.play(piece.born);
}

void RenderWall::showHurt(int row) {
    Piece& piece = pieces_[std::clamp(row, 0, kRows - 1)];
    piece.play(piece.hit);
    fieldEffects().startWallHitEffect(piece.skeleton->getPosition() + Vec2{0, 15}, isBattleLeft());
}

void RenderWall::createPetWall() {
    for (Piece& piece : pieces_) showSpellBones(*piece.skeleton, wall_.getWallSpellId());
    showBorn();
}

void RenderWall::showExplore() {
    // Reading the value also removes it, so it cuts short this one end only. The wall then
    // vanishes at once, with no explosions, shakes or slow fade.
    if (blackboard().getAndRemoveValue<bool>(MyProtocal::kFightGuideLetRightLost)) return fadeOut();

    shakesLeft_ = kShakeCount;
    // With no time left to wait, the first shake comes at the next update that has a positive
    // `dt`, and the other two follow at intervals of at least 0.25.
    shakeTime_ = 0;
    fadeTime_ = kFadeTime;

    for (int number = 0; number < kRows; ++number) {
        // The rows are drawn by chance and may repeat, so one piece can blow up twice and another
        // not at all.
        explode(*getSkeleton(MathUtils::randomInt(kRows)), number);
    }
    // The flags count from 0 again, so they blow up along with the rows and not after them.
    for (int number = 0; const Piece& piece : pieces_) {
        if (piece.isFlag) explode(*piece.skeleton, number++);
    }
}

int RenderWall::getHealthLevel() const {
    if (virtual_) return 0;

    // The product runs from 0 at full health to 3.99 at none. The clamp keeps the level within 0
    // to 3 even if the share of health leaves its range.
    return std::clamp(toWhole((1 - wall_.getHpPercent()) * 3.99f), 0, kWorstHealthLevel);
}

void RenderWall::showHealthLevel(Skeleton& skeleton) const {
    if (Bone* bone = skeleton.findBone("wall")) bone->setAttachIndex(healthLevel_);
    // The skin goes on after the new picture is chosen, so that it is applied to that picture as
    // well.
    paintForSide(skeleton);
}

void RenderWall::update(float dt) {
    updateFade(dt);

    // Stores the new level and hands back the old one. The new one must be in the field before the
    // loop, because `showHealthLevel` reads it from there.
    const int shownLevel = std::exchange(healthLevel_, getHealthLevel());
    for (Piece& piece : pieces_) {
        piece.update(dt);
        if (healthLevel_ != shownLevel && !piece.isFlag) showHealthLevel(*piece.skeleton);
    }

    updateShakes(dt);
}

void RenderWall::updateFade(float dt) {
    // Zero or less means that no fade is running. With 0.75 of the 1.5 left, the pieces are at
    // 0.5; at the end they are hidden.
    if (fadeTime_ <= 0) return;

    fadeTime_ -= dt;
    if (fadeTime_ <= 0) return fadeOut();

    for (Piece& piece : pieces_) piece.skeleton->setColor(fadeTime_ / kFadeTime);
}

void RenderWall::updateShakes(float dt) {
    if (shakesLeft_ == 0) return;

    shakeTime_ -= dt;
    if (shakeTime_ >= 0) return;

    shakeTime_ = kShakeInterval;
    --shakesLeft_;
    fieldEffects().shake(0.15f, 20, 0);
}

void RenderWallListener::onStateChange(UnitState newState, UnitState /*oldState*/) {
    if (newState == UnitState::Dead || newState == UnitState::Lose) wall_.showExplore();
}

void RenderWallListener::onDamage(Unit* attacker, bool /*critical*/) {
    // The piece hit is the one at the attacker's top row. Damage without an attacker shows
    // nothing.
    if (attacker) wall_.showHurt(attacker->getInfo().top);
}

}  // namespace vh
