/*
 * Puts the player's hero on the board and keeps his node, animation, fog, pets and action points
 * in step. His place belongs to data_: code here changes it there, and onPositionChange bends the
 * new place into board points and moves the node. On each frame update walks him first, then
 * restores points, animates by state_ and lets the pets follow. init must succeed before update
 * runs, since the walk, the arrow and the followers are made there and used unchecked.
 */
#include "game/map/hero/map_hero.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sound/sound_manager.h"
#include "config/class_type.h"
#include "config/combat_types.h"
#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "game/guide/lessons/purchase_guide_mgr.h"
#include "game/map/board/map_ground.h"
#include "game/map/board/map_loader.h"
#include "game/map/entities/map_camp_base.h"
#include "game/map/entities/map_item_trimmings.h"
#include "game/map/fog/eye_shot_cover.h"
#include "game/map/fog/war_fog.h"
#include "game/map/hero/map_hero_followers.h"
#include "game/map/hero/walk_info.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/model/map_local_data.h"
#include "game/map/model/map_units_data.h"
#include "game/map/scene/map_layer.h"
#include "game/player/looks/equipment_effects.h"
#include "game/player/looks/unit_skeleton_factory.h"
#include "game/player/model/data_manager.h"

namespace vh {

using namespace engine;

namespace {

/// Walking time runs this much faster than the clock.
constexpr float kWalkingPace = 1.4f;
// Action points come back in portions worth this many seconds.
constexpr int kRestoreSeconds = 5;

/// The share of the attack animation after which the blow has landed.
constexpr float kBlowLands = 0.4f;
constexpr float kDustScale = 0.66f;
constexpr uint8_t kInvisibleOpacity = 150;

/// The legend suit that brings a cloud of its own to stand on.
constexpr int kCloudSuit = 7;

// Only for the elf does the weapon matter, and only a sword or an explosive one; all other cases
// share kAttack1Ani.
const char* attackAnimation() {
    const ClassType* heroClass = player().getHeroType();
    if (heroClass->toUnitType() == GlobalType::hero_elf) {
        const AttackType* weapon = player().getEquippackData()->getAttackType();
        if (weapon == AttackType::at_sword) return "attack_5";
        if (weapon == AttackType::at_explode) return SkeletonFactory::kAttack3Ani;
    }
    return SkeletonFactory::kAttack1Ani;
}

}  // namespace

MapHero::MapHero() = default;
MapHero::~MapHero() = default;

bool MapHero::init(MapGround* ground) {
    _currentHero = this;
    ground_ = ground;
    geo_ = MapData::instance().getGeo();
    data_ = MapData::instance().getHeroData();
    if (!data_ || !initFigure()) return false;

    if (MapDust::isWanted()) dust_ = std::make_unique<MapDust>(*ground, kDustScale);
    walk_ = std::make_unique<WalkInfo>(geo_);
    data_->addObserver(this);

    // Must come before the followers are made: their constructor puts the pets at his position and
    // records his first pose.
    placeAtStart();
    followers_ = std::make_unique<MapHeroFollowers>(*ground, *this);
    restoreMarks();
    return true;
}

bool MapHero::initFigure() {
    Skeleton* figure =
        player().getHeroType() ? UnitSkeletonFactory::createOwnSkeleton(false) : nullptr;
    if (!figure) return false;

    figure->setScale(MapHelper::getMapSkeletonScale(player().getHeroType()->toUnitType()));
    initFromUnitSkeleton(MapItemType::hero, figure);
    // Needs the skeleton_ that initFromUnitSkeleton has just set.
    updateHeroLook();
    setID(MapUnitsData::kHeroId);
    setSelectMarginScale(0.2f);
    // A figure 150 high gets its arrow at 180.
    arrow_ = std::make_unique<MapItemArrow>(this, 1.2f * figure->getSize().height);

    standPlayer_ = figure->createAnimationPlayer(SkeletonFactory::kStandAni, true);
    runPlayer_ = figure->createAnimationPlayer("run", true);
    attackPlayer_ = figure->createAnimationPlayer(attackAnimation());
    return standPlayer_ && runPlayer_ && attackPlayer_;
}

// Stretches the box upwards to the arrow's top and leaves its lower edge alone. With the hero at y
// 200, anchor height 0, scale 1 and the arrow's top at 210, the top lies at 410; a box from 200
// with height 180 then grows to 210. A hidden arrow changes nothing.
Rect MapHero::getMarkedRect() const {
    Rect box = getBoundRect();
    if (arrow_ && arrow_->getVisible()) {
        const float top =
            getPositionY() + (arrow_->getTop() - getAnchorPointInPoints().y) * getScaleY();
        box.size.height = std::max(box.size.height, top - box.minY());
    }
    return box;
}

// Tries the saved position first, unless he is to go home, then the camp's starting point, and
// last the default start of a map without a camp, moved to the centre of its tile. The first two
// are adjusted to the path, as a stored point need not lie on it.
void MapHero::placeAtStart() {
    const MapData& map = MapData::instance();
    const MapCampBase* camp = ground_->getCamp();
    turn(map.getLastHeroTurn());

    if (!data_->getGoHome() && map.hasHeroPosition()) {
        data_->setVPosition(geo_->adjustToPath(data_->getVPosition()));
    } else if (camp) {
        data_->setVPosition(geo_->adjustToPath(camp->getHeroInitPos()));
        // Replaces the saved direction: starting to the left of the camp he faces left, with his
        // back to it.
        turn(data_->getVPosition().x < camp->getPositionX());
    } else {
        data_->setVPosition(MapHeroData::getCamplessStart(geo_->getContentSize()), false);
        adjustToTileCenter();
    }
    // Moves the node to the chosen place. He is not running yet, so this ends after setPosition,
    // and onEnter sees to the sight.
    onPositionChange();
}

void MapHero::restoreMarks() {
    const MapLocalData& local = MapData::instance().getLocalData();
    // An x of 0 or less means that no tomb is stored; the trail below is tested the same way.
    if (local.getTombData().x > 0) {
        setTomb(ground_->getLoader().addStandingSprite(image_bigmap_tomb, local.getTombData()));
    }
    if (local.getNaviStartData().x > 0) {
        creatArrow(local.getNaviStartData(), local.getNaviEndData());
    }
}

void MapHero::onEnter() {
    MapHeroBase::onEnter();
    data_->restartPower();

    // He was placed before there was any fog to clear.
    fogSpread();
    ground_->freshChildrenInSight(true);
    toStand(true);
}

void MapHero::onExit() {
    data_->pausePower();
    // The counterpart of addObserver in init, not of anything in onEnter.
    data_->removeObserver(this);
    MapHeroBase::onExit();
}

// His place

void MapHero::onDataChange(DataSubject*) {
    if (data_->getChange() == MapHeroData::Change::Position) onPositionChange();
}

void MapHero::onPositionChange() {
    const Vec2 drawn = geo_->bend(data_->getVPosition());
    setPosition(drawn);
    // Before he is on the running scene only the node moves; view, sight and map triggers wait.
    if (!isRunning()) return;
    if (isWalk()) ground_->keepTargetInView();

    ground_->freshChildrenInSight(false);
    if (MapLayer* layer = MapLayer::_currentInstance.get()) {
        layer->checkMapTrigger(geo_->points2map(drawn));
    }
}

void MapHero::setPosition(Vec2 point) {
    // An unchanged point clears no fog either, which is why onEnter calls fogSpread itself.
    if (point == getPosition()) return;

    MapHeroBase::setPosition(point);
    setZOrder(ground_->posy2ZOrder(point.y - 2));
    fogSpread();
}

void MapHero::fogSpread() {
    if (WarFog* fog = ground_->getWarFog()) {
        fog->spread(getPosition(), ground_->getEyeShotCover()->getHeroShotRadius());
    }
}

void MapHero::changeToPosition(Vec2 point) {
    const Vec2 place = geo_->customToStrictV(point);
    data_->setVPosition(place);
    ground_->setWinCenter(place);
    // Comes after the window has jumped, so that the children are judged by the new view.
    ground_->freshChildrenInSight(false);
}

void MapHero::adjustToTileCenter() {
    data_->setVPosition(geo_->customToStrictV(geo_->getTileCenter(data_->getVPosition())));
}

// Each frame

void MapHero::update(float dt) {
    // After a change of map or a logout he only waits for his scene to go.
    const MapData& map = MapData::instance();
    if (map.getHeroData() != data_ || !map.getUnitsData()) return;

    if (sleep_) sleep_->update(dt);
    updateLevelUp(dt);

    // Kept from before the doubling, so that acceleration does not bring action points back
    // faster. An accelerated frame of 0.02 s walks for 0.02 * 2 * 1.4 = 0.056 s but restores for
    // 0.02.
    const float frameTime = dt;
    if (getAccelerate()) dt *= 2;
    const float walkingTime = dt * kWalkingPace;
    MapHeroBase::update(dt);
    // Walking goes before the animation and the followers, so both work with the state and the
    // position reached in this frame.
    walk(walkingTime);
    restorePower(frameTime);
    animate(dt, walkingTime);

    if (dust_) dust_->update(dt);
    followers_->update(walkingTime);
    arrow_->update(dt);

    const auto* suit = skeleton_->getChildByTag<LengendSuitEffect>(LengendSuitEffect::kTag);
    getHalo()->setVisible(!suit || suit->getSuitType() != kCloudSuit);
}

void MapHero::restorePower(float dt) {
    // Timed by the frames: the game clock stands still between the server's replies and leaps on
    // coming back from the background, whose time the hero data has restored already.
    restoreClock_ += dt;
    if (restoreClock_ < kRestoreSeconds) return;

    // Subtracting keeps the remainder: 4.99 + 0.02 leaves 0.01 for the next portion. One call pays
    // one portion at most, so after a frame of 12 s the other 7 are worked off by the following
    // calls.
    restoreClock_ -= kRestoreSeconds;
    // Sleep is looked at only now, so the whole portion counts double if he sleeps at this moment.
    data_->updatePower(MapHelper::getPowerRestoreRate() * kRestoreSeconds * (sleep_ ? 2 : 1));
}

void MapHero::animate(float dt, float walkingTime) {
    switch (state_) {
        case State::Standing:
            if (BoardLayer::_currentLayer) BoardLayer::_currentLayer->hideHeroAcc();
            standPlayer_->update(dt);
            break;

        case State::Walking:
            runPlayer_->update(walkingTime);
            if (dust_) dust_->kickUp(getPosition(), facesLeft_);
            soundFootsteps();
            break;

        case State::PreparingFight:
            // Waits until the animation is past kBlowLands, or until its player reports the end.
            if (attackPlayer_->update(dt) && attackPlayer_->getPercent() <= kBlowLands) break;

            // Set before the target is told, so onHeroStop is called once and a state it may bring
            // about is not overwritten.
            state_ = State::EnteringFight;
            if (walk_->fightTarget) walk_->fightTarget->onHeroStop();
            break;

        case State::EnteringFight: attackPlayer_->update(dt); break;
    }
}

void MapHero::soundFootsteps() {
    const float stride = runPlayer_->getPercent();
    // Two stretches of the run cycle count as a foot on the ground. The flag lets only the first
    // frame in each sound: 0.38, 0.42, 0.46, 0.52 gives one step, at 0.42.
    const bool footDown = (stride > 0.4f && stride < 0.5f) || stride > 0.9f;
    if (footDown && !footstepSounded_) SoundManager::sharedManager()->playMapSfx(MapSfx::Move);
    footstepSounded_ = footDown;
}

// His looks

void MapHero::turn(bool left) {
    // The initial facesLeft_ of true matches the unflipped figure, so turning left at the start
    // needs no flip.
    if (std::exchange(facesLeft_, left) != left) skeleton_->setFlipX(!left);
}

void MapHero::updateHeroLook() {
    UnitSkeletonFactory::updateSelfHeroLook(skeleton_, true);
}

void MapHero::showLook(const EquipPackData::Slots& equipment) {
    UnitSkeletonFactory::updateHeroLook(skeleton_, player().getHeroType()->toUnitType(), equipment,
                                        true);
}

void MapHero::invisible() {
    skeleton_->runAction(fadeTo(1, kInvisibleOpacity));
    followers_->invisible();
}

void MapHero::visible() {
    skeleton_->runAction(fadeTo(1, 255));
    followers_->visible();
}

void MapHero::levelUp(bool showBox) {
    PurchaseGuideMgr::SharedManager()->levelUp();
    showLevelBox_ = showBox;
    levelUpAnimationOnly_ = false;
    levelUp_ = std::make_unique<MapLevelUpEffect>(*this);
}

void MapHero::onlyPlayLevelUpPlayer() {
    levelUpAnimationOnly_ = true;
    levelUp_ = std::make_unique<MapLevelUpEffect>(*this);
}

void MapHero::updateLevelUp(float dt) {
    if (!levelUp_ || levelUp_->update(dt)) return;

    // Cleared before the layer is called, so an effect started from there is not thrown away.
    levelUp_.reset();
    // The two endings below use the layer unchecked and rely on this test.
    if (!MapLayer::_currentInstance) return;

    levelUpAnimationOnly_ ? onlyPlayLeveUpfinish() : leveUpfinish();
}

void MapHero::onlyPlayLeveUpfinish() {
    MapLayer::_currentInstance->popDialog();
}

void MapHero::leveUpfinish() {
    MapLayer& layer = *MapLayer::_currentInstance;
    // Reading the flag also clears it, so the dialog after the map is shown once.
    if (std::exchange(MapData::instance().levelUpAfterMap, false)) {
        layer.showLevelAfterMap();
    } else {
        layer.checkLevel();
    }
    if (showLevelBox_) layer.setMapTouchEnabled(true);
}

}  // namespace vh
