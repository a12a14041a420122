#pragma once

#include <map>
#include <set>

#include "game/player/model/data_subject.h"

namespace Json {
class Value;
}

namespace vh {

enum class MapUnitState {
    Present = 0,
    /// Of a pick-up: taken. Of a lighthouse: lit.
    Defeated = 1,
};

/// What the player has done to the objects of the current map: seen, lit, defeated or taken them.
class MapUnitsData : public DataSubject {
public:
    enum class Change { None = 0, Explored = 1, Lighted = 2 };

    static constexpr int kHeroId = 1;
    /// Every advertisement box has this id, so none may count as taken.
    static constexpr int kAdsBoxId = 712112;

    /// Reading adds to what is held, and notifies nobody.
    std::string toString() const override;
    void fromString(const std::string& text) override;

    // What the observers are being told about.
    Change getChange() const { return change_; }
    int getChangedId() const { return changedId_; }

    void addExplored(int id);
    void addLighted(int id);
    const std::set<int>& getExplored() const { return explored_; }
    const std::set<int>& getLighted() const { return lighted_; }

    /// Announces every explored object, then every lit teleporter.
    void reNotifyAll();

    MapUnitState getUnitState(int id) const;
    void setUnitState(int id, MapUnitState state);
    bool isDefeated(int id) const { return getUnitState(id) == MapUnitState::Defeated; }

    void addEnemyCamp(int id, bool defeated) { enemyCamps_[id] = defeated; }
    /// Whether each is defeated is brought up to date by `getDeadedEnemyCampsCount`.
    const std::map<int, bool>& getEnemyCamps() const { return enemyCamps_; }
    int getDeadedEnemyCampsCount();

    // The three parts of the text. Ids are written as "3,12,".
    void readExploredUnits(const std::string& text);
    /// An empty text stands for the lights that the local data remembers for this map.
    void readLightedTeles(const std::string& text);
    void readUnitStates(const Json::Value& states);
    std::string writeExploredUnits() const;
    std::string writeLightedTeles() const;
    Json::Value writeUnitStates() const;

private:
    void announce(Change change, int id);

    Change change_ = Change::None;
    int changedId_ = 0;
    std::map<int, MapUnitState> states_;
    std::map<int, bool> enemyCamps_;
    std::set<int> explored_;
    std::set<int> lighted_;
};

}  // namespace vh
