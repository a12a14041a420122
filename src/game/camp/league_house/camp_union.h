#pragma once

#include "game/camp/folk/unit_slots.h"

namespace engine {
class TtfLabel;
}

namespace vh {

class LeagueBoard;

/// The league's house and statue, and the soldiers whom the league has sent.
class UnionHouse : public Trackable {
public:
    static constexpr int kStatueTag = 1112;
    static constexpr const char* kAnimStand = "stand";
    static constexpr const char* kAnimUnitin = "unitin";
    static constexpr const char* kAnimSummon = "sunmmon";

    /// From 0 to 4; the better the league's rank, the finer its statue.
    static int getStatueStage(int leagueRank);

    UnionHouse(CampGround& ground, const CampPage& page);
    ~UnionHouse();

    void update(float dt);
    /// Until the house is revealed, a fence stands in its place.
    void refresh();
    void refreshStatue();
    /// A soldier has gone indoors.
    void showUnitin();

    AnimItem* getHouse() const { return house_; }
    engine::Vec2 getHousePos() const { return house_->getPosition(); }
    LeagueBoard* getBarrackBoardWidget() const { return board_; }
    engine::Node* getUnionStatueWidget() const { return statueWidget_; }

    // The eight places in front of it

    engine::Vec2 getUnitPos(int slot) const { return slots_.getPosition(slot); }
    /// Reserves one; `UnitSlots::kNoSlot` when all are taken.
    int getLeagueUnitPosIndex() { return slots_.reserve(); }
    void addLeagueUnit(CampUnit* unit, int slot) { slots_.put(unit, slot); }
    int getLeagueUnitCount() const { return slots_.getTakenCount(); }

private:
    void addBoard(const CampPage& page);
    void addName();
    void addStatue(engine::Vec2 position);
    void updateName();
    void showBarrawBoardDesc(engine::Node* sender);
    void showUnionStatueDesc(engine::Node* sender);

    CampGround& ground_;
    UnitSlots slots_;
    RefPtr<AnimItem> house_;
    RefPtr<engine::Node> fence_;
    RefPtr<LeagueBoard> board_;
    RefPtr<engine::TtfLabel> name_;

    RefPtr<AnimItem> statue_;
    RefPtr<engine::Node> statueWidget_;
    int statueStage_ = 0;
};

/// The league's page.
class CampUnion {
public:
    CampUnion(CampGround& ground, int page);

    void update(float dt) { house_.update(dt); }
    void refresh() { house_.refresh(); }

    UnionHouse* getUnionHouse() { return &house_; }
    engine::Vec2 getHosePos() const { return house_.getHousePos(); }

private:
    UnionHouse house_;
};

}  // namespace vh
