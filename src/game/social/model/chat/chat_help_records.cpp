/*
 * Parses the calls for help among the chat lines and decides when they close. The constructors
 * read what is fixed and then the progress, which setPartData() reads again for a later change.
 * update() closes soldier requests and blacksmith calls by age, and setIsValid() turns the closing
 * into the fade of ChatDataBase. League skill upgrades have no such flag and carry only their
 * remaining time.
 */
#include "game/social/model/chat/chat_help_records.h"

#include <algorithm>

#include "game/items/tables/item_configs.h"
#include "game/league/model/donate_soldier_manager.h"
#include "game/league/model/league_manager.h"
#include "game/player/model/data_manager.h"
#include "game/social/model/chat/chat_management.h"
#include "game/social/model/chat/speed_up_item.h"
#include "util/log.h"

namespace vh {

void ChatHelpCall::setIsValid(bool open) {
    // update() closes an outdated call again on each frame; without this return the fade would
    // restart every time and never end.
    if (open == valid) return;

    valid = open;
    // Opening a call again changes only the flag: a fade that has begun runs on to Gone.
    if (!valid && getState() <= DataState::Shown) setState(DataState::Disappearing);
}

// Soldiers

ChatRequest::ChatRequest(const Json::Value& message)
    : ChatHelpCall(message), leagueId(leagues().getMyLeagueId()) {
    const Json::Value& params = JsonUtil::member(message, "params");
    serial = JsonUtil::getInt(params, "serial");
    ChatRequest::setPartData(params);
}

void ChatRequest::setPartData(const Json::Value& params) {
    applyPopu = JsonUtil::getInt(params, "apply_popu");
    applyMaxPopu = JsonUtil::getInt(params, "apply_max_popu");
    // Closes the request at, say, 20 of 20, but never opens it again. The constructor comes
    // through here too, so a request can start its life fading out.
    if (isExpired(params) || applyPopu >= applyMaxPopu) setIsValid(false);
}

void ChatRequest::update(float dt) {
    ChatDataBase::update(dt);
    if (getAge() > ChatManagement::REQUEST_VALID_TIME) setIsValid(false);
}

bool ChatRequest::deservesAttention() const {
    // A request exactly REQUEST_VALID_TIME old is no longer worth a badge, though update() closes
    // it only when it is older.
    return ChatDataBase::deservesAttention() && valid && applyPopu < applyMaxPopu &&
           getAge() < ChatManagement::REQUEST_VALID_TIME;
}

std::shared_ptr<DonateSoldierData> ChatRequest::getDonateData() const {
    return DonateSoldierManager::getInstance()->getPlayerRequest(senderId, serial);
}

void ChatRequest::refreshDonateStatus() {
    const auto data = getDonateData();
    const bool open =
        valid && data && !data->shouldHide() && getAge() < ChatManagement::REQUEST_VALID_TIME;

    // Once the request is closed or its record is missing, the last known count is kept.
    if (open) donateCount = data->times;
    setIsValid(open);
}

// The blacksmith

ChatSpeedUpData::ChatSpeedUpData(const Json::Value& message) : ChatHelpCall(message) {
    const Json::Value& params = JsonUtil::member(message, "params");
    helpType = HelpType{JsonUtil::getInt(params, "type")};
    guid = JsonUtil::getString(params, "guid");

    parseInfos(JsonUtil::member(params, "info"));
    parseProgress(params);

    // Comes after the parsing because the item is made from this record's fields. For the legend
    // types the item's own type then replaces the "item_type" of the message.
    item = createSpeedUpItem(*this);
    if (item && isForLegend()) itemType = item->typeId;
}

void ChatSpeedUpData::update(float dt) {
    ChatDataBase::update(dt);
    // Without a "total_time" this is -1, so a call aged zero or more closes at the first update.
    if (static_cast<float>(getAge()) > totalTime) setIsValid(false);
}

void ChatSpeedUpData::setPartData(const Json::Value& params) {
    // A change meant for another type of work is dropped whole, and updated stays as it was.
    if (HelpType{JsonUtil::getInt(params, "type")} != helpType) return;

    parseProgress(params);
    updated = true;
}

void ChatSpeedUpData::parseInfos(const Json::Value& info) {
    const auto read = [&](const char* key) { return JsonUtil::getInt(info, key, -1); };

    itemType = read("item_type");
    lookId = read("look_id");
    color = read("color");
    level = read("level");
    identify = read("identify");
    stuff = read("stuff");
    suitId = read("suit_id");
    subId = read("sub_id");
    gem = read("gem");
    if (const int soldierId = read("soldier_id"); soldierId != -1) {
        soldierClass = ClassType::Get(soldierId);
    }
}

void ChatSpeedUpData::parseProgress(const Json::Value& params) {
    const Json::Value& info = JsonUtil::member(params, "info");
    // Set without setIsValid(), so an expired call does not fade, and a later change that is not
    // expired opens it again.
    valid = !isExpired(params);
    startTime = JsonUtil::getFloat(info, "start_timestamp", -1);
    remainTime = JsonUtil::getFloat(info, "remain_time", -1);
    totalTime = JsonUtil::getFloat(info, "total_time", -1);

    // The helpers must be read before the time is worked out, since their number sets the speed.
    parseHelpers(JsonUtil::member(params, "helpers"));
    calculateTimeRemain();
}

void ChatSpeedUpData::parseHelpers(const Json::Value& list) {
    helpers.clear();
    for (const Json::Value& helper : JsonUtil::elements(list)) {
        const std::string name = JsonUtil::getString(helper, "name");
        // Helpers without a name are not counted, and an id listed twice counts once, under its
        // last name.
        if (!name.empty()) helpers[JsonUtil::getInt(helper, "player_id", -1)] = name;
    }
}

void ChatSpeedUpData::calculateTimeRemain() {
    const int loginTime = player().getLoginTime();
    logInfo("loginTime=%d,beginIdentify=%f", loginTime, startTime);

    // Each helper shortens the work by one step. Were the step 0.1, two helpers would give a scale
    // of 0.8, so 80 s of waiting would count as 100 s and a remain_time of 300 would become 200.
    const float scale = 1 - static_cast<float>(helpers.size()) * ItemConfigs::assistTimeStep;
    const float waited = static_cast<float>(loginTime) - startTime;
    const float elapsed = waited > 0 ? waited / scale : 0;
    // Held between zero and totalTime; the zero is applied last, so it wins when totalTime is -1.
    remainTime = std::max(std::min(remainTime - elapsed, totalTime), 0.0f);
}

// League skills

ChatLeagueSpellSpeedupData::ChatLeagueSpellSpeedupData(const Json::Value& message)
    : ChatDataBase(message) {
    // The line belongs to no sender. The base constructor has already looked up the sender's hero
    // class, so it has to be looked up again for id 0.
    senderId = heroId = 0;
    heroClass = findHeroClass(heroId);

    const Json::Value& params = JsonUtil::member(message, "params");
    skillId = JsonUtil::getInt(params, "skill_id");
    skillLevel = JsonUtil::getInt(params, "skill_level");
    ChatLeagueSpellSpeedupData::setPartData(params);

    const Json::Value& info = JsonUtil::member(params, "info");
    totalTime = JsonUtil::getFloat(info, "total_time");
    // Counted from when the message was sent: 600 s left in a message 45 s old makes 555. It goes
    // below zero for an upgrade that has ended since, which makeSpellSpeedup() then refuses.
    remainTime = static_cast<float>(JsonUtil::getInt(info, "remain_time") - getAge());
}

void ChatLeagueSpellSpeedupData::setPartData(const Json::Value& params) {
    // A change has no time of its own from which its "remain_time" could be counted.
    const Json::Value& helpers = JsonUtil::member(params, "helpers");
    helperCount = static_cast<int>(JsonUtil::memberNames(helpers).size());
}

}  // namespace vh
