#pragma once

#include <vector>

#include "core/net/reply.h"

namespace vh {

/// Healer points, a small currency that buys action points. They come from rewards, and from
/// healers that other players share in the chat.
class HealerManager : public Trackable {
public:
    static HealerManager* shareManager();

    static int getDayNumber(int serverSeconds);
    static int getDayStartTime(int dayNumber);

    void setFromJson(const Json::Value& healer);

    int getHealerPoint() const { return healerPoint_; }
    void setHealerPoint(int points) { healerPoint_ = points; }
    void addHealerPoint(int points) { healerPoint_ += points; }

    /// The day of the last update; 0 until healers are open to the player.
    int getHealerDayStamp() const { return healerDayStamp_; }
    void setHealerDayStamp(int day) { healerDayStamp_ = day; }

    const std::vector<int>& getHealerGetSharedIds() const { return claimedIds_; }
    /// How many shared healers the player may claim.
    int getGetShareCountMax() const { return claimLimit_; }
    /// How many players may claim one.
    int getShareGetGountMax() const { return claimersLimit_; }
    float getShareProb() const { return shareProb_; }
    float getChangeApProb() const { return changeApProb_; }

    /// Run after the login. The server keeps the days itself, so nothing is sent.
    void commitTodayHealerPoint() const;

    void c2s_getSharedHealerPoint(int sharedId, int msgSeq);
    void c2s_commitHealerPoint(int day, int points);
    void c2s_exchangeAP(int cost, int added, int playerAp) const;

private:
    void s2c_getSharedHealerPoint(const Reply& reply);

    int healerPoint_ = 0;
    int healerDayStamp_ = 0;
    std::vector<int> claimedIds_;
    int claimLimit_ = 0;
    int claimersLimit_ = 0;
    float shareProb_ = 0;
    float changeApProb_ = 0;
};

}  // namespace vh
