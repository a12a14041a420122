#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/net/time_away_unanswered.h"
#include "util/json_serializable.h"

namespace vh {

class Reply;

class ClassType;

/// A member's request for soldiers.
class DonateSoldierData : public JsonSerializable {
public:
    /// How often one player may give to one request.
    static constexpr int kMaxTimes = 5;

    void fromJson(const Json::Value& json) override;

    /// Whether the player may still give to it.
    bool canDonate() const;
    /// Whether nobody may.
    bool shouldHide() const;

    // Who asks.
    int playerId = -1;
    int heroId = -1;
    const ClassType* heroClass = nullptr;
    int heroLevel = -1;
    std::string name;

    /// Tells this request from the same member's others.
    int serial = 0;
    std::string message;
    /// The ids of the classes that are welcome.
    std::vector<int> candidates;
    int applyMaxPopu = 0;
    int applyPopu = 0;
    /// How often the player has given to it.
    int times = 0;
    float timeLeft = 0;
};

/// The league's open requests for soldiers, and the clocks of the player's own.
class DonateSoldierManager {
public:
    using RequestPtr = std::shared_ptr<DonateSoldierData>;

    static constexpr std::size_t kMaxRequests = 50;

    static DonateSoldierManager* getInstance();

    void update(float dt);
    /// The clocks run on while the game is in the background, as the server's do.
    void appEnterForeground(int elapsedSeconds);
    void release();

    /// Newest first.
    const std::deque<RequestPtr>& getRequests() const { return requests_; }
    /// Null for a request that asks for nothing, which is not kept.
    RequestPtr addRequestFromJson(const Json::Value& json);
    RequestPtr getPlayerRequest(int playerId, int serial) const;
    /// Drops the requests whose time is up.
    void refresh();
    void resetDonateRequests() { requests_.clear(); }

    /// Seconds until the player may ask again for free.
    float getAskReinforceCD() const { return askReinforceCD_; }
    void setAskReinforceCD(float seconds) { askReinforceCD_ = seconds; }
    void resetReinforceCD();
    /// The player's own request has gone: the server starts its wait and the request's time as
    /// it reaches the server, the game when the answer is read.
    void askSent() { ++unansweredAsks_; }
    /// The answer to it; a placed request starts the wait and the request's time, less what a
    /// pause ran down on the server while the answer waited unread.
    void askAnswered(const Reply& answer, bool placed);

    /// Seconds for which the player's own request stays open.
    float getRequestTimeRemain() const { return requestTimeRemain_; }
    void setRequestTimeRemain(float seconds) { requestTimeRemain_ = seconds; }
    bool isSummon() const { return requestTimeRemain_ > 0; }

    // Badges.
    bool getHasNewRequest() const { return hasNewRequest_; }
    void setHasNewRequest(bool value) { hasNewRequest_ = value; }
    bool getHasNewDonate() const { return hasNewDonate_; }
    void setHasNewDonate(bool value) { hasNewDonate_ = value; }

private:
    std::deque<RequestPtr> requests_;
    float askReinforceCD_ = 0;
    float requestTimeRemain_ = 0;
    int unansweredAsks_ = 0;
    TimeAwayUnanswered awayUnanswered_;
    bool hasNewRequest_ = false;
    bool hasNewDonate_ = false;
};

}  // namespace vh
