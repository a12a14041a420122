#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vh {

/// The login that a request was built for (`LoginState::getLogin`), or none for the requests of
/// the login itself, which any login may send.
using LoginOfRequest = std::optional<uint32_t>;

/// Who is logged in, and what time the server thinks it is. The player model fills and ticks this;
/// it lives here because every request needs it.
class LoginState {
public:
    static constexpr int kNoPlayer = -1;

    static LoginState& instance();

    int getPlayerId() const { return playerId_; }
    void setPlayerId(int id) { playerId_ = id; }
    bool isLoggedIn() const { return playerId_ != kNoPlayer; }

    /// The token, sent as "auth_info". Never log it. A new token begins a new login.
    const std::string& getSessionID() const { return sessionID_; }
    void setSessionID(std::string token);

    /// Tells one login from the next. A request keeps the number of the login that it was built
    /// for, and goes only while that login stands: screens that a new login replaces still end
    /// afterwards, and the server would refuse what they send for the old one.
    uint32_t getLogin() const { return login_; }
    /// Ends the login that stands. Until the next begins, what is built belongs to the ended one.
    void endLogin();
    /// Before the first login of the process nothing has ended, and requests go as they are.
    bool stands(uint32_t login) const { return login == login_ && (standing_ || login_ == 0); }

    /// Seconds since the epoch: set by every reply, and run on by the frames in between.
    double getServerTime() const { return serverTime_; }
    void setServerTime(double seconds);

    /// Moves the server clock on by a time that no frame counted: a pause in the background.
    void catchUpServerTime(int seconds);
    /// Counts the catch-ups. A request keeps the count of its sending: its reply was stamped
    /// before any later catch-up, and would set the clock back by the pause.
    uint32_t getServerTimeCatchUps() const { return catchUps_; }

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
    uint32_t login_ = 0;
    bool standing_ = false;
    double serverTime_ = 0;
    uint32_t catchUps_ = 0;
    int orginTime_ = 0;
    double loginTime_ = 0;
    float becomeActiveLeft_ = 0;
};

int getServerTimeInSec();
int getLoginTimeInSec();

}  // namespace vh
