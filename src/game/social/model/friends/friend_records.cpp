/*
 * Reads players, friends, gifts and mail from the server's JSON. Each record starts from the
 * player fields that `FriendSearchInfo` reads, and the derived ones add their own from the same
 * object or from the nested `info` and `present`.
 */
#include "game/social/model/friends/friend_records.h"

#include "config/class_type.h"
#include "game/player/model/hero_data.h"
#include "util/json_util.h"
#include "util/time_util.h"

namespace vh {

// Members are initialised in the order of their declaration, so `heroId` and `leagueName` must
// stay declared before `heroClass` and `leagueLogo`, which read them.
FriendSearchInfo::FriendSearchInfo(const Json::Value& json)
    : id(JsonUtil::getInt(json, "obj_id")),
      name(JsonUtil::getString(json, "name")),
      country(JsonUtil::getString(json, "country")),
      heroId(JsonUtil::getInt(json, "hero_id")),
      heroClass(findHeroClass(heroId, ClassType::hero_orc_none)),
      level(JsonUtil::getInt(json, "level")),
      medal(JsonUtil::getInt(json, "medal")),
      leagueName(JsonUtil::getString(json, "league_name")),
      leagueLogo(leagueName.empty() ? 0 : JsonUtil::getInt(json, "league_logo")),
      facebook(JsonUtil::getString(json, "facebook")) {}

FriendInfo::FriendInfo(const Json::Value& json) : FriendSearchInfo(json) {
    // The base class has looked for `obj_id`; an entry without it is identified by `friend_id`.
    if (!JsonUtil::has(json, "obj_id")) id = JsonUtil::getInt(json, "friend_id");

    const Json::Value& present = JsonUtil::member(json, "present");
    if (present.isObject()) presentType = GiftType{JsonUtil::getInt(present, "type")};
}

// `listed` is worked out last, from the fields before it. A gift 90000 seconds old is past the
// 86400 of a day and drops out; a younger one that is accepted stays while `present` is null,
// since it can still be returned.
FriendGiftInfo::FriendGiftInfo(const Json::Value& json)
    : FriendSearchInfo(json),
      serial(JsonUtil::getInt(json, "serial")),
      elapsed(JsonUtil::getInt(json, "elapsed")),
      giftType(JsonUtil::as<GiftType>(JsonUtil::at(json, "info", "type"))),
      accepted(JsonUtil::asInt(JsonUtil::at(json, "info", "accepted")) == 1),
      canGiveBack(JsonUtil::member(json, "present").isNull()),
      listed(elapsed <= kSecondsPerDay && (canGiveBack || !accepted)) {}

FriendMail::FriendMail(const Json::Value& json)
    : FriendSearchInfo(json),
      serial(JsonUtil::getInt(json, "serial")),
      elapsed(JsonUtil::getInt(json, "elapsed")),
      type(Type{JsonUtil::getInt(json, "type")}),
      state(JsonUtil::getInt(json, "state")),
      rank(JsonUtil::getInt(json, "rank")) {
    const Json::Value& info = JsonUtil::member(json, "info");

    switch (type) {
        case Type::Application:
            applyState = ApplyState{JsonUtil::getInt(info, "state")};
            applyMsg = JsonUtil::getString(info, "msg");
            break;
        case Type::Message:
            dir = JsonUtil::getInt(info, "dir");
            session = JsonUtil::getInt(info, "session");
            // A directed message has a text too, which the next case reads.
            [[fallthrough]];
        case Type::UndirectedMessage: msg = JsonUtil::getString(info, "msg");
    }
}

}  // namespace vh
