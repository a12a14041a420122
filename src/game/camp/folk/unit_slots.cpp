/*
 * Keeps a fixed set of standing places on a page, each of them free, reserved or occupied. New
 * soldiers can be made and placed at once, or a place can be reserved first and its soldier put
 * there later. Both ways share `isTaken`, so a reserved place counts as full before anyone stands
 * on it.
 */
#include "game/camp/folk/unit_slots.h"

#include <algorithm>

#include "game/camp/folk/camp_pickup_helper.h"
#include "game/camp/folk/unit_out_manager.h"
#include "game/camp/ground/camp_ground.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

/// The first places lie to the right of the fire.
constexpr int kSlotsFacingLeft = 4;

/// Round and round the classes, starting with the second, while they have soldiers left.
std::vector<const ClassType*> takeInTurn(UnitCounts soldiers, size_t limit) {
    std::erase_if(soldiers, [](const auto& entry) { return entry.second <= 0; });

    std::vector<const ClassType*> taken;
    // With A:2, B:1, C:1 and a limit of 3, the turn goes to B, then C, then wraps round to A. A
    // lone class begins at the end and wraps at once.
    auto turn = soldiers.empty() ? soldiers.end() : std::next(soldiers.begin());
    while (taken.size() < limit && !soldiers.empty()) {
        if (turn == soldiers.end()) turn = soldiers.begin();

        taken.push_back(turn->first);
        // `erase` answers the class after the spent one, so nobody's turn is skipped.
        turn = --turn->second > 0 ? std::next(turn) : soldiers.erase(turn);
    }
    return taken;
}

}  // namespace

UnitSlots::UnitSlots(CampGround& ground, const CampPage& page, std::initializer_list<int> places)
    : ground_(ground) {
    for (const int place : places) {
        const Vec2 point = UnitOutManager::Instance()->getPosition("unit_" + std::to_string(place));
        slots_.push_back({.position = page.getPosition() + point});
    }
}

std::vector<CampUnit*> UnitSlots::fill(UnitCounts soldiers) {
    // No more soldiers are taken than there are free slots, so `reserve` below cannot answer
    // `kNoSlot`.
    const size_t room = slots_.size() - getTakenCount();

    std::vector<CampUnit*> units;
    for (const ClassType* type : takeInTurn(std::move(soldiers), room)) {
        CampUnit* unit = units.emplace_back(create<CampUnit>(type));
        unit->setPickMoney(CampPickupHelper::getInstance()->getHoldMoney());
        ground_.addUnit(unit);
        put(unit, reserve());
    }
    return units;
}

int UnitSlots::reserve() {
    std::vector<int> free;
    for (int slot = 0; slot < std::ssize(slots_); ++slot) {
        if (!slots_[slot].isTaken) free.push_back(slot);
    }
    if (free.empty()) return kNoSlot;

    const int slot = free[randomInt(static_cast<int>(free.size()))];
    slots_[slot].isTaken = true;
    return slot;
}

void UnitSlots::put(CampUnit* unit, int slot) {
    // `at` throws for `kNoSlot`, so callers must check what `reserve` gave them.
    Slot& place = slots_.at(slot);
    place.unit = unit;
    place.isTaken = true;

    unit->setPostion(place.position);
    unit->changePlayer(CampUnit::kStand);
    unit->updateOrientation(slot < kSlotsFacingLeft);
}

int UnitSlots::getTakenCount() const {
    return static_cast<int>(std::ranges::count(slots_, true, &Slot::isTaken));
}

void UnitSlots::update(float dt) {
    for (const Slot& slot : slots_) {
        // A slot that is merely reserved has no unit yet.
        if (slot.unit) slot.unit->update(dt);
    }
}

}  // namespace vh
