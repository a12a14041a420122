#pragma once

#include <cstdint>
#include <set>

namespace Json {
class Value;
}

namespace vh {

/// The blacksmith's timed work on an item, which other players can speed up.
class AssistedWork {
public:
    /// False once the limit is reached, and for a player who has helped already.
    bool canAssist(int playerId) const;
    void addAssistor(int playerId) { assistors.insert(playerId); }
    void clearAssistor() { assistors.clear(); }

    /// How many seconds of work one second does.
    float getTimeScale() const;

    float remainTime = 0;
    /// The work's whole length, which the blacksmith works out.
    float totalTime = 0;
    std::set<int32_t> assistors;

protected:
    void readAssistors(const Json::Value& ids);
};

}  // namespace vh
