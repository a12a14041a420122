#pragma once

#include "game/social/model/chat/chat_data_base.h"

namespace vh {

/// A member's deed, which the server announces to the league.
class ChatSysMessage : public ChatDataBase {
public:
    explicit ChatSysMessage(const Json::Value& message);

    Type getType() const override { return Type::SysMessage; }

    int param1 = 0;
    int param2 = 0;

private:
    std::string describe(const Json::Value& params);
};

/// News of the league itself, from nobody in particular.
class ChatLeagueSystemData : public ChatDataBase {
public:
    explicit ChatLeagueSystemData(const Json::Value& message);

    Type getType() const override { return Type::LeagueSystem; }

private:
    void parseParam(const Json::Value& params);
};

/// News of the league's war.
class ChatLeagueWarSystemData : public ChatLeagueSystemData {
public:
    explicit ChatLeagueWarSystemData(const Json::Value& message);
};

}  // namespace vh
