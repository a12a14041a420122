/*
 * Keeps the one login and server clock that the whole program shares. setSessionID() begins a
 * login, endLogin() ends it, and update() must run each frame to move the clock.
 */
#include "core/login_state.h"

namespace vh {
namespace {

constexpr float kBecomeActiveSeconds = 5;

}  // namespace

LoginState& LoginState::instance() {
    static LoginState state;
    return state;
}

// Counts up even for an unchanged token. The first call makes the count 1, so login 0 no longer
// stands.
void LoginState::setSessionID(std::string token) {
    sessionID_ = std::move(token);
    ++login_;
    standing_ = true;
}

void LoginState::endLogin() {
    standing_ = false;
}

void LoginState::setServerTime(double seconds) {
    serverTime_ = seconds;
    orginTime_ = static_cast<int>(seconds);
}

// Drops the fraction first: 100.7 and a pause of 30 give 130.
void LoginState::catchUpServerTime(int seconds) {
    setServerTime(static_cast<int>(serverTime_) + seconds);
    ++catchUps_;
}

void LoginState::setBecomeActive() {
    becomeActiveLeft_ = kBecomeActiveSeconds;
}

void LoginState::update(float dt) {
    serverTime_ += dt;
    if (isBecomeActive()) becomeActiveLeft_ -= dt;
}

int getServerTimeInSec() {
    return static_cast<int>(LoginState::instance().getServerTime());
}

int getLoginTimeInSec() {
    return static_cast<int>(LoginState::instance().getLoginTime());
}

}  // namespace vh
