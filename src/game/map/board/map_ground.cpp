/*
 * Runs the world map's board: it builds the contents, ticks them, hides what the window does not
 * show and routes taps. Building goes in a fixed order: the loader fills the tile map and its
 * entities, then come the markers and the hero, then what hangs on the hero, and the fog last.
 * Children are sorted into lists as they are attached, and culling, ticking and the searches all
 * walk those lists. Culling decides which entities are visible and active, and the next update
 * reads those flags to choose whom to tick.
 */
#include "game/map/board/map_ground.h"

#include "assets/skeleton/skeleton.h"
#include "engine/sprites/sprite.h"
#include "game/guide/lessons/finger_lessons.h"
#include "game/map/board/map_loader.h"
#include "game/map/entities/map_camp_base.h"
#include "game/map/fog/eye_shot_cover.h"
#include "game/map/fog/war_fog.h"
#include "game/map/hero/map_hero.h"
#include "game/map/hero/map_hero_followers.h"
#include "game/map/markers/map_instant_item_manager.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/model/map_local_data.h"
#include "game/map/model/map_missions.h"
#include "game/map/model/map_units_data.h"
#include "game/map/scenery/map_fire_fly.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kLastMapWithArrows = 5;

bool isOwn(const MapItemWithType& item) {
    return item.getFaction() == MapFactionType::self;
}

bool isTeleporter(const MapItemWithType& item) {
    return item.getItemType() == MapItemType::teleporter;
}

// A sprite of 100 by 80 at (200, 50) with the anchor (0.5, 0) gives a box from (150, 50) to (250,
// 130). Scale and rotation are not taken into account.
Rect spriteBounds(const Node& sprite) {
    // The anchor in points by hand: hundreds of sprites are held against the window each frame.
    const Size size = sprite.getContentSize();
    const Vec2 anchor = sprite.getAnchorPoint();
    return {sprite.getPosition() - Vec2(anchor.x * size.width, anchor.y * size.height), size};
}

// The box has twice the skeleton's size, centred on its position: 60 by 100 becomes 120 by 200.
// The margin keeps a limb that swings out from vanishing at the window's edge.
Rect skeletonBounds(const Skeleton& skeleton) {
    const Size reach = skeleton.getSize() * 2;
    return {skeleton.getPosition() - reach.center(), reach};
}

// Three conditions must hold: an early map, no stored navigation start, which shows as a negative
// x, and no running guide of the second map.
bool wantsArrowsToEnemy() {
    return MapHelper::fightingID <= kLastMapWithArrows &&
           MapData::instance().getLocalData().getNaviStartData().x < 0 &&
           !GuideMap2UseMapEyeMgr::SharedManager()->isGuide();
}

}  // namespace

MapGround::MapGround() = default;
MapGround::~MapGround() = default;

// The ground registers itself before loading, so that code called by the loader can already reach
// it. While the loader runs, the hero, the markers and both fog layers are still null, and
// whatever is called during that time must cope with it.
bool MapGround::init(const std::string& tmxFile) {
    _currentGround = this;
    MapData::instance().setStage(this);
    resourceFile_ = tmxFile;

    loader_ = std::make_unique<MapLoader>(*this);
    if (!loader_->loadFromFile(tmxFile)) return false;

    instantItems_ = create<MapInstantItemManager>(this);
    hero_ = create<MapHero>(this);
    if (!hero_) return false;

    setFollowTarget(hero_);
    addChild(hero_);
    addFireFlies();

    if (!addFog()) return false;
    if (wantsArrowsToEnemy()) creatArrow();
    return true;
}

// Needs the hero, who is handed to each fly. The flies are ticked from their own list in update,
// and a failed creation just leaves fewer of them.
void MapGround::addFireFlies() {
    for (int i = 0; i < MapFireFly::countForMap(); ++i) {
        auto* flier = create<MapFireFly>(hero_);
        if (!flier) return;

        addChild(flier, board_order::kFireFlies);
        fireFlies_.push_back(flier);
    }
}

