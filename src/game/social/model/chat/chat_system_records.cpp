/*
 * Turns the server's announcements into ready lines of chat text. `msgType`, set by the base
 * class, picks the text, and `params` supplies the names and numbers put into it. `ChatSysMessage`
 * does this in one switch, while the league records first replace the sender by the system and
 * then write their content, the war record last, over whatever its base class left.
 */
#include "game/social/model/chat/chat_system_records.h"

#include "assets/strings/localized_string.h"
#include "game/guide/model/achievement_manager.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {
namespace {

std::string bossName(int bossId) {
    return LocalizedString::Instance()->getLocalStringOrKey(
        HString::format("Boss_name_%d", bossId));
}

// Null for a type that is no war news, which sends the war record's constructor to its fallback
// text.
const char* warNewsKey(ChatMsgType type) {
    switch (type) {
        case ChatMsgType::LeagueWarMatched: return "league_war_apply_success";
        case ChatMsgType::LeagueWarBegun: return "league_war_battling";
        case ChatMsgType::LeagueWarWon: return "league_war_win";
        case ChatMsgType::LeagueWarLost: return "league_war_lose";
        default: return nullptr;
    }
}

}  // namespace

ChatSysMessage::ChatSysMessage(const Json::Value& message) : ChatDataBase(message) {
    content = describe(JsonUtil::member(message, "params"));
}

std::string ChatSysMessage::describe(const Json::Value& params) {
    // Keeps the number in `param1` as well as in the text: with `level` 12, `param1` is 12 and 12
    // goes into the line.
    const auto withNumber = [&](const char* textKey, const char* paramKey) {
        param1 = JsonUtil::getInt(params, paramKey);
        return HString::format(tr(textKey), param1);
    };

    switch (msgType) {
        case ChatMsgType::JoinedLeague: return tr("sys_msg_join_league");
        case ChatMsgType::LeaderEntered: return tr("sys_msg_leader_enter");
        case ChatMsgType::LevelUp: return withNumber("sys_msg_level_up", "level");
        case ChatMsgType::PvpWins: return withNumber("sys_msg_pvp_win", "count");
        case ChatMsgType::WeeklyRank: return withNumber("sys_msg_rank_weekly", "rank");
        case ChatMsgType::ArenaRank: return withNumber("sys_msg_rank_wpve", "rank");
        case ChatMsgType::LeagueBossRank: return withNumber("sys_msg_rank_gvg", "rank");

        case ChatMsgType::Achievement:
            param1 = JsonUtil::getInt(params, "achievementId");
            param2 = JsonUtil::getInt(params, "stars");
            return HString::format(
                tr("sys_msg_gain_achievement"),
                AchievementManager::getInstance()->getAchievementName(AchieveType{param1}), param2);

        case ChatMsgType::BossBeaten:
            param1 = JsonUtil::getInt(params, "bossId");
            return HString::format(tr("sys_msg_beat_boss"), bossName(param1));

        case ChatMsgType::BossRush:
            param1 = JsonUtil::getInt(params, "bossId");
            param2 = JsonUtil::getInt(params, "bossLevel");
            return HString::format(tr("sys_msg_boss_rush"), bossName(param1), param2);

        // An unlisted type gives an empty text and leaves both parameters at 0.
        default: return {};
    }
}

ChatLeagueSystemData::ChatLeagueSystemData(const Json::Value& message) : ChatDataBase(message) {
    // The base constructor has run by now, so these lines overwrite the sender that it took from
    // the message.
    senderId = heroId = title = 0;
    heroClass = nullptr;
    senderName = tr("system_msg");
    country.clear();
    content.clear();

    parseParam(JsonUtil::member(message, "params"));
}

void ChatLeagueSystemData::parseParam(const Json::Value& params) {
    // Any other command leaves `content` empty, as the constructor cleared it before this call.
    if (JsonUtil::getString(params, "cmd") != "changeLeader") return;

    content = HString::format(tr("change_leader"), JsonUtil::getString(params, "name"));
}

ChatLeagueWarSystemData::ChatLeagueWarSystemData(const Json::Value& message)
    : ChatLeagueSystemData(message) {
    const std::string opponent =
        JsonUtil::asString(JsonUtil::at(message, "params", "opp_league", "name"), "none");

    // The base class has already run `parseParam`; both branches replace the content that it left.
    const char* key = warNewsKey(msgType);
    content = key ? HString::format(tr(key), opponent)
                  : HString::format("this is a strange msgType==>%d", msgType);
}

}  // namespace vh
