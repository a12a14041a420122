/*
 * Runs the marks of a planned walk: footprints, flags, the ban sign, the trail's arrows and the
 * target mark. Footprints tell the manager when they come and go, and arrows count those calls
 * through `countCovering` to know when to hide. A flag passes through its fade states and takes a
 * tap only in the normal one, where it asks the current hero to confirm the walk.
 */
#include "game/map/markers/walk_markers.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "assets/sound/sound_manager.h"
#include "game/map/hero/map_hero_base.h"
#include "game/map/markers/map_instant_item_manager.h"
#include "game/map/model/map_helper.h"

namespace vh {
namespace {

constexpr float kFootprintReachInTiles = 0.1f;
constexpr float kFootprintFadeOutSpeed = 10;
constexpr float kBanSpeed = 1.3f;

constexpr int kWaitingFlag = 1;
constexpr int kConfirmedFlag = 2;

}  // namespace

bool PathPoint::init(MapInstantItemManager* manager, Type type) {
    manager_ = manager;
    if (!initSkeletonData(spine_map_path_point)) return false;

    setPathPointType(type);
    return true;
}

void PathPoint::setPathPointType(Type type) {
    showPicture("path_point", static_cast<int>(type));
}

void PathPoint::toFadeIn() {
    MapInstantItem::toFadeIn();
    play(currentPlayer_);
    // The manager is told this position, so the footprint must be placed before it fades in.
    manager_->checkArrowVisible(getPosition(), true);
}

void PathPoint::toFadeOut() {
    // `update` calls this on every frame that the walking hero is near. Without the check, one
    // footprint would be counted as leaving several times, and arrows that others still cover
    // would show.
    if (fadeState_ == FadeState::FadingOut) return;

    MapInstantItem::toFadeOut();
    play(currentPlayer_, true);
    manager_->checkArrowVisible(getPosition(), false);
}

void PathPoint::update(float dt) {
    MapInstantItem::update(dt);

    const MapHeroBase* hero = MapHeroBase::_currentHero.get();
    const float reach = MapHelper::getMapTileGridSize(kFootprintReachInTiles);
    if (hero && hero->isWalk() && hero->getPosition().distanceTo(getPosition()) < reach) {
        toFadeOut();
    }
}

void PathPoint::update_FadeOut(float dt) {
    // Passes on ten times the frame's time, so 0.02 seconds count as 0.2.
    MapInstantItem::update_FadeOut(dt * kFootprintFadeOutSpeed);
}

bool WalkFlag::initFlag(const ResourceData& record, float scale) {
    if (!initSkeletonData(record, SkeletonFactory::kBornAni, scale)) return false;

    // Kept under its own name, since `currentPlayer_` stands for whichever animation is playing.
    bornPlayer_ = currentPlayer_;
    clickPlayer_ = skeleton_->createAnimationPlayer(SkeletonFactory::kClickAni);
    return clickPlayer_ != nullptr;
}

bool WalkFlag::hitTest(engine::Vec2 point) {
    return getPosition().distanceTo(point) < MapHelper::getMapTileGridSize(1);
}

engine::Rect WalkFlag::getFigureRect() const {
    const engine::Size size = skeleton_->getSize();
    // The picture is centred on the skeleton's origin and stands on it: with the origin at (100,
    // 50), a size of 40 by 60 covers x from 80 to 120 and y from 50 to 110.
    return {getPosition() + skeleton_->getPosition() - engine::Vec2(size.width / 2, 0), size};
}

void WalkFlag::onClick() {
    if (fadeState_ != FadeState::Normal || !MapHeroBase::_currentHero) return;

    play(clickPlayer_);
    MapHeroBase::_currentHero->confirmWalk();
}

bool PathFlag::init() {
    if (!initFlag(spine_map_path_flag, 1.2f)) return false;

    SoundManager::sharedManager()->playMapSfx(MapSfx::Flag);
    showPicture("flag", kWaitingFlag);
    standPlayer_ = skeleton_->createAnimationPlayer(SkeletonFactory::kStandAni, true);
    return standPlayer_ != nullptr;
}

void PathFlag::toFadeOut() {
    WalkFlag::toFadeOut();
    play(bornPlayer_, true);
}

void PathFlag::toNormal() {
    WalkFlag::toNormal();
    play(standPlayer_);
}

void PathFlag::onClick() {
    // The same state check as in the base, so a tap during a fade does not change the picture.
    if (fadeState_ == FadeState::Normal) showPicture("flag", kConfirmedFlag);
    WalkFlag::onClick();
}

void PathFlag::update_Normal(float dt) {
    // When an animation that plays once, such as the click's, has run out, the flag goes back to
    // standing.
    if (!currentPlayer_->update(dt)) play(standPlayer_);
}

bool InteractiveFlag::init(bool isEnemy) {
    SoundManager::sharedManager()->playMapSfx(isEnemy ? MapSfx::Fight : MapSfx::Building);
    return initFlag(isEnemy ? spine_map_blade : spine_map_interactive, 1);
}

bool BanItem::init() {
    return initSkeletonData(spine_map_ban);
}

void BanItem::update(float dt) {
    if (!currentPlayer_->update(dt * kBanSpeed)) finish();
}

bool PathArrow::init() {
    if (!initSkeletonData(spine_map_guidearrow)) return false;

    currentPlayer_->setLoop(true);
    return true;
}

void PathArrow::countCovering(bool covered) {
    // An arrow may be younger than the footprint that leaves it.
    coverings_ = std::max(coverings_ + (covered ? 1 : -1), 0);
    setVisible(coverings_ == 0);
}

bool Target::init() {
    if (!initSkeletonData(spine_map_hero_acc)) return false;

    currentPlayer_->setLoop(true);
    return true;
}

}  // namespace vh