bool MapGround::addFog() {
    eyeShotCover_ = create<EyeShotCover>(this);
    if (!eyeShotCover_) return false;
    addChild(eyeShotCover_, board_order::kSightCover);

    warFog_ = create<WarFog>(this);
    if (!warFog_) return false;
    addChild(warFog_, board_order::kFog);

    // The fog is spread from the middle of the window with twice the ground's width, so a ground
    // 3000 wide passes 6000, far more than the distance to either side.
    if (MapHelper::isLeagueWarMap()) warFog_->spread(getWinCenter(), 2 * getWidth());
    return true;
}

void MapGround::creatArrow() {
    if (getCamp()) hero_->creatArrow(getCamp()->getPosition(), getEnemyCampPos());
}

// The window is placed first, because the culling at the end measures against it. The sight
// circles must also be open by then, since an entity outside them is left inactive.
void MapGround::onEnter() {
    centerOnArrival();
    MapBoard::onEnter();
    openSightCircles();
    for (MapFireFly* flier : fireFlies_) flier->startForCenter();

    if (const auto units = MapData::instance().getUnitsData()) units->reNotifyAll();
    checkChildVisible(true);
}

void MapGround::centerOnArrival() {
    // A map already in progress, or one without an own camp, opens on the hero; a fresh one opens
    // on the camp.
    const bool resumes = MapData::instance().isLoaded() || !getCamp();
    setWinCenter(resumes ? hero_->getPosition() : getCamp()->getPosition());
}

void MapGround::openSightCircles() {
    eyeShotCover_->addEyeShotTo(hero_);
    eyeShotCover_->addEyeShotTo(getCamp());
    hero_->getFollowers().addEyeShotProduct();

    const auto units = MapData::instance().getUnitsData();
    for (const auto& item : getItems()) {
        // Lighthouses that were taken earlier are lit again on each entry, since their state is
        // kept in the units data.
        if (item->getItemType() != MapItemType::lighthouse) continue;

        auto* lighthouse = dynamic_cast<MapItemForHeroAction*>(item.get());
        if (lighthouse && units && units->isDefeated(item->getID())) lighthouse->light();
    }
}

void MapGround::onExit() {
    MapBoard::onExit();
    MapData::instance().sync();
}

// Children

void MapGround::addItem(MapItemWithType* item) {
    addChild(item, posy2ZOrder(item->getLandY()));
}

std::vector<RefPtr<MapItemWithType>> MapGround::getItems() const {
    return {items_.begin(), items_.end()};
}

void MapGround::addNavigationTarget(MapItemWithType* item) {
    navigationTargets_.emplace_back(item);
}

// The first matching class wins, so a child lands in at most one list. A child of none of these
// classes is not culled here and keeps the visibility that others give it.
void MapGround::attachChild(Node* child) {
    if (auto* item = dynamic_cast<MapItemWithType*>(child)) {
        items_.push_back(item);
    } else if (dynamic_cast<Sprite*>(child)) {
        sprites_.push_back(child);
    } else if (auto* skeleton = dynamic_cast<Skeleton*>(child)) {
        skeletons_.push_back(skeleton);
    }
    MapBoard::attachChild(child);
}

// The lists hold plain pointers, so the child must leave them before the base class lets go of it;
// otherwise the next culling could touch a destroyed node.
void MapGround::removeChild(Node* child, bool cleanUp) {
    std::erase(items_, child);
    std::erase(sprites_, child);
    std::erase(skeletons_, child);
    MapBoard::removeChild(child, cleanUp);
}

// Each frame

void MapGround::update(float dt) {
    for (const auto& item : getItems()) {
        const bool isAwake = item->isVisible() && item->isAnimated() && item->getIsActive();
        // Own entities and teleporters tick even off screen. The others must be visible, animated
        // and active, which checkChildVisible settles. A camp that is skipped still moves its
        // plate out of the menu's way.
        if (isOwn(*item) || isTeleporter(*item) || isAwake) {
            item->update(dt);
        } else if (auto* camp = dynamic_cast<MapCampBase*>(item.get())) {
            camp->keepPlateClearOfMenu();
        }
    }

    instantItems_->update(dt);
    for (MapFireFly* flier : fireFlies_) flier->update(dt);

    // Queued changes are carried out after the loops, when no entity is in the middle of its own
    // update.
    execAsyncRemove();
    execAsyncAdd();
}

