#pragma once

#include <vector>

#include "game/camp/folk/render_camp_unit.h"

namespace vh {

class CampGround;
class CampPage;

/// A soldier on the way across the camp. He waits unseen until `init` sends him off.
class RenderUnitOut : public RenderCampUnit {
public:
    /// The first three are the barracks' gates, by queue.
    enum class BeginPos {
        MiddleGate = 0,
        LeftGate = 1,
        RightGate = 2,
        FromLeague = 3,
        Hero = 4,
        ToLeague = 5,
        Barracks = 6,
    };

    RenderUnitOut(CampGround& ground, const ClassType* type, BeginPos beginPos);

    /// Shows him at the start of his path.
    virtual void init();
    bool getIsInited() const { return isInited_; }
    BeginPos getBeginPos() const { return beginPos_; }
    bool hasArrived() const { return hasArrived_; }

protected:
    void toNextState() override;
    void toNextPatrol() override;

    void setOff(std::vector<engine::Vec2> path);
    bool isOnLastLeg() const { return pathIndex_ + 1 >= path_.size(); }
    const CampPage& page(int index) const;

private:
    enum class Goal { Tents, LeagueHouse, Gate };

    std::vector<engine::Vec2> planRoad() const;
    engine::Vec2 onRoad(int pageIndex, float fx, float dx = 0) const;
    engine::Vec2 reserveEnd();
    Goal getGoal() const;
    void arrive();

    CampGround& ground_;
    BeginPos beginPos_;
    std::vector<engine::Vec2> path_;
    size_t pathIndex_ = 0;
    int slot_ = -1;
    bool isInited_ = false;
    bool hasArrived_ = false;
};

}  // namespace vh
