#pragma once

#include "game/map/entities/map_item_for_hero_action.h"

namespace Json {
class Value;
}

namespace vh {

/// What the hero, the loader and the entry sequence ask of a camp.
class MapCampBase : public MapItemForHeroAction {
public:
    /// Where the hero starts beside his own camp.
    engine::Vec2 getHeroInitPos() const { return heroInitPos_; }
    void setHeroInitPos(engine::Vec2 point) { heroInitPos_ = point; }

    /// A league-war camp that nobody holds.
    bool getLeagueWarLock() const { return leagueWarLock_; }
    void setLeagueWarLock(bool locked) { leagueWarLock_ = locked; }

    virtual bool isLockBoss() const = 0;
    virtual bool canFightThisBossInBossRush() const = 0;
    virtual bool canFightThisPlayerInLeagueWar() = 0;

    /// Puts the boss's present level into the list of its army.
    virtual void parseJson(Json::Value& army) const = 0;

    virtual void showBoss() = 0;
    virtual void initLockCamp() = 0;
    virtual void showLeagueWarBriefBoard() = 0;
    /// Every frame, even while the camp is out of sight: its plate reaches past it.
    virtual void keepPlateClearOfMenu() {}
    virtual void showTip() = 0;

    /// Continues the map's entry sequence when the effect has ended.
    virtual void levelUp() = 0;

private:
    engine::Vec2 heroInitPos_;
    bool leagueWarLock_ = false;
};

}  // namespace vh
