/*
 * Walks the player's neighbours about the camp and keeps their name plates readable. Each
 * NeighborDelegate drives one unit, which roams between random points until it is sent out: to the
 * road, through the gate, hidden for a while, and back. CampNeighbor owns the delegates, picks who
 * goes out and answers whether a path is free. After all have moved in a frame, it places the
 * plates anew.
 */
#include "game/camp/neighbours/camp_neighbor.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <ranges>

#include "assets/skeleton/skeleton.h"
#include "config/class_type.h"
#include "engine/scene/director.h"
#include "game/camp/ground/camp_edge.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/neighbours/neighbor_unit.h"
#include "game/camp/scene/camp_layer.h"
#include "game/hud/resources_ui.h"
#include "game/hud/unit_info_popup.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/neighbor_data.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kMaxVisitors = 5;
// Only visitors closer than this along x can block each other's way.
constexpr float kNearDistance = 300;

constexpr int kRangeX = 300;
// Counted in screen widths: on a screen 1000 wide, visitors roam between x 300 and 5300.
constexpr int kRangePages = 5;
constexpr float kRangeY = 200;

// The value of patrolCount_ at which the next goal is home instead of a random point.
constexpr int kHomewardPatrol = 4;
constexpr int kMaxDraws = 200;

constexpr int kGateRoadX = 450;
constexpr int kGateRoadLength = 300;
constexpr Vec2 kBeforeGate{170, 270};
// Counted only while the visitor is hidden beyond the gate.
constexpr float kAwaySeconds = 20;
constexpr float kAttackSeconds = 10;

float drawRoamingX() {
    return randomInt(kRangeX, kRangeX + kRangePages * UIHelper::getVisibleWidth());
}

/// Each people keeps to a lane of its own.
float getLane(const ClassType* type) {
    if (type == ClassType::hero_orc_none) return kRangeY + 40;
    if (type == ClassType::hero_elf_none) return kRangeY + 30;
    return kRangeY;
}

}  // namespace

NeighborDelegate::NeighborDelegate(CampNeighbor& neighbors, CampUnit& unit)
    : neighbors_(neighbors), home_(drawRoamingX(), getLane(unit.getClassType())) {
    unit_ = &unit;
    unit.setAnimDelegate(this);
    neighbors.getCampGround().addUnit(&unit);
    unit.setPostion(home_);
    unit.updateOrientation(true);

    if (randomInt(0, 2) == 1) {
        // A random starting count makes visitors turn homeward at different times.
        patrolCount_ = randomInt(0, kHomewardPatrol + 1);
        showPatrol();
    } else {
        showStand();
    }
}

void NeighborDelegate::update(float dt) {
    // A visitor who is away gets no ordinary update, so he neither walks nor changes state until
    // his time is up.
    if (outing_ != Outing::Away) return RenderCampUnit::update(dt);

    awaySeconds_ += dt;
    if (awaySeconds_ > kAwaySeconds) comeBack();
}

void NeighborDelegate::updateAttackState(float) {
    if (unit_->getCurStateTotalDuration() > kAttackSeconds) showPatrol();
}

void NeighborDelegate::toNextPatrol() {
    // On an outing the goal is already set, on the road or before the gate, and a random one would
    // lead him off it.
    if (outing_ != Outing::Roaming) return;
    // From a count of 0, four random goals come first and the fifth is home. The test is for
    // equality, so a count already past 4 goes on drawing random goals.
    if (patrolCount_++ == kHomewardPatrol) return headFor(home_);

    Vec2 goal = home_;
    // If no draw finds a free way, the last one is used all the same, so a crowded camp cannot
    // hold up the frame. Only x is drawn; y stays in the visitor's lane.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        goal.x = drawRoamingX();
        if (neighbors_.canNeighborProtralTo(*this, goal)) break;
    }
    headFor(goal);
}

void NeighborDelegate::toNextState() {
    // Reaching the road leads on to the point before the gate, and reaching that point takes him
    // out of sight. In any other case the end of a walk just means standing.
    if (outing_ == Outing::ToGate) {
        outing_ = Outing::ThroughGate;
        return headFor(kBeforeGate);
    }

    if (outing_ == Outing::ThroughGate) passGate(true);
    showStand();
}

// Going out

void NeighborDelegate::goOutCamp() {
    // Set before the walk begins, so that toNextPatrol leaves the goal alone.
    outing_ = Outing::ToGate;
    headForGateRoad();
    showPatrol();
}

void NeighborDelegate::comeBack() {
    // This makes him Roaming again, which lets toNextPatrol choose goals; the gate road is
    // therefore set last, to have the final word.
    passGate(false);
    neighbors_.notifyOutBack(*this);

    showPatrol();
    headForGateRoad();
}

void NeighborDelegate::headForGateRoad() {
    headFor(Vec2(kGateRoadX + randomInt(0, kGateRoadLength), home_.y));
}

void NeighborDelegate::passGate(bool isLeaving) {
    outing_ = isLeaving ? Outing::Away : Outing::Roaming;
    // Cleared both ways, so each absence is timed from 0.
    awaySeconds_ = 0;

    unit_->setVisible(!isLeaving);
    neighbors_.getCampGround().getCampLayer()->getCampEdge()->getCampGate()->showNeighborInOut();
}

