#include "core/net/time_away_unanswered.h"

#include "core/login_state.h"
#include "core/net/reply.h"

namespace vh {

void TimeAwayUnanswered::hold(float seconds) {
    held_.emplace_back(LoginState::instance().getServerTimeCatchUps(), seconds);
}

float TimeAwayUnanswered::counted(const Reply& answer) {
    // A time away held before the request last went passed before it reached the server.
    const uint32_t sent = answer.delivery().catchUpsAtSending;
    float seconds = 0;
    for (const auto& [catchUps, away] : std::exchange(held_, {})) {
        if (catchUps >= sent) seconds += away;
    }
    return seconds;
}

}  // namespace vh
