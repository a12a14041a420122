#pragma once

#include <json/value.h>

#include <utility>

#include "engine/base/geometry.h"
#include "game/player/model/data_subject.h"

namespace vh {

/// The player's hero on the world map: where he stands, and the action points ("power") that
/// walking spends and time restores.
class MapHeroData : public DataSubject {
public:
    enum class Change { None = -1, Position = 1, Power = 2 };

    MapHeroData(int power, int maxPower);

    /// The position, as JSON. A text that does not parse changes nothing.
    std::string toString() const override;
    void fromString(const std::string& text) override;

    /// What the observers are being told about.
    Change getChange() const { return change_; }

    /// In walk space; (0, 0) until the map has placed him.
    engine::Vec2 getVPosition() const { return position_; }

    /// With `checkPath`, a point off the roads gives way to the map's starting place.
    void setVPosition(engine::Vec2 walkPoint, bool checkPath = true);

    /// Where the hero starts on a map without a camp of his own.
    static engine::Vec2 getCamplessStart(engine::Size contentSize);

    // The points live in the user defaults, and so outlast the process.
    float power() const;
    int getPower() const { return static_cast<int>(power()); }
    void setPower(float value);
    int getMaxPower() const { return maxPower_; }
    /// The league's bonus comes on top.
    void setMaxPower(int points) { maxPower_ = points + leagueBonus_; }
    void setLeagueBonus(int points) { maxPower_ += points - std::exchange(leagueBonus_, points); }

    /// Walking is free on the league-war map.
    void usePower(float points);
    /// Up to the maximum. Returns the whole points after it.
    int addPower(float points);

    /// The cost of the walk that is being previewed.
    int getPowerWillUse() const { return powerWillUse_; }
    void setPowerWillUse(int points);
    /// The previewed walk starts.
    void commitUsePower();
    /// Spent since then.
    float getWalkedPower() const { return walkedPower_; }

    /// The recovery tick. Fractions add up, but one tick never gives more than a point.
    void updatePower(float amount);

    // Around a time without ticks. Both act only on the map, or between two scenes.
    void pausePower();
    void restartPower();

    /// Seconds until the points are full.
    int getRestoreTime() const;

    /// What was restored and added since `resetLogPower`, for the server to check.
    Json::Value getPowerLog() const;
    void resetLogPower();

    /// He has left for the camp, so his stored position is not to be used.
    bool getGoHome() const { return goHome_; }
    void setGoHome(bool goHome) { goHome_ = goHome; }

    /// He arrives by teleport.
    bool getTransfer() const { return transfer_; }
    void setTransfer(bool transfer) { transfer_ = transfer; }

    /// He rests, and recovers twice as fast.
    bool getAccPower() const { return accPower_; }
    void setAccPower(bool accelerated) { accPower_ = accelerated; }

    int getGroupID() const { return groupID_; }
    void setGroupID(int id) { groupID_ = id; }

private:
    void announce(Change change);

    Change change_ = Change::None;
    engine::Vec2 position_;

    int maxPower_;
    int leagueBonus_ = 0;
    int powerWillUse_ = 0;
    float walkedPower_ = 0;
    float restoreRemainder_ = 0;
    int pauseTime_ = 0;

    float logRestored_ = 0;
    std::string logStart_;
    Json::Value logAdditions_;

    bool goHome_ = false;
    bool transfer_ = false;
    bool accPower_ = false;
    int groupID_ = 0;
};

/// "x,y" as a point; what is missing or no number reads as 0.
engine::Vec2 parseMapPoint(std::string_view text);

}  // namespace vh
