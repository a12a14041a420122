#pragma once

#include <memory>
#include <string>

#include "game/camp/folk/marching_queue.h"
#include "game/camp/folk/unit_slots.h"

namespace vh {

class CampHero;
class MyNumber;

/// The page of the tents, where the army rests around the fire. While it exists the hero is in
/// camp, and it is here that the soldiers who waited for him join his army.
class CampArmy : public Trackable, public AnimDelegate {
public:
    CampArmy(CampGround& ground, int page);
    /// The hero leaves, and what waits in the commit queue is sent.
    ~CampArmy() override;

    void init();
    void update(float dt);

    const CampPage* getCampPage() const { return &page_; }
    bool getIsFailFromMap() const { return hasLostFight_; }

    // Each is null while the hero is away, or still teleporting.
    CampHero* getHero() const { return hero_.get(); }
    CampUnit* getHeroUnit() const;
    void onFlashHeroEquip();

    // The nine places by the fire

    engine::Vec2 getUnitPos(int slot) const { return slots_.getPosition(slot); }
    /// Reserves one; `UnitSlots::kNoSlot` when all are taken.
    int getCampUnitPosIndex() { return slots_.reserve(); }
    void addCampUnit(CampUnit* unit, int slot) { slots_.put(unit, slot); }
    int getCampUnitCount() const { return slots_.getTakenCount(); }
    /// "here/room", the population that the camp has room for.
    const std::string& getPopulationText() const;

    // Of the hero's teleport.
    void onKeyPoint(const std::string&) override { createHero(); }
    void onOver(const std::string& state) override;

private:
    engine::Vec2 getPlace(const std::string& name) const;
    void addScenery();
    void addCounter();
    void updateCounter();
    void welcomeHero();
    void playTeleport();
    void createHero();
    void onDonateFinished();

    CampGround& ground_;
    const CampPage& page_;
    UnitSlots slots_;
    MarchingQueue donated_;

    RefPtr<AnimItem> fire_;
    RefPtr<AnimItem> flag_;
    RefPtr<AnimItem> house_;
    RefPtr<MyNumber> counter_;
    std::pair<int, int> shownPopulation_{-1, -1};

    std::unique_ptr<CampHero> hero_;
    WeakPtr<AnimItem> teleport_;
    bool hasLostFight_ = false;
};

}  // namespace vh
