#pragma once

#include <memory>
#include <string>

namespace Json {
class Value;
}

namespace vh {

class ClassType;

/// "channelType"
enum class ChatChannel { World = 1, League = 3 };

/// "msgType"
enum class ChatMsgType {
    Text = 0,
    SoldierRequest = 2,
    SpeedUp = 4,
    LeagueSpellSpeedup = 5,
    LeagueSystem = 10,
    JoinedLeague = 100,
    LeaderEntered = 101,
    LevelUp = 110,
    Achievement = 111,
    PvpWins = 120,
    BossBeaten = 121,
    BossRush = 122,
    WeeklyRank = 130,
    ArenaRank = 131,
    LeagueBossRank = 132,
    SharedReport = 133,
    Ignored = 134,
    Healer = 135,
    LeagueWarMatched = 136,
    LeagueWarBegun = 137,
    LeagueWarWon = 138,
    LeagueWarLost = 139,
};

/// One line of a chat, built from a message of the real-time link. Lists, rows and dialogs share
/// it.
class ChatDataBase {
public:
    enum class DataState { Appearing, Shown, Disappearing, Gone };

    /// Which kind of row shows the record.
    enum class Type {
        Message = 0,
        Request = 1,
        SysMessage = 2,
        SpeedUp = 3,
        ShareWarReport = 4,
        Healer = 6,
        LeagueSpellSpeedup = 7,
        LeagueSystem = 8,
    };

    explicit ChatDataBase(const Json::Value& message);
    virtual ~ChatDataBase() = default;

    virtual Type getType() const = 0;
    virtual void update(float dt);
    /// Takes what a later change of the message carries in its "params".
    virtual void setPartData(const Json::Value& /*params*/) {}
    /// Whether it counts as unread until the player has seen it.
    virtual bool deservesAttention() const;

    DataState getState() const { return state_; }
    void setState(DataState state);
    /// 0 to 255.
    int getOpacity() const;

    int msgId = 0;
    ChatMsgType msgType{};
    /// On the server's clock.
    int time = 0;
    std::string content;

    int senderId = 0;
    std::string senderName;
    std::string country;
    int title = 0;
    int heroId = 0;
    /// Null for an unknown hero id.
    const ClassType* heroClass = nullptr;

protected:
    static bool isExpired(const Json::Value& params);

    /// Seconds since the message was sent.
    int64_t getAge() const;

private:
    DataState state_ = DataState::Appearing;
    float stateTime_ = 0;
};

using ChatRecordPtr = std::shared_ptr<ChatDataBase>;

/// What a player has typed.
class ChatMessage : public ChatDataBase {
public:
    using ChatDataBase::ChatDataBase;

    Type getType() const override { return Type::Message; }
};

}  // namespace vh
