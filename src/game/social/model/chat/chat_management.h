#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/realtime/pvp_connector.h"
#include "game/player/model/data_subject.h"
#include "game/social/model/chat/chat_log.h"
#include "game/social/model/realtime_inbox.h"

namespace vh {

/// The league chat and the world chat. It also keeps the real-time connection up. Its observers
/// hear of changes once a frame.
class ChatManagement : public DataSubject, public PvPobserver, public Trackable {
public:
    /// Seconds for which a request for soldiers stays open.
    static constexpr int REQUEST_VALID_TIME = 7200;
    /// Seconds until the next one is free.
    static constexpr int REQUEST_REFRESH_CD = 1800;

    static ChatManagement* SharedManager();

    std::string toString() const override { return {}; }
    void fromString(const std::string&) override {}

    void update(float dt);
    /// Empties both chats, and drops what is staged for them.
    void reset();

    // The connection

    void connectPvP(const std::shared_ptr<PomeloClient>& client) override;
    void disconnectPvP() override;
    bool isConnected() const { return inbox_->isWorking(); }
    void connectNow();
    void appEnterForeground();

    // Sending. A line shows when the server echoes it. One given while the link is down, as it is
    // for some seconds after every pause, goes out once the link stands again; a new login drops
    // it, and so does leaving the league, a league line.

    void sendMessage(const std::string& text);
    /// Starts the world's wait, from the moment that the line goes out, as the server's starts.
    void sendWorldChatMessage(const std::string& text);

    /// Seconds until the next line of the world chat. It stands while a world line waits for the
    /// link.
    float getWorldChatCD() const { return worldChatCD_; }
    void setWorldChatCD(float seconds) { worldChatCD_ = seconds; }
    /// The world's wait runs on while the game is in the background, as the server's does.
    void catchUp(int elapsedSeconds);

    // The lines, oldest first

    /// Stages a message for the next update, as if it had just arrived.
    void addMessageByJson(const Json::Value& message);

    const std::vector<ChatRecordPtr>& getLeagueList() const { return league_.records; }
    ChatRecordPtr getLeagueChatData(int index) const { return league_.at(index); }
    ChatRecordPtr findChatDataById(int msgId) const { return league_.find(msgId); }
    bool isLeagueChatDataValid(const ChatDataBase* data) const { return league_.contains(data); }

    const std::vector<ChatRecordPtr>& getWorldList() const { return world_.records; }
    ChatRecordPtr getWorldChatData(int index) const { return world_.at(index); }
    ChatRecordPtr findWorldChatDataById(int msgId) const { return world_.find(msgId); }
    bool isWorldChatDataValid(const ChatDataBase* data) const { return world_.contains(data); }

    /// For whoever has changed a record.
    void setDataChanged() { dataChanged_ = true; }
    /// Checks the requests for soldiers against those that the league has.
    void refreshDonateStatus();
    void removeCompletedSpellData();
    void onMyLeagueChanged();

    // Read marks

    bool hasNewMessage() const { return hasNewWorldMessage() || hasNewLeagueChatMessage(); }
    bool hasNewLeagueChatMessage() const;
    bool hasNewWorldMessage() const;
    void markAllMessageRead() const;
    void markAllWorldMessageRead() const;

private:
    static constexpr float kRetrySeconds = 5;

    void receive(RealtimeInbox::Delivery delivery);
    void updateLeagueChat(float dt);
    void apply(const RealtimeInbox::Delivery& delivery, ChatLog& log);

    void keepConnected(float dt);
    void connect();
    void delayConnect();
    void askHistory();
    void askWorldChatHistory();
    bool holdsAWorldLine() const;
    void resetWorldChatCD();
    void sendUnsentLines();
    /// A refusal, if a label is given, comes back under it.
    void send(Json::Value channel, const std::string& text,
              std::optional<int> refusalLabel = std::nullopt);
    void onLeagueLineRefused(const Json::Value& refusal);

    const std::shared_ptr<RealtimeInbox> inbox_ = std::make_shared<RealtimeInbox>();
    std::atomic<float> reconnectTimer_ = kRetrySeconds;

    ChatLog league_;
    ChatLog world_;
    /// Waits here for as long as the player is in no league.
    std::vector<RealtimeInbox::Delivery> leagueBacklog_;
    struct UnsentLine {
        ChatChannel channel;
        std::string text;
    };
    /// In the order in which the player gave them.
    std::vector<UnsentLine> unsent_;
    bool dataChanged_ = false;
    float worldChatCD_ = 0;
};

/// Short for `*ChatManagement::SharedManager()`.
inline ChatManagement& chat() {
    return *ChatManagement::SharedManager();
}

}  // namespace vh
