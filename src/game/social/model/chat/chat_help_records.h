#pragma once

#include <map>

#include "game/social/model/chat/chat_data_base.h"

namespace vh {

class DonateSoldierData;
class ItemBase;

/// A member's call for help, which fades out of the chat once it is closed.
class ChatHelpCall : public ChatDataBase {
public:
    using ChatDataBase::ChatDataBase;

    bool isValid() const { return valid; }
    void setIsValid(bool open);

    /// Setting this closes the call without fading it.
    bool valid = true;
};

/// A member asks for soldiers.
class ChatRequest : public ChatHelpCall {
public:
    explicit ChatRequest(const Json::Value& message);

    Type getType() const override { return Type::Request; }
    void update(float dt) override;
    void setPartData(const Json::Value& params) override;
    bool deservesAttention() const override;

    /// The league's own record of it; null until that has been fetched.
    std::shared_ptr<DonateSoldierData> getDonateData() const;
    /// Follows that record, and closes if there is none.
    void refreshDonateStatus();

    int leagueId = -1;
    int serial = 0;
    int applyPopu = 0;
    int applyMaxPopu = 0;
    /// How often the player has given to it.
    int donateCount = 0;
};

/// A member asks for help with the blacksmith's work on an item.
class ChatSpeedUpData : public ChatHelpCall {
public:
    enum class HelpType {
        Identify = 1,
        ComposeGem = 2,
        Decorate = 3,
        Dismantle = 4,
        DecorateLegend = 5,
        DismantleLegend = 6,
        Recycle = 7,
        ComposeEquip = 8,
        DecorateSoldier = 9,
        DismantleSoldier = 10,
    };

    explicit ChatSpeedUpData(const Json::Value& message);

    Type getType() const override { return Type::SpeedUp; }
    void update(float dt) override;
    void setPartData(const Json::Value& params) override;

    HelpType helpType{};
    std::string guid;
    /// Names by player id.
    std::map<int, std::string> helpers;
    /// Set by every change, for the row to clear.
    bool updated = false;

    float startTime = 0;
    float remainTime = 0;
    float totalTime = 0;

    /// To show; null when the message describes nothing that can be.
    std::shared_ptr<ItemBase> item;
    int itemType = -1;
    int lookId = -1;
    int color = -1;
    int level = -1;
    int identify = -1;
    int stuff = -1;
    int suitId = -1;
    int subId = -1;
    int gem = -1;
    const ClassType* soldierClass = nullptr;

private:
    bool isForLegend() const {
        return helpType == HelpType::DecorateLegend || helpType == HelpType::DismantleLegend;
    }

    void parseProgress(const Json::Value& params);
    void parseInfos(const Json::Value& info);
    void parseHelpers(const Json::Value& list);
    void calculateTimeRemain();
};

/// A member asks for help to finish the upgrade of a league skill.
class ChatLeagueSpellSpeedupData : public ChatDataBase {
public:
    explicit ChatLeagueSpellSpeedupData(const Json::Value& message);

    Type getType() const override { return Type::LeagueSpellSpeedup; }
    void setPartData(const Json::Value& params) override;

    int skillId = 0;
    int skillLevel = 0;
    int helperCount = 0;
    float totalTime = 0;
    float remainTime = 0;
};

}  // namespace vh
