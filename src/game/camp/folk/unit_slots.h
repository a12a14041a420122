#pragma once

#include <initializer_list>
#include <vector>

#include "game/camp/folk/camp_unit.h"
#include "game/player/model/type_count_data.h"

namespace vh {

class CampGround;
class CampPage;

/// The places where soldiers stand about on a page.
class UnitSlots {
public:
    static constexpr int kNoSlot = -1;

    /// `places` are the numbers of the places around the fire, one for each slot.
    UnitSlots(CampGround& ground, const CampPage& page, std::initializer_list<int> places);

    /// Puts as many of the soldiers as fit on the ground, the classes taking turns.
    std::vector<CampUnit*> fill(UnitCounts soldiers);
    /// A random free slot, which is taken from then on, or `kNoSlot`.
    int reserve();
    /// Takes over a soldier who is on the ground.
    void put(CampUnit* unit, int slot);

    engine::Vec2 getPosition(int slot) const { return slots_.at(slot).position; }
    int getTakenCount() const;
    void update(float dt);

private:
    struct Slot {
        engine::Vec2 position;
        bool isTaken = false;
        RefPtr<CampUnit> unit = nullptr;
    };

    CampGround& ground_;
    std::vector<Slot> slots_;
};

}  // namespace vh
