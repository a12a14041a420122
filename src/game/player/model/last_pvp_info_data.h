#pragma once

#include <memory>

#include "util/json_serializable.h"
#include "util/weak_ptr.h"

namespace vh {

class BattleLayout;
class Reply;

/// The configured formation that the opponent summons, or else the one that it describes.
std::shared_ptr<BattleLayout> layoutOfPvpOpponent(const Json::Value& enemy);
/// Puts the opponent of a "GetPVP" reply, or of one like it, on the blackboard.
void announcePvpOpponent(const Reply& reply);

/// The day's PvP attempts, and the run of fights that the player is in the middle of.
class LastPvpInfoData : public JsonSerializable, public Trackable {
public:
    enum class State { Idle = 0, Matched = 1, Won = 2, Lost = 3 };

    void fromJson(const Json::Value& pvp) override;
    /// For a login that says nothing of PvP: all attempts are left.
    void resetForNewDay();
    void release();

    // Attempts

    static int getPvpTotalCount();
    bool curtimesCanPvp() const { return remainPlayTimes > 0; }
    void usePvpTime();
    int getBuyCost() const;
    /// Offers a new day's worth of attempts.
    void buyTimesPvp();
    void c2s_buyTimes();

    // A lost fight may be tried again, for coins

    /// A lost fight may be tried again as it was: a revenge, or that round of the run.
    void pvpResult(bool won, bool revenge, int fightRound);
    int getPVPRetryCoin() const;
    void addRetryTimes();
    void resetRetryTimes();
    /// Pays, and starts the fight when the server answers.
    void c2s_PVPRetry();
    /// Accepts the defeat and collects what the run has won.
    void c2s_PVPNotRetry();

    State state = State::Idle;
    /// While `state` is `Matched`: the opponent, as "GetPVP" has found it ("enemy", "enemy_id" and
    /// "result").
    Json::Value enemy;
    bool isRevenge = false;
    int round = 0;
    /// How often the player has asked for another opponent.
    int changeTimes = 0;

    // What the run has won so far.
    int existingMoney = 0;
    int existingZeus = 0;
    int existingSoul = 0;
    int bonusRatio = 0;

    int buyPlayTimes = 0;
    int remainPlayTimes = 0;
    int retryTimes = 0;
    bool canRetry = false;

private:
    void s2c_buyTimes();
    void s2c_PVPRetry(const Json::Value& reply);
    void s2c_PVPNotRetry(const Json::Value& reply);
};

}  // namespace vh
