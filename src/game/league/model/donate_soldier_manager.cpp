/*
 * Keeps the league's open requests for soldiers and two countdowns that belong to the player's own
 * request. Frame time runs all these clocks down, and time spent in the background is taken off in
 * one step on return. While an ask is unanswered that pause is also held back, so that askAnswered
 * can shorten the countdowns it starts. Requests are shared pointers, so a caller may go on
 * holding one that the list has dropped.
 */
#include "game/league/model/donate_soldier_manager.h"

#include <algorithm>

#include "config/class_type.h"
#include "core/net/reply.h"
#include "game/player/model/data_manager.h"
#include "game/social/model/chat/chat_management.h"

namespace vh {

void DonateSoldierData::fromJson(const Json::Value& json) {
    playerId = JsonUtil::getInt(json, "player_id", -1);
    heroId = JsonUtil::getInt(json, "hero_id", -1);
    heroClass = findHeroClass(heroId, ClassType::hero_orc_none);
    heroLevel = JsonUtil::getInt(json, "level", -1);
    name = JsonUtil::getString(json, "name");

    serial = JsonUtil::getInt(json, "apply_serial");
    message = JsonUtil::getString(json, "apply_msg");
    candidates = JsonUtil::AsVector<int>(JsonUtil::member(json, "candidate"));
    applyMaxPopu = JsonUtil::getInt(json, "apply_max_popu");
    applyPopu = JsonUtil::getInt(json, "apply_popu");
    times = JsonUtil::getInt(json, "times");
    // A negative time is stored as 0, which shouldHide and refresh both treat as run out.
    timeLeft = std::max(JsonUtil::getFloat(json, "cd_time"), 0.0f);
}

// A count of 4 still allows a gift and a count of 5 does not. The player's own request is refused
// whatever its count.
bool DonateSoldierData::canDonate() const {
    return !shouldHide() && playerId != player().getPlayerId() && times < kMaxTimes;
}

bool DonateSoldierData::shouldHide() const {
    return timeLeft <= 0 || candidates.empty() || applyPopu >= applyMaxPopu;
}

DonateSoldierManager* DonateSoldierManager::getInstance() {
    static DonateSoldierManager manager;
    return &manager;
}

void DonateSoldierManager::update(float dt) {
    // Stops at zero: 0.3 seconds less a step of 0.5 leaves 0, not -0.2.
    const auto runDown = [dt](float& seconds) { seconds = std::max(seconds - dt, 0.0f); };

    for (const RequestPtr& request : requests_) runDown(request->timeLeft);
    runDown(askReinforceCD_);
    runDown(requestTimeRemain_);
}

void DonateSoldierManager::appEnterForeground(int elapsedSeconds) {
    // A negative step would lengthen the countdowns, since runDown bounds them only from below.
    if (elapsedSeconds <= 0) return;
    // The countdowns of an unanswered ask have not started yet, so update cannot take this pause
    // off them.
    if (unansweredAsks_ > 0) awayUnanswered_.hold(static_cast<float>(elapsedSeconds));
    update(static_cast<float>(elapsedSeconds));
}

void DonateSoldierManager::release() {
    requests_.clear();
    askReinforceCD_ = requestTimeRemain_ = 0;
    unansweredAsks_ = 0;
    awayUnanswered_.clear();
}

DonateSoldierManager::RequestPtr DonateSoldierManager::addRequestFromJson(const Json::Value& json) {
    auto request = std::make_shared<DonateSoldierData>();
    request->fromJson(json);
    // A request without a maximum is turned away before the list is touched, so it pushes no older
    // one out.
    if (request->applyMaxPopu == 0) return nullptr;

    requests_.push_front(request);
    if (requests_.size() > kMaxRequests) requests_.pop_back();
    return request;
}

// The search starts at the newest request, so that one wins if two share both player and serial.
DonateSoldierManager::RequestPtr DonateSoldierManager::getPlayerRequest(int playerId,
                                                                        int serial) const {
    for (const RequestPtr& request : requests_) {
        if (request->playerId == playerId && request->serial == serial) return request;
    }
    return nullptr;
}

void DonateSoldierManager::refresh() {
    // Goes by time alone: a filled request stays in the list until its clock runs out, though
    // shouldHide already reports it.
    std::erase_if(requests_, [](const RequestPtr& request) { return request->timeLeft <= 0; });
}

void DonateSoldierManager::resetReinforceCD() {
    askReinforceCD_ = ChatManagement::REQUEST_REFRESH_CD;
}

void DonateSoldierManager::askAnswered(const Reply& answer, bool placed) {
    // release may zero the count while an answer is still on its way, and the bound keeps that
    // answer from making it negative.
    unansweredAsks_ = std::max(unansweredAsks_ - 1, 0);
    const float away = awayUnanswered_.counted(answer);
    if (!placed) return;
    // If the wait were 600 seconds and the pause 45, 555 would remain; a pause longer than the
    // wait leaves 0.
    askReinforceCD_ = std::max(ChatManagement::REQUEST_REFRESH_CD - away, 0.0f);
    requestTimeRemain_ = std::max(ChatManagement::REQUEST_VALID_TIME - away, 0.0f);
}

}  // namespace vh
