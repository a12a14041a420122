/*
 * Fills in what the kinds of chat line have in common from a JSON message and fades the line in
 * and out. update() adds up the seconds spent in a fading state and setState() starts them again,
 * while getOpacity() turns state and seconds into an alpha.
 */
#include "game/social/model/chat/chat_data_base.h"

#include <algorithm>

#include "core/login_state.h"
#include "game/player/model/data_manager.h"
#include "util/json_util.h"

namespace vh {
namespace {

constexpr float kFadeSeconds = 2;

}  // namespace

ChatDataBase::ChatDataBase(const Json::Value& message)
    : msgId(JsonUtil::getInt(message, "seq")),
      msgType(ChatMsgType{JsonUtil::getInt(message, "msgType")}),
      time(JsonUtil::getInt(message, "dt")),
      content(JsonUtil::getString(message, "content")),
      senderId(JsonUtil::getInt(message, "from")) {
    const Json::Value& sender = JsonUtil::member(message, "fromPlayer");
    // A message without a "fromPlayer" is shown as coming from "system".
    senderName = sender.isNull() ? "system" : JsonUtil::getString(sender, "hero_name");
    country = JsonUtil::getString(sender, "country");
    title = JsonUtil::getInt(sender, "title");
    heroId = std::max(JsonUtil::getInt(sender, "hero_id"), 0);
    heroClass = findHeroClass(heroId);
}

void ChatDataBase::update(float dt) {
    if (state_ != DataState::Appearing && state_ != DataState::Disappearing) return;

    stateTime_ += dt;
    if (stateTime_ > kFadeSeconds) {
        setState(state_ == DataState::Appearing ? DataState::Shown : DataState::Gone);
    }
}

bool ChatDataBase::deservesAttention() const {
    // Relies on the order of DataState: Appearing and Shown count, a line that is fading out or
    // Gone does not.
    return state_ <= DataState::Shown && senderId != player().getPlayerId();
}

void ChatDataBase::setState(DataState state) {
    state_ = state;
    stateTime_ = 0;
}

int ChatDataBase::getOpacity() const {
    // After 0.5 s progress is 0.25: 63 while Appearing, 191 while Disappearing, both cut to whole
    // numbers.
    const float progress = std::clamp(stateTime_ / kFadeSeconds, 0.0f, 1.0f);

    switch (state_) {
        case DataState::Appearing: return static_cast<int>(progress * 255);
        case DataState::Shown: return 255;
        case DataState::Disappearing: return static_cast<int>((1 - progress) * 255);
        case DataState::Gone: break;
    }
    return 0;
}

bool ChatDataBase::isExpired(const Json::Value& params) {
    return JsonUtil::GetWithDefault(params, "expired", false);
}

int64_t ChatDataBase::getAge() const {
    // Widened first, so that the subtraction is done in 64 bits.
    return int64_t{getServerTimeInSec()} - time;
}

}  // namespace vh
