/*
 * Holds the player's healer state as the server last described it, and sends the requests that
 * claim, commit and exchange healer points. A successful claim feeds its reply back through
 * setFromJson, which replaces the whole state; the other two replies are only logged. The day
 * stamp is shared: setFromJson loads it, and the commit compares against it and moves it forward.
 */
#include "game/map/model/healer_manager.h"

#include "assets/strings/localized_string.h"
#include "core/login_state.h"
#include "core/net/request.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "ui/notices/toast.h"
#include "util/hstring.h"
#include "util/log.h"
#include "util/time_util.h"

namespace vh {
namespace {

enum class ClaimCode { Claimed = 0, Gone = 1 };

/// In place of the amounts of the lesson's exchange, which is free.
constexpr int kLessonAmount = -1;

void logReply(const Reply& reply) {
    logInfo("%s", JsonUtil::toFastString(reply).c_str());
}

}  // namespace

HealerManager* HealerManager::shareManager() {
    static HealerManager manager;
    return &manager;
}

int HealerManager::getDayNumber(int serverSeconds) {
    // Every second of a day gives the same number, and getDayStartTime turns that number back into
    // the day's first second.
    return serverSeconds / kSecondsPerDay;
}

int HealerManager::getDayStartTime(int dayNumber) {
    return dayNumber * kSecondsPerDay;
}

void HealerManager::setFromJson(const Json::Value& healer) {
    logInfo("healer: %s", JsonUtil::toFastString(healer).c_str());

    healerPoint_ = JsonUtil::getInt(healer, "count");
    // The day travels as text in both directions; c2s_commitHealerPoint writes it with to_string.
    healerDayStamp_ = HString(JsonUtil::getString(healer, "client_updated_at")).to<int>();
    claimedIds_ = JsonUtil::AsVector<int>(JsonUtil::member(healer, "get_shared"));
    claimLimit_ = JsonUtil::getInt(healer, "get_share_count_max");
    claimersLimit_ = JsonUtil::getInt(healer, "share_get_count");
    shareProb_ = JsonUtil::getFloat(healer, "share_prob");
    changeApProb_ = JsonUtil::getFloat(healer, "change_ap_prob");
}

void HealerManager::commitTodayHealerPoint() const {
    if (healerDayStamp_ == 0) return logInfo("not open healer");

    logInfo("healer day %d", getDayNumber(getServerTimeInSec()));
}

void HealerManager::c2s_getSharedHealerPoint(int sharedId, int msgSeq) {
    Request("GetSharedHealer", {{"shared_id", sharedId}, {"msg_seq", msgSeq}})
        .send({this, &HealerManager::s2c_getSharedHealerPoint});
}

void HealerManager::s2c_getSharedHealerPoint(const Reply& reply) {
    logReply(reply);
    // This is the code of the request itself. The member "code" read below tells how the claim
    // went, and is looked at only when the request succeeded.
    if (reply.code() != 0) return;

    const auto code = reply.get<ClaimCode>("code");
    if (code == ClaimCode::Gone) Toast::showWarning(tr("get_healer_share_fail"));
    if (code == ClaimCode::Claimed && reply.has("healer")) setFromJson(reply["healer"]);
}

void HealerManager::c2s_commitHealerPoint(int day, int points) {
    // With a stamp of 20000, day 20000 is refused and day 20001 is sent.
    if (healerDayStamp_ >= day) return logInfo("dayNumber < _healerDayStamp, already commit");

    // Stamped before sending, so a second call for the same day stops above without waiting for
    // the reply.
    healerDayStamp_ = day;
    Request("UpdateHealerPoint",
            {{"healer_point", points}, {"client_updated_at", std::to_string(day)}})
        .send(logReply);
}

void HealerManager::c2s_exchangeAP(int cost, int added, int playerAp) const {
    // In the lesson the three exchange amounts go out as -1, but the player's action points are
    // still the real ones. No points are deducted here.
    const bool inLesson = NewbieGuideMgr::isOnHealerGuide();
    Request("ExchangeAP")
        .set("cost_healer_point", inLesson ? kLessonAmount : cost)
        .set("player_healer_point", inLesson ? kLessonAmount : healerPoint_)
        .set("added_ap", inLesson ? kLessonAmount : added)
        .set("player_ap", playerAp)
        .send(logReply);
}

}  // namespace vh
