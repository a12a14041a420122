/*
 * Shows a creep band as a flag with up to three figures that stand for its army. init() sets up
 * the flag and, for a living or just beaten band, addFigures() picks the classes and loadChild()
 * puts each at a bone of the flag. Every figure carries its own bar for the health they share.
 * When the band dies the figures fade and are removed, while the flag goes on being animated by
 * update().
 */
#include "game/map/enemies/map_creep.h"

#include <algorithm>
#include <array>
#include <map>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "config/class_type.h"
#include "engine/actions/actions.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"

namespace vh {

using namespace engine;

namespace {

constexpr std::array kPlaces = {"creepmiddle", "creepleft", "creepright"};
constexpr Vec2 kBarCorner(-30, 120);

/// Troops and monsters.
bool canStandForArmy(int classId) {
    return (classId >= 1 && classId <= 179) || (classId >= 400 && classId <= 499);
}

bool isLarge(int classId) {
    return classId >= 50 && classId <= 99;
}

}  // namespace

// Counts the classes that may be shown and takes the highest count up to three times. On a tie the
// lower id wins, because the map is sorted and max_element returns the first maximum. An army of
// 7, 7, 7, 3, 3, 60 gives 7, 3, 60 and so, 60 being large, 60 alone.
std::vector<int> MapCreep::chooseFigures(const std::vector<int>& army) {
    std::map<int, int> counts;
    for (const int classId : army) {
        if (canStandForArmy(classId)) ++counts[classId];
    }

    std::vector<int> picks;
    while (!counts.empty() && picks.size() < kPlaces.size()) {
        const auto commonest =
            std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
        // The id has to be read before the erase, which invalidates the iterator.
        picks.push_back(commonest->first);
        counts.erase(commonest);
    }

    if (picks.empty()) return {};
    // Only the picks are searched: a large unit outnumbered by three other classes is not shown.
    if (const auto large = std::ranges::find_if(picks, isLarge); large != picks.end()) {
        return {*large};
    }

    const int first = picks.front();
    // Fills the free places with the commonest class: 5, 5, 2 becomes 5, 2, 5.
    picks.resize(kPlaces.size(), first);
    return picks;
}

bool MapCreep::init(const Rect& rect, bool flipX, bool isDefeated, int id, int hp) {
    MapEnemy::init(MapItemType::creep, rect);
    setSelectMarginScale(0);
    if (!addSkeleton(spine_map_creep)) return false;

    skeleton_->setFlipX(flipX);
    basePlayer_ = playLooping(SkeletonFactory::kDefaultAni);
    setIsEnable(!isDefeated);
    // The id and the health must be set before addFigures(), which looks the army up by id and
    // gives the health to the bars.
    setID(id);
    hp_ = hp;

    // The losers of the last fight are back only to die, at the end of the entry sequence.
    MapData& map = MapData::instance();
    const bool justFought = id == map.lastFoughtId;
    if (justFought) {
        map.foughtEntity = this;
        // Used up here, so that a band made later is not taken for the one just fought.
        map.lastFoughtId = -1;
    }

    if (!isDefeated || justFought) addFigures();
    // update() relies on this player without a check.
    return basePlayer_ != nullptr;
}

void MapCreep::addFigures() {
    const std::vector<int> army = MapHelper::getArmyId(getID(), MapHelper::kCreepTypeId);
    // A band with no army stays as a bare flag that cannot be chosen.
    if (army.empty()) return setIsEnable(false);

    const std::vector<int> classes = chooseFigures(army);
    const Vec2 lift(0, classes.size() == 1 ? 10 : 9);
    for (size_t i = 0; i < classes.size(); ++i) {
        const Bone* place = skeleton_->findBone(kPlaces[i]);
        const Vec2 point = place ? place->getWorldPosition() : Vec2();
        // Orders are -1, 1 and 3 for middle, left and right, so the middle figure is drawn behind
        // the other two. A large unit alone takes the middle.
        loadChild(classes[i], point + lift, 2 * static_cast<int>(i) - 1);
    }
}

void MapCreep::loadChild(int classId, Vec2 foot, int zOrder) {
    const ClassType* unitClass = ClassType::Get(classId);
    if (!unitClass) return;

    // Made unflipped, which dresses it in the enemy's colour.
    Skeleton* figure = SkeletonFactory::sharedManager()->createSkeletonByType(unitClass, false);
    AnimationPlayer* stand =
        figure ? figure->createAnimationPlayer(SkeletonFactory::kStandAni, true) : nullptr;
    // A figure that cannot stand is left out, so each entry of figures_ has a player to tick.
    if (!stand) return;

    figure->setFlipX(!skeleton_->getFlipX());
    figure->setScale(MapHelper::getMapSkeletonScale());
    figure->setPosition(getInnerMidPoint() + foot);
    addChild(figure, zOrder);
    stand->restart(true);
    figures_.push_back({figure, stand});

    Node* bar = showHP(hp_);
    bar->setAnchorPoint({});
    bar->setPosition(kBarCorner);
    figure->addChild(bar);
}

void MapCreep::removeFigures() {
    // The list is emptied first. dying() gives this call to every figure, so the first fade to end
    // removes them all and later calls find nothing.
    for (const AnimatedSkeleton& figure : std::exchange(figures_, {})) {
        figure.skeleton->removeFromParent();
    }
}

void MapCreep::dying() {
    setIsEnable(false);
    fadeHealthBars();
    for (const AnimatedSkeleton& figure : figures_) {
        figure.skeleton->runAction(sequence(fadeAway(), call({this, &MapCreep::removeFigures})));
    }
}

void MapCreep::shocked() {
    for (const AnimatedSkeleton& figure : figures_) {
        figure.skeleton->setVisible(false);
        // A figure's position counts from the flag's node, so the node's origin is added to get a
        // board point.
        flashAt(getBoundRect().origin + figure.skeleton->getPosition());
    }
}

void MapCreep::shockedover() {
    for (const AnimatedSkeleton& figure : figures_) figure.skeleton->setVisible(true);
}

void MapCreep::update(float dt) {
    MapEnemy::update(dt);
    basePlayer_->update(dt);
    for (const AnimatedSkeleton& figure : figures_) figure.player->update(dt);
}

}  // namespace vh
