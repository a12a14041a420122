/*
 * Takes a soldier along a list of points, with a rest at each, to a place by the tents, the league
 * house or the camp's gate. The constructor only puts him on the ground unseen; `init` plans the
 * road, adds its end and shows him. Updates then alternate standing and walking until the last
 * point, where he is handed over to his place or taken off the ground.
 */
#include "game/camp/folk/render_unit_out.h"

#include "game/camp/ground/camp_edge.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/league_house/camp_union.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/tents/camp_army.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kRestSeconds = 1;
constexpr float kGateSpacing = 128;
/// No two soldiers take quite the same way.
constexpr int kScatter = 40;

// The doorways, each on its own page.
constexpr Vec2 kCampGate{112, 293};
constexpr Vec2 kTentDoor{374, 334};
constexpr Vec2 kLeagueDoor{440, 350};

}  // namespace

RenderUnitOut::RenderUnitOut(CampGround& ground, const ClassType* type, BeginPos beginPos)
    : ground_(ground), beginPos_(beginPos) {
    unit_ = create<CampUnit>(type);
    unit_->setVisible(false);
    if (beginPos == BeginPos::FromLeague) unit_->wearLeagueColors();

    ground.addUnit(unit_);
}

void RenderUnitOut::init() {
    std::vector<Vec2> path = planRoad();
    // The end is settled before he sets off and `slot_` remembers it, so `arrive` needs no second
    // search.
    path.push_back(reserveEnd());

    standDuration_ = kRestSeconds;
    setOff(std::move(path));
    showStand();
}

void RenderUnitOut::setOff(std::vector<Vec2> path) {
    path_ = std::move(path);
    isInited_ = true;

    // The path must not be empty: its first point is where he appears, and `pathIndex_` 0 stands
    // for it.
    unit_->setPostion(path_.front());
    unit_->updateZOrder();
    unit_->setVisible(true);
}

// The path

const CampPage& RenderUnitOut::page(int index) const {
    return *ground_.getPage(index);
}

Vec2 RenderUnitOut::onRoad(int pageIndex, float fx, float dx) const {
    const float scatter = static_cast<float>(randomInt(kScatter));
    return page(pageIndex).pointAt(fx, randomFloat(0.2f, 0.4f)) + Vec2(dx + scatter, 0);
}

std::vector<Vec2> RenderUnitOut::planRoad() const {
    using enum CampPage::Index;
    const Vec2 middleGate = page(kBarracks).pointAt(0.5f, 0.6f);

    switch (beginPos_) {
        case BeginPos::FromLeague:
            return {kCampGate, onRoad(kBarracks, 0.5f), onRoad(kBlacksmith, 1)};

        case BeginPos::ToLeague:
            return {page(kArmy).getPosition() + kTentDoor, onRoad(kBlacksmith, 1),
                    onRoad(kSalary, randomFloat(0.5f, 1)), onRoad(kBarracks, 0.5f)};

        case BeginPos::Barracks:
            return {middleGate, page(kBarracks).pointAt(0.5f, 0.3f), onRoad(kSalary, 1)};

        default: break;
    }

    // The left gate shifts the first two points by -128 and the right one by 128, so he leaves
    // along his own gate before the roads join. `MiddleGate` and `Hero` keep 0.
    float gate = 0;
    if (beginPos_ == BeginPos::LeftGate) gate = -kGateSpacing;
    if (beginPos_ == BeginPos::RightGate) gate = kGateSpacing;

    return {middleGate + Vec2(gate, 0), onRoad(kBarracks, 0.5f, gate), onRoad(kSalary, 0),
            onRoad(kSalary, 0.5f, kGateSpacing), onRoad(kBlacksmith, 1)};
}

RenderUnitOut::Goal RenderUnitOut::getGoal() const {
    if (beginPos_ == BeginPos::FromLeague) return Goal::LeagueHouse;
    return beginPos_ == BeginPos::ToLeague ? Goal::Gate : Goal::Tents;
}

/// A place to stand if one is free, and else a door to vanish through.
Vec2 RenderUnitOut::reserveEnd() {
    if (getGoal() == Goal::Gate) return kCampGate;

    const CampLayer& layer = *ground_.getCampLayer();
    if (getGoal() == Goal::Tents) {
        CampArmy& army = *layer.getCampArmy();
        // If nothing is free, `slot_` holds `kNoSlot`, which later tells `arrive` to take him off
        // the ground.
        slot_ = army.getCampUnitPosIndex();
        if (slot_ != UnitSlots::kNoSlot) return army.getUnitPos(slot_);

        return page(CampPage::kArmy).getPosition() + kTentDoor;
    }

    UnionHouse& house = *layer.getCampUnion()->getUnionHouse();
    slot_ = house.getLeagueUnitPosIndex();
    if (slot_ != UnitSlots::kNoSlot) return house.getUnitPos(slot_);

    const Vec2 centring(UIHelper::xOffsetIphone4s(true), 0);
    return page(CampPage::kLeague).getPosition() + kLeagueDoor + centring;
}

// Walking it

void RenderUnitOut::toNextPatrol() {
    // Index 0 is where he started. From the league there are three points and an end, so the walks
    // go to 1, 2 and 3. On the last one the index stays put, which keeps it inside the path.
    if (!isOnLastLeg()) ++pathIndex_;
    headFor(path_[pathIndex_]);
}

void RenderUnitOut::toNextState() {
    // Restarts the standing clock, so he rests before the next leg; at the end it means that he is
    // handed over standing.
    showStand();
    if (!isOnLastLeg()) return;

    standsForever_ = true;
    // `UnitOutManager::update` drops the walker by this flag once its loop is over.
    hasArrived_ = true;
    arrive();
}

void RenderUnitOut::arrive() {
    const CampLayer& layer = *ground_.getCampLayer();
    UnionHouse& house = *layer.getCampUnion()->getUnionHouse();
    const Goal goal = getGoal();

    if (slot_ != UnitSlots::kNoSlot) {
        updateOrientation(page(CampPage::kArmy).pointAt(0.5f, 0).x);
        if (goal == Goal::Tents) return layer.getCampArmy()->addCampUnit(unit_, slot_);
        return house.addLeagueUnit(unit_, slot_);
    }

    // `unit_` still holds him, so he outlives the removal until the walker itself goes.
    ground_.removeUnit(unit_);
    if (goal == Goal::LeagueHouse) house.showUnitin();
    if (goal == Goal::Gate) layer.getCampEdge()->getCampGate()->showUnitOut();
}

}  // namespace vh
