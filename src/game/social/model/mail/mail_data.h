#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/social/model/friends/friend_records.h"
#include "util/json_serializable.h"

namespace vh {

class ItemBase;

/// A notice from the game, with or without a gift.
class NoticeData : public JsonSerializable {
public:
    void fromJson(const Json::Value& json) override;
    void reset() { rewardItems.clear(); }

    int noticeSerial = 0;
    int idFrom = -1;
    int idTo = -1;
    int noticeState = -1;
    std::string sentTime;
    std::string noticeTitle;
    std::string noticeContent;

    /// 0 until the gift has been taken.
    int accepted = 0;
    std::vector<std::shared_ptr<ItemBase>> rewardItems;

private:
    /// Words the notice by the occasion of its gift.
    void describeBonus(const Json::Value& extra);
};

/// The announcement of an activity.
class OldActivityData : public JsonSerializable {
public:
    void fromJson(const Json::Value& json) override;

    const std::string& getContent() const { return activityContent; }
    void setContent(std::string text) { activityContent = std::move(text); }

    int activityId = 0;
    bool hasType = false;
    std::string activityType;
    std::string typeParam;
    std::string activityTitle;
    std::string activityContent;
    // In the device's local time.
    std::string startTime;
    std::string endTime;
};

/// One mail. Its type says which one of the three payloads it has.
class MailData : public JsonSerializable {
public:
    enum class Type { FriendRequest = 0, FriendMessage = 1, Notice = 2, Activity = 3, Gift = 4 };

    explicit MailData(Type type) : mailType(type) {}

    void fromJson(const Json::Value& json) override;

    const Type mailType;
    int elapsedSeconds = 0;

    std::optional<FriendMail> friendMail;
    std::optional<NoticeData> notice;
    std::optional<OldActivityData> activity;
};

}  // namespace vh