void MapGround::visit(Renderer& renderer, const Affine& parentToWorld) {
    // Forced, because entities can move into or out of a window that has itself stood still.
    checkChildVisible(true);
    MapBoard::visit(renderer, parentToWorld);
}

bool MapGround::adjustWinPos() {
    const bool wasInPlace = MapBoard::adjustWinPos();
    checkChildVisible(true);
    return wasInPlace;
}

void MapGround::checkChildVisible(bool force) {
    const Rect window = getWinRect();
    // The exchange stores the new window even on a forced call, so a later unforced call with the
    // same window returns at once.
    if (std::exchange(lastCulledWindow_, window) == window && !force) return;

    for (Node* sprite : sprites_) sprite->setVisible(spriteBounds(*sprite).intersects(window));
    for (Skeleton* each : skeletons_) each->setVisible(skeletonBounds(*each).intersects(window));

    for (MapItemWithType* item : items_) {
        // Own entities are left out, so neither their visibility nor their activity is changed
        // here.
        if (isOwn(*item)) continue;

        item->setVisible(item->getBoundRect().intersects(window));
        // Being on screen is not enough to be active: the entity must also stand in a sight
        // circle. While there is no sight cover yet, nothing becomes active.
        item->setIsActive(item->isVisible() && eyeShotCover_ &&
                          eyeShotCover_->isInSight(item->getPosition()));
    }
}

// The hero

void MapGround::freshChildrenInSight(bool force) {
    if (!eyeShotCover_) return;

    const Vec2 hero = hero_->getPosition();
    for (const auto& item : getItems()) {
        // A forced pass shows every entity and looks at all of them, but collects nothing.
        if (force) item->setVisible(true);

        const bool isPickUp = item->getItemType()->kind() == MapItemType::Kind::Pickup;
        if (!item->isVisible() && !isPickUp && !isTeleporter(*item)) continue;
        // Called for its effect on the pick-up, not for its result, which is dropped.
        if (isPickUp && !force) item->hitTest(hero);
        if (!item->isAnimated() || item == hero_) continue;

        // Wide entities are noticed a little earlier: with a sight radius of 300 and a width of
        // 80, the reach is 320.
        const float reach =
            eyeShotCover_->getHeroShotRadius() + item->getBoundRect().size.width / 4;
        if (item->getPosition().distanceTo(hero) <= reach) discover(*item);
    }
}

void MapGround::discover(MapItemWithType& item) {
    const auto& units = MapData::instance().getUnitsData();
    // Only entities with a positive id are recorded, and creeps are left out, so they do not count
    // towards the find missions.
    if (units && item.getID() > 0 && item.getFaction() != MapFactionType::creep) {
        units->addExplored(item.getID());
        reportMapMission(MapTaskType::FindObjectsOfType, item.getItemType()->id(), item.getID());
        reportMapMission(MapTaskType::FindObject, item.getItemType()->id(), item.getID());
    }

    if (!isTeleporter(item)) return;
    if (auto* teleporter = dynamic_cast<MapItemForHeroAction*>(&item)) {
        teleporter->lightTest(hero_->getPosition());
    }
}

void MapGround::onClick(Vec2 point) {
    // Taps are dropped while the hero walks or fights. After that the first taker ends the search,
    // so walking is the last resort, for a tap that neither a pet kill spot, a follower nor a
    // marker has claimed.
    if (hero_->isWalk() || hero_->isAttack()) return;
    if (MapHelper::checkPetKillPot(point)) return;
    if (hero_->getFollowers().onClick(point)) return;
    if (instantItems_->onClick(point)) return;

    hero_->prepareWalk(point);
}

}  // namespace vh
