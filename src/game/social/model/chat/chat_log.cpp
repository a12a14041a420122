/*
 * Turns JSON messages into chat records and keeps those of one channel in order. destinationOf()
 * decides which chat a message belongs to, and makeRecord() picks the record class by "msgType" or
 * refuses the message. add() and replace() both build their records that way, while alter() passes
 * a change on to the record with the same id. update() then ages the records and removes them.
 */
#include "game/social/model/chat/chat_log.h"

#include <algorithm>

#include "game/map/model/healer_manager.h"
#include "game/social/model/chat/chat_help_records.h"
#include "game/social/model/chat/chat_share_records.h"
#include "game/social/model/chat/chat_system_records.h"
#include "util/log.h"

namespace vh {
namespace {

ChatMsgType typeOf(const Json::Value& message) {
    return ChatMsgType{JsonUtil::getInt(message, "msgType")};
}

template <class Record>
ChatRecordPtr makeIfOpen(const Json::Value& message) {
    // The constructor has to run first, as it is what finds out whether the call or report is
    // still open.
    const auto record = std::make_shared<Record>(message);
    return record->isValid() ? record : nullptr;
}

ChatRecordPtr makeSpellSpeedup(const Json::Value& message) {
    const auto record = std::make_shared<ChatLeagueSpellSpeedupData>(message);
    // An upgrade with exactly zero seconds left is still shown.
    return record->remainTime >= 0 ? record : nullptr;
}

ChatRecordPtr makeHealer(const Json::Value& message) {
    if (HealerManager::shareManager()->getHealerDayStamp() != 0) {
        return std::make_shared<ChatHealerData>(message);
    }
    logInfo("not open healer");
    return nullptr;
}

/// Null for a message that is not shown.
ChatRecordPtr makeRecord(const Json::Value& message) {
    // Messages of an unknown channel are turned away before any record is built.
    if (!ChatLog::destinationOf(message)) return nullptr;

    switch (typeOf(message)) {
        case ChatMsgType::Text: return std::make_shared<ChatMessage>(message);
        // Not checked for being open: a request already filled is added all the same, in the state
        // Disappearing, and fades out over the next two seconds.
        case ChatMsgType::SoldierRequest: return std::make_shared<ChatRequest>(message);
        case ChatMsgType::SpeedUp: return makeIfOpen<ChatSpeedUpData>(message);
        case ChatMsgType::LeagueSpellSpeedup: return makeSpellSpeedup(message);
        case ChatMsgType::LeagueSystem: return std::make_shared<ChatLeagueSystemData>(message);
        case ChatMsgType::SharedReport: return makeIfOpen<ChatShareWarReportData>(message);
        case ChatMsgType::Ignored: return nullptr;
        case ChatMsgType::Healer: return makeHealer(message);
        case ChatMsgType::LeagueWarMatched:
        case ChatMsgType::LeagueWarBegun:
        case ChatMsgType::LeagueWarWon:
        case ChatMsgType::LeagueWarLost: return std::make_shared<ChatLeagueWarSystemData>(message);
        // Types without a case of their own, numbers missing from ChatMsgType included, become
        // system lines.
        default: return std::make_shared<ChatSysMessage>(message);
    }
}

}  // namespace

std::optional<ChatChannel> ChatLog::destinationOf(const Json::Value& message) {
    const auto channel = ChatChannel{JsonUtil::getInt(message, "channelType")};
    if (channel != ChatChannel::World && channel != ChatChannel::League) return std::nullopt;

    switch (typeOf(message)) {
        case ChatMsgType::Text:
        case ChatMsgType::SharedReport: return channel;
        case ChatMsgType::Healer: return ChatChannel::World;
        // A LevelUp sent on the world channel, for example, still lands in the league chat.
        default: return ChatChannel::League;
    }
}

bool ChatLog::add(const Json::Value& message) {
    const ChatRecordPtr record = makeRecord(message);
    if (record) records.push_back(record);
    return record != nullptr;
}

bool ChatLog::replace(const Json::Value& messages) {
    ChatLog page;
    // Runs backwards because a page comes newest first: of 20 messages, 19 is added first and 0
    // last. The page is built aside, so the present lines survive if nothing in it can be shown.
    for (int index = JsonUtil::count(messages) - 1; index >= 0; --index) page.add(messages[index]);
    if (page.records.empty()) return false;

    records = std::move(page.records);
    return true;
}

bool ChatLog::alter(const Json::Value& change) {
    const ChatRecordPtr record = find(JsonUtil::getInt(change, "seq"));
    const Json::Value& params = JsonUtil::member(change, "params");
    // A change must name both the id and the type of a record held here, otherwise it is refused.
    if (!record || record->msgType != typeOf(change)) return false;
    // Only a soldier request takes a change without "params".
    if (params.isNull() && record->msgType != ChatMsgType::SoldierRequest) return false;

    record->setPartData(params);
    return true;
}

bool ChatLog::update(float dt) {
    const std::size_t before = records.size();
    // With 103 records the three oldest go. The check is needed, as stepping back 100 from the end
    // of a shorter vector would pass its beginning.
    if (before > kMaxRecords) records.erase(records.begin(), records.end() - kMaxRecords);

    for (const ChatRecordPtr& record : records) record->update(dt);
    // Runs after the aging, so a record leaves in the same frame in which its fade ends. The size
    // compared below dates from before the trimming, so either kind of removal is reported.
    std::erase_if(records, [](const ChatRecordPtr& record) {
        return record->getState() == ChatDataBase::DataState::Gone;
    });
    return records.size() != before;
}

ChatRecordPtr ChatLog::at(int index) const {
    return index >= 0 && index < std::ssize(records) ? records[index] : nullptr;
}

ChatRecordPtr ChatLog::find(int msgId) const {
    // If two records share an id, the older one is found.
    const auto record = std::ranges::find(records, msgId, &ChatDataBase::msgId);
    return record == records.end() ? nullptr : *record;
}

bool ChatLog::contains(const ChatDataBase* record) const {
    // Compares addresses only and never reads through the pointer, so it may be asked about a
    // record that has since been destroyed.
    return std::ranges::any_of(records,
                               [record](const auto& each) { return each.get() == record; });
}

bool ChatLog::hasUnreadAfter(int msgId) const {
    return std::ranges::any_of(records, [msgId](const ChatRecordPtr& record) {
        // The player's own lines and those fading out do not count, however new they are.
        return record->msgId > msgId && record->deservesAttention();
    });
}

int ChatLog::lastMsgId() const {
    // The last record in the vector, even if it is already fading out.
    return records.empty() ? -1 : records.back()->msgId;
}

}  // namespace vh
