#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "core/realtime/pvp_connector.h"
#include "game/social/model/realtime_inbox.h"

namespace vh {

/// The badge types are bits, so that a mask can ask for several.
enum class NotifyType {
    ServiceReply = 1,
    Announcement = 2,
    Activity = 4,
    NewReport = 8,
    NewDonation = 16,
    Gift = 32,
    Friend = 64,
    LeagueAssist = 256,
    WebPurchase = 0x10000001,
    DailyTasksChanged = 0x10000002,
    GrowthTasksChanged = 0x10000003,
    TaskProgress = 0x10000004,
    SlotMachinePrize = 0x10000005,
    MineRobbed = 0x10000006,
    LeagueWarPrepares = 0x1000000a,
    LeagueWarBegins = 0x1000000b,
    LeagueWarEnds = 0x1000000c,
};

/// One push notice.
struct ServerNotifyData {
    static constexpr int kNoSeq = -1;

    /// What the server knows it by, if it waits to hear that the notice was read.
    int seq = kNoSeq;
    int time = 0;
    NotifyType type{};
    bool dealed = false;
    /// The zeus of a web purchase.
    int param = 0;
    Json::Value params;
};

/// The server's push notices. Some light a badge until a screen has dealt with them; the others
/// make the game do something, at most once in ten seconds.
class ServerNotifyManager : public PvPobserver {
public:
    static constexpr int kServiceReplies = 1;
    static constexpr int kAnnouncements = 166;
    static constexpr int kAll = -1;

    /// Posted when another player has robbed one of the player's mines.
    static constexpr const char* kMineRobbedEvent = "otherRobYourMine";

    static ServerNotifyManager* SharedManager();

    void connectPvP(const std::shared_ptr<PomeloClient>& client) override;
    void disconnectPvP() override;
    /// Stages a notice for the next update, on any thread.
    void addNotifyByJson(const Json::Value& message);

    void update(float dt);
    /// Drops the notices, those still staged too.
    void reset();

    /// -1 when there is none.
    int getNextUndealNotify(int mask) const;
    bool hasUndealedNotify(int mask) const { return getNextUndealNotify(mask) >= 0; }
    void markNotifyDealed(int mask);

protected:
    ~ServerNotifyManager() = default;

private:
    void merge(const Json::Value& message);
    void dealWithActions();
    void setNotifyDealed(ServerNotifyData& notice) const;
    void clearData() { notifies_.clear(); }

    const std::shared_ptr<RealtimeInbox> inbox_ = std::make_shared<RealtimeInbox>();
    std::atomic<bool> clearPending_ = false;
    std::vector<ServerNotifyData> notifies_;
    float dealTimer_ = 0;
};

}  // namespace vh