// All of them

CampNeighbor::CampNeighbor(CampGround& ground) : ground_(ground) {
    for (const auto& data :
         player().getOwnData()->getNeighbors() | std::views::take(kMaxVisitors)) {
        // A neighbour whose unit cannot be created is left out, so there may be fewer walkers than
        // neighbours.
        if (auto* unit = engine::create<NeighborUnit>(*data)) {
            walkers_.push_back(std::make_unique<NeighborDelegate>(*this, *unit));
        }
    }
    // One visitor sets out as soon as the camp is built; nobody has just come back, so all can be
    // chosen.
    chooseNeighborOut(nullptr);
}

void CampNeighbor::update(float dt) {
    for (const auto& walker : walkers_) walker->update(dt);
    stackNamePlates();
}

void CampNeighbor::stackNamePlates() {
    std::vector<NeighborUnit*> shown;
    for (const auto& walker : walkers_) {
        // The cast holds because the constructor makes walkers from NeighborUnit only.
        auto* unit = static_cast<NeighborUnit*>(walker->getUnit());
        if (unit->getSkeleton()->isVisible()) shown.push_back(unit);
    }
    // Plates are placed from left to right, so where two collide it is the one further right that
    // rises.
    std::ranges::sort(shown, {}, [](const NeighborUnit* unit) { return unit->getPosition().x; });

    // Plates keep clear of each other, of the camp's signs, of the buildings' own buttons on the
    // ground, of the coins that soldiers hold up to be picked and of the buttons over the camp,
    // which would cut their names. A visitor who speaks keeps his plate where it is, for his
    // bubble points at it.
    std::vector<Rect> placed = ground_.getSignBoxes();
    std::ranges::copy(ground_.getButtonBoxes(), std::back_inserter(placed));
    for (const CampUnit* unit : ground_.getUnits()) {
        if (const auto bubble = unit->getCoinBubbleBox()) placed.push_back(*bubble);
    }
    if (const CampUI* hud = CampUI::current())
        std::ranges::copy(hud->getButtonBoxes(), std::back_inserter(placed));
    const auto speaks = [](const NeighborUnit* unit) {
        return UnitInfoPopup::isSpeaking(unit->getUniqueTag());
    };
    for (NeighborUnit* unit : shown | std::views::filter(speaks)) {
        unit->getNamePlate()->setVisible(true);
        placed.push_back(unit->getPlateBox());
    }
    // A plate that would have to rise under the top bar to find room, or that reaches past the
    // window's side, where its name would be cut, waits unseen until its visitor walks on.
    const float ceiling = topBarBottom();
    const float width = Director::get().getWinSize().width;
    for (NeighborUnit* unit : shown | std::views::filter(std::not_fn(speaks))) {
        Rect box;
        // Boxes that only touch at an edge do not collide. The box is captured by reference, since
        // each lift changes it.
        const auto covers = [&box](const Rect& other) {
            return box.minX() < other.maxX() && other.minX() < box.maxX() &&
                   box.minY() < other.maxY() && other.minY() < box.maxY();
        };
        // The plate rises past everything placed, so this ends.
        for (int lift = 0;; ++lift) {
            unit->setPlateLift(lift);
            box = unit->getPlateBox();
            if (std::ranges::none_of(placed, covers)) break;
        }
        const bool fits = box.maxY() <= ceiling && box.minX() >= 0 && box.maxX() <= width;
        unit->getNamePlate()->setVisible(fits);
        // A hidden plate takes up no room and does not push up those placed after it.
        if (fits) {
            placed.push_back(box);
        } else {
            // Should he speak meanwhile, his bubble points at the plate over his head.
            unit->setPlateLift(0);
        }
    }
}

float CampNeighbor::topBarBottom() {
    const CampUI* hud = CampUI::current();
    const ResourcesUI* bar = hud ? hud->getResourcesUI() : nullptr;
    // Without a visible bar there is no ceiling, and only the window's sides can hide a plate.
    return bar && bar->isVisibleInTree() ? bar->getWorldBoundingBox().minY()
                                         : std::numeric_limits<float>::max();
}

// The one who has just returned is passed over. If he is the only visitor, nobody goes out.
void CampNeighbor::chooseNeighborOut(const NeighborDelegate* back) {
    std::vector<NeighborDelegate*> others;
    for (const auto& walker : walkers_) {
        if (walker.get() != back) others.push_back(walker.get());
    }

    if (!others.empty()) others[randomInt(static_cast<int>(others.size()))]->goOutCamp();
}

bool CampNeighbor::canNeighborProtralTo(const NeighborDelegate& walker, Vec2 point) const {
    const float x = walker.getPos().x;

    return std::ranges::none_of(walkers_, [&](const auto& other) {
        const float otherX = other->getPos().x;
        // The way is blocked by a near visitor heading to the same side as the point. From x 1000
        // to 1500, one at 1200 bound for 1800 blocks it: he is 200 away and 600 * 500 is positive.
        // One walking the other way gives a negative product and one already at his target gives
        // 0, so neither blocks.
        return other.get() != &walker && std::abs(x - otherX) < kNearDistance &&
               (other->getTarget().x - otherX) * (point.x - x) > 0;
    });
}

}  // namespace vh
