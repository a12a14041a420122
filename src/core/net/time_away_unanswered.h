#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace vh {

class Reply;

/// For a countdown that the server starts when a request reaches it, and the game when the answer
/// comes: the times away while it was unanswered. Only the part after the request went counts, as
/// one that a failure or the queue kept back reached the server only once the game was back.
class TimeAwayUnanswered {
public:
    /// From the catch-up, which comes before the server clock's own.
    void hold(float seconds);

    /// From the answer's callback: the time away that the server counted too. Forgets the rest.
    float counted(const Reply& answer);

    void clear() { held_.clear(); }

private:
    /// The clock's catch-ups before each, and its length.
    std::vector<std::pair<uint32_t, float>> held_;
};

}  // namespace vh
