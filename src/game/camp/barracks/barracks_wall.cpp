/*
 * Builds the front of the barracks and lets trained soldiers out of its three gates. Gates are
 * indexed by queue, and getGatePos turns a queue into a place from left to right. When a recruit
 * message arrives, the finished batches are taken off the blackboard and added to the waiting
 * lists of their gates. Each update asks those lists who is due; walkOut then plays the opening
 * and enters the walker, who is started when the door's delegate is called with that state.
 */
#include "game/camp/barracks/barracks_wall.h"

#include <algorithm>
#include <set>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sprites/resource_data_helper.h"
#include "config/unit_records.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "engine/sprites/sprite.h"
#include "game/camp/barracks/recruit_board.h"
#include "game/camp/folk/unit_out_manager.h"
#include "game/camp/ground/bone_groups.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"

namespace vh {

using namespace engine;

namespace {

constexpr const char* kStand = "stand";
constexpr const char* kTraining = "training";
constexpr const char* kUnitOut = "unitout";

/// However many have been trained at once, no more than these are shown.
constexpr int kWalkersPerBatch = 3;
// Counted over all gates together.
constexpr int kMostWalkers = 20;
constexpr int kChainLinks = 5;

constexpr Vec2 kFenceOffset{-2, -18};
constexpr float kLeftGateX = -130;
constexpr float kGateSpacing = 128;
constexpr Vec2 kFirstBoardOffset{228, -197};
constexpr float kBoardSpacing = 55;

struct Rack {
    const char* bone;
    /// Of numbered bones; 0 where there is one without a number.
    int count;
};

// By troop family.
constexpr Rack kRacks[] = {{"orc", 0},       {"pike", 3},   {"gun", 0},
                           {"magic", 0},     {"goblin", 2}, {"knight", 4},
                           {"nightmare", 0}, {"kinri", 0},  {"viking", 0}};

RenderUnitOut::BeginPos gateOf(int queue) {
    // The number is cast as it is, so the values of BeginPos have to follow the queue numbers.
    return static_cast<RenderUnitOut::BeginPos>(queue);
}

/// The family may have been transferred to another class since the soldier was trained.
const ClassType* fieldedClassOf(const ClassType* type) {
    // Other classes walk out as they were trained, without a look at the army's lines.
    if (!type->isCommonUnit()) return type;

    const int family = UnitOpenConfig::getCategory(type->id());
    return ClassType::Get(player().getArmyData()->getUnitLines()[family]);
}

}  // namespace

int BarracksWall::getGatePos(int queue) {
    constexpr int kPositions[kGateCount] = {1, 0, 2};
    return queue >= 0 && queue < kGateCount ? kPositions[queue] : -1;
}

BarracksWall::BarracksWall(CampGround& ground, const CampPage& page)
    : ground_(ground), position_(page.pointAt(0.5f, 0.7f)) {
    Sprite* fence = ResourceDataHelper::createSpirte(image_camp_barrackfence);
    fence->setPosition(position_ + kFenceOffset);
    ground.addChild(fence);

    // Doors, wall and smoke all stand at one depth, so they are drawn in this order.
    for (int queue = 0; queue < kGateCount; ++queue) addDoor(queue);
    wall_ = ground.addItem(spine_camp_barrack, position_, kStand);
    for (int queue = 0; queue < kGateCount; ++queue) {
        gates_[queue].smoke = ground.addItem(spine_camp_barracksmoke, getGatePoint(queue), kStand);
        addBoard(queue);
    }

    // Both calls reach into the wall, the doors and the boards, so they have to follow the loops
    // above.
    refresh();
    refreshGateLock();

    // Both messages share one handler, which finds the batches under the same blackboard key.
    for (auto* event : {MyProtocal::Msg_Recruit_Finished, MyProtocal::Msg_Recruit_PVP_Finished}) {
        EventUtil::addListener(this, &BarracksWall::onUnitsFinished, event);
    }
}

// Defaulted here, where RecruitBoard is a complete type; the header only declares it, yet the
// gates hold references to it.
BarracksWall::~BarracksWall() = default;

Vec2 BarracksWall::getGatePoint(int queue) const {
    // The places lie at -130, -2 and 126 from the middle, so queue 0 stands at -2, queue 1 at -130
    // and queue 2 at 126.
    return position_ + Vec2(kLeftGateX + kGateSpacing * getGatePos(queue), 0);
}

void BarracksWall::addDoor(int queue) {
    // The queue is captured by value, because the callback is used long after this call has
    // returned.
    const auto letOut = [queue](const std::string& state) {
        if (state == kUnitOut) UnitOutManager::Instance()->startLatestUnitOut(gateOf(queue));
    };

    Gate& gate = gates_[queue];
    gate.delegate =
        std::make_unique<RevealDelegate>(Callback<void(const std::string&)>(this, letOut));
    gate.door = ground_.addItem(spine_camp_barrackdoor, getGatePoint(queue), kStand);
    // The door gets a bare pointer; the gate owns the delegate and has to keep it while the door
    // is animated.
    gate.door->setAnimDelegate(gate.delegate.get());
}

void BarracksWall::addBoard(int queue) {
    RecruitBoard* board = RecruitBoard::create(queue);
    // Boards are stacked by queue number, not by the place of the gate: 197, 142 and 87 below the
    // wall's position.
    board->setPosition(position_ + kFirstBoardOffset + Vec2(0, kBoardSpacing * queue));
    // Stays hidden until refreshGateLock finds the queue open.
    board->setVisible(false);

    ground_.addChild(board, getWallZOrder() + 1);
    ground_.getMyPopItemGroup()->addPopItem(board->getRootWidget());
    gates_[queue].board = board;
}

void BarracksWall::refresh() {
    std::set<int> families;
    for (const int id : UnitLevelManager::getInstance()->getUnlockedUnits()) {
        families.insert(UnitOpenConfig::getCategory(id));
    }

    // The index is the family number, so the order of kRacks has to match the categories of
    // UnitOpenConfig. Locked families are hidden explicitly, which lets this run again at any
    // time.
    for (int family = 0; family < std::ssize(kRacks); ++family) {
        const auto [bone, count] = kRacks[family];
        showBones(*wall_->getSkeleton(), bone, families.contains(family));
        showNumberedBones(*wall_->getSkeleton(), bone, count, families.contains(family));
    }
}

void BarracksWall::refreshGateLock() {
    // Capped, because more open queues than gates would index past the end of gates_.
    const int open = std::min(RecruitingManager::getInstance()->getOpenQueues(), kGateCount);
    for (int queue = 0; queue < open; ++queue) {
        showBones(*gates_[queue].door->getSkeleton(), "camp_barracklocker", false);
        gates_[queue].board->setVisible(true);
    }

    // With one open queue both chains hang, with two only chain1_ is left, and with three neither
    // is.
    showNumberedBones(*wall_->getSkeleton(), "chain2_", kChainLinks, open < 2);
    showNumberedBones(*wall_->getSkeleton(), "chain1_", kChainLinks, open < 3);
}

void BarracksWall::update(float dt) {
    for (const Gate& gate : gates_) gate.door->update(dt);
    wall_->update(dt);
    for (const Gate& gate : gates_) gate.smoke->update(dt);
    showTraining();

    for (int queue = 0; queue < kGateCount; ++queue) {
        gates_[queue].board->update(dt);
        // Null means that nobody is due at this gate; otherwise one soldier leaves in this update.
        if (const ClassType* type = gates_[queue].trained.update(dt)) walkOut(queue, type);
    }
}

void BarracksWall::showTraining() {
    const RecruitingManager& queues = *RecruitingManager::getInstance();
    // The wall works while any queue trains, whereas door and smoke follow their own queue.
    wall_->setToNextState(queues.getTotalCallingUnitCount() > 0 ? kTraining : kStand);

    for (int queue = 0; queue < kGateCount; ++queue) {
        const char* state = queues.hasCallingUnit(queue) ? kTraining : kStand;
        gates_[queue].door->setToNextState(state);
        gates_[queue].smoke->setToNextState(state);
    }
}

void BarracksWall::onUnitsFinished() {
    // Removed as it is read, so that the same batches do not march out twice.
    const auto pack =
        blackboard().getAndRemoveValue<FinishedUnitPack>(MyProtocal::kRecruit_UnitType);
    for (const FinishedUnit& batch : pack) {
        // The number is used as an index below, so batches of other queues are passed over.
        if (batch.queue < 0 || batch.queue >= kGateCount) continue;

        // A batch of 50 sends out three walkers, a batch of two sends both.
        gates_[batch.queue].trained.add(batch.classType, std::min(batch.count, kWalkersPerBatch));
    }
}

void BarracksWall::walkOut(int queue, const ClassType* type) {
    UnitOutManager& walkers = *UnitOutManager::Instance();
    // The walk is skipped altogether: no gate opens, and the soldier is not put back on the list.
    if (walkers.getUnitOutCount() >= kMostWalkers) return;

    const Gate& gate = gates_[queue];
    for (AnimItem* item : {wall_, gate.door, gate.smoke}) item->changePlayer(kUnitOut);
    walkers.addUnitOut(ground_, fieldedClassOf(type), gateOf(queue));
}

}  // namespace vh
