#pragma once

#include <cstdint>
#include <string>

namespace vh {

/// Who is logged in, and what time the server thinks it is. The player model fills and ticks this;
/// it lives here because every request needs it.
class LoginState {
public:
    static constexpr int kNoPlayer = -1;

    static LoginState& instance();

    int getPlayerId() const { return playerId_; }
    void setPlayerId(int id) { playerId_ = id; }
    bool isLoggedIn() const { return playerId_ != kNoPlayer; }

    /// The token, sent as "auth_info". Never log it.
    const std::string& getSessionID() const { return sessionID_; }
    void setSessionID(std::string token) { sessionID_ = std::move(token); }

    /// Seconds since the epoch: set by every reply, and run on by the frames in between.
    double getServerTime() const { return serverTime_; }
    void setServerTime(double seconds);

    /// What the server clock was last set to.
    int getOrginTime() const { return orginTime_; }

    double getLoginTime() const { return loginTime_; }
    void setLoginTime(double seconds) { loginTime_ = seconds; }

    /// For the next five seconds, one network error is not worth telling the player about.
    void setBecomeActive();
    bool isBecomeActive() const { return becomeActiveLeft_ > 0; }
    void clearBecomeActive() { becomeActiveLeft_ = 0; }

    void update(float dt);

private:
    int playerId_ = kNoPlayer;
    std::string sessionID_;
    double serverTime_ = 0;
    int orginTime_ = 0;
    double loginTime_ = 0;
    float becomeActiveLeft_ = 0;
};

int getServerTimeInSec();
int getLoginTimeInSec();

}  // namespace vh
