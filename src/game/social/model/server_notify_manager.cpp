/*
 * Turns pushed messages into a list of notices and either runs their actions or keeps them as
 * badges for a screen. Live pushes, the history asked for on connecting and locally added messages
 * all pass through the inbox; `update` drains it, merges the messages by the rules of `kRules`,
 * runs due actions and removes what has been dealt with. The list and the timer have no lock, so
 * everything except connecting, disconnecting and `addNotifyByJson` belongs on the thread that
 * calls `update`.
 */
#include "game/social/model/server_notify_manager.h"

#include <algorithm>

#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "game/guide/model/tasks/daily_task_manager.h"
#include "game/guide/model/tasks/growth_task_manager.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/league/model/league_assist_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"
#include "game/social/model/mail/war_report_manager.h"
#include "ui/notices/event_notify_manager.h"
#include "ui/notices/toast.h"
#include "util/hstring.h"
#include "util/log.h"

namespace vh {
namespace {

// `kNotice` marks a single message, `kHistory` a reply that holds an array of them.
enum Label { kNotice, kHistory };

constexpr float kSecondsBetweenActions = 10;

// What the notices do

void showGoodNews(const std::string& text) {
    Toast::showToast(text, Toast::kUsualStep, {0, 255, 0}, {73, 100, 30});
}

void pollMail(const ServerNotifyData&) {
    WarReportManager::getInstance()->queryNow();
}

void syncAssist(const ServerNotifyData&) {
    LeagueAssistManager::getInstance()->syncAssistFromServer();
}

// The amount may be the sum of several purchases, since `merge` folds those that wait. It is
// stored before the event goes out, so that listeners run after the credit.
void creditWebPurchase(const ServerNotifyData& notice) {
    Purse().gainZeus(notice.param).store();
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    showGoodNews(tr("update_web_purchase"));
}

// The task manager is a template argument, so that each instance is a plain function that fits the
// `action` pointer of a rule.
template <class TaskManager>
void refreshTasks(const ServerNotifyData&) {
    TaskManager::getInstance()->refreshDailyTaskFromServer();
}

void showTaskProgress(const ServerNotifyData& notice) {
    using Kind = EventNotifyManager::NotifyType;
    // The order is the meaning of `progress_type`, which counts from 1: 2 is a daily task.
    constexpr Kind kKinds[] = {Kind::GrowthTask, Kind::DailyTask, Kind::Achievement};
    const auto param = [&](const char* key) { return JsonUtil::getInt(notice.params, key); };

    const int kind = param("progress_type");
    if (kind < 1 || kind > std::ssize(kKinds)) return;

    EventNotifyManager::getInstance()->notifyEvent(kKinds[kind - 1], "", param("task_type"),
                                                   param("task_id"), param("progress"),
                                                   param("total"));
}

void announcePrize(const ServerNotifyData& notice) {
    // The player's own prize is not announced to him.
    if (JsonUtil::getInt(notice.params, "player_id") == player().getPlayerId()) return;

    showGoodNews(HString::format(tr("slots_prize_world_notify"),
                                 JsonUtil::getString(notice.params, "player_name")));
}

void recordRobbery(const ServerNotifyData& notice) {
    const Json::Value& params = notice.params;
    logInfo("%s", JsonUtil::toFastString(params).c_str());

    // The pets' manager gets the robbery first, so listeners to the event run after it has been
    // told.
    PetsManager::getInstance()->serverNotifyRobMine(
        JsonUtil::getString(params, "player_name"), JsonUtil::getInt(params, "player_id"),
        JsonUtil::toFastString(JsonUtil::member(params, "products")),
        JsonUtil::getInt(params, "pet_id"));
    EventUtil::postEvent(ServerNotifyManager::kMineRobbedEvent);
}

template <LeagueWarState announced>
void followLeagueWar(const ServerNotifyData&) {
    LeagueWarDataManage& war = *LeagueWarDataManage::sharedManager();
    // The map is asked for only when the local state differs from the announced one, so a repeated
    // notice costs no request once the state has caught up.
    if (war.getState() != announced) war.c2s_getNewMapInfomation(false);
}

// Decides in `merge` whether a notice keeps its sequence number and whether it may join one that
// is already waiting.
enum class Handling {
    /// The server keeps it until it hears that it was read.
    Acknowledged,
    /// While one waits, further ones of its type are folded into it.
    Folded,
    // Each one is queued by itself, and the server is not told that it was read.
    Plain,
};

struct NoticeRule {
    NotifyType type;
    Handling handling;
    /// Null for a badge, which waits for a screen.
    void (*action)(const ServerNotifyData&) = nullptr;
};

// A new `NotifyType` needs a row here, or `merge` drops its messages. Since only types with a row
// enter the list, later code uses the result of `findRule` without a null check.
constexpr NoticeRule kRules[] = {
    {NotifyType::ServiceReply, Handling::Acknowledged},
    {NotifyType::Announcement, Handling::Acknowledged},
    {NotifyType::Activity, Handling::Acknowledged},
    {NotifyType::Gift, Handling::Acknowledged},
    {NotifyType::Friend, Handling::Acknowledged},
    {NotifyType::NewReport, Handling::Folded, pollMail},
    {NotifyType::NewDonation, Handling::Folded, pollMail},
    {NotifyType::LeagueAssist, Handling::Folded, syncAssist},
    {NotifyType::WebPurchase, Handling::Folded, creditWebPurchase},
    {NotifyType::DailyTasksChanged, Handling::Folded, refreshTasks<DailyTaskManager>},
    {NotifyType::GrowthTasksChanged, Handling::Folded, refreshTasks<GrowthTaskManager>},
    {NotifyType::TaskProgress, Handling::Plain, showTaskProgress},
    {NotifyType::SlotMachinePrize, Handling::Plain, announcePrize},
    {NotifyType::MineRobbed, Handling::Plain, recordRobbery},
    {NotifyType::LeagueWarPrepares, Handling::Acknowledged,
     followLeagueWar<LeagueWarState::Prepare>},
    {NotifyType::LeagueWarBegins, Handling::Acknowledged, followLeagueWar<LeagueWarState::War>},
    {NotifyType::LeagueWarEnds, Handling::Acknowledged, followLeagueWar<LeagueWarState::Idle>},
};

const NoticeRule* findRule(NotifyType type) {
    const auto rule = std::ranges::find(kRules, type, &NoticeRule::type);
    return rule == std::end(kRules) ? nullptr : rule;
}

/// The types of the actions are numbers, whose bits may happen to be in a mask: a web purchase
/// must not be lost because the player has opened the announcements.
bool waitsFor(const ServerNotifyData& notice, int mask) {
    if (notice.dealed) return false;
    // This comes first because the test below leaves out notices with an action, and `kAll` must
    // find those too.
    if (mask == ServerNotifyManager::kAll) return true;

    // `DailyTasksChanged`, 0x10000002, shares bit 2 with `kAnnouncements`, 166; the test for an
    // action keeps it out of that mask.
    return !findRule(notice.type)->action && (static_cast<int>(notice.type) & mask) != 0;
}

}  // namespace

ServerNotifyManager* ServerNotifyManager::SharedManager() {
    static auto* const manager = new ServerNotifyManager;  // Outlives the network thread.
    return manager;
}

// The client has to be set first, because the inbox sends both calls to the one it holds.
// Listening starts before the history is requested, so that a push in between is not missed.
void ServerNotifyManager::connectPvP(const std::shared_ptr<PomeloClient>& client) {
    inbox_->setClient(client);
    inbox_->listen("push.msg", kNotice);
    inbox_->ask("push.pushHandler.getMsgs", JsonUtil::object(), kHistory);
}

void ServerNotifyManager::disconnectPvP() {
    inbox_->setClient(nullptr);
    // Only a flag is set, because the list belongs to the thread of `update`, which empties it at
    // the end of its next run.
    clearPending_ = true;
}

void ServerNotifyManager::addNotifyByJson(const Json::Value& message) {
    inbox_->post(kNotice, message);
}

// Collecting without using the result discards the staged messages. The flag is lowered so that an
// earlier disconnection cannot clear notices that arrive after the reset, and with the timer at
// zero the next positive `dt` lets actions run.
void ServerNotifyManager::reset() {
    inbox_->collect();
    clearData();
    clearPending_ = false;
    dealTimer_ = 0;
}

void ServerNotifyManager::update(float dt) {
    dealTimer_ -= dt;

    for (const auto& [label, body] : inbox_->collect()) {
        if (label == kNotice) merge(body);
        if (label != kHistory) continue;

        // Runs backwards, so the last entry of the array is the first that `getNextUndealNotify`
        // finds.
        for (int index = JsonUtil::count(body, "msgs") - 1; index >= 0; --index) {
            merge(JsonUtil::at(body, "msgs", index));
        }
    }

    // Badges count as waiting too, so they also restart the interval, and an action that arrives
    // just afterwards waits for it to pass.
    if (dealTimer_ < 0 && hasUndealedNotify(kAll)) dealWithActions();
    // Dealt notices are removed only here, not while they are being marked, so marking one does
    // not shift the indexes of the others.
    std::erase_if(notifies_, [](const ServerNotifyData& notice) { return notice.dealed; });

    // The next connection brings the unread ones again.
    if (clearPending_.exchange(false)) clearData();
}

// Messages of an unknown type are ignored.
void ServerNotifyManager::merge(const Json::Value& message) {
    const Json::Value& content = JsonUtil::member(message, "content");
    const NoticeRule* rule = findRule(NotifyType{JsonUtil::getInt(content, "type")});
    if (!rule) return;

    ServerNotifyData notice{.time = JsonUtil::getInt(message, "dt"),
                            .type = rule->type,
                            .params = JsonUtil::member(content, "params")};
    // The other notices keep `kNoSeq`, by which `setNotifyDealed` knows that there is nothing to
    // report.
    if (rule->handling == Handling::Acknowledged) notice.seq = JsonUtil::getInt(message, "seq");
    if (rule->type == NotifyType::WebPurchase) {
        notice.param = JsonUtil::getInt(notice.params, "purchase_zeus");
    }

    // A notice already dealt with can still be in the list, and folding into it would lose the new
    // one.
    const auto waiting = std::ranges::find_if(notifies_, [&](const ServerNotifyData& each) {
        return each.type == notice.type && !each.dealed;
    });
    if (rule->handling == Handling::Folded && waiting != notifies_.end()) {
        // Two waiting purchases of 50 and 30 become one credit of 80. For other types this adds
        // zero, and the params of the first notice stay.
        waiting->param += notice.param;
    } else {
        notifies_.push_back(std::move(notice));
    }
}

void ServerNotifyManager::dealWithActions() {
    dealTimer_ = kSecondsBetweenActions;

    // By index and on a copy: an action posts events, whose listeners may come back here.
    for (std::size_t index = 0; index < notifies_.size(); ++index) {
        const ServerNotifyData notice = notifies_[index];
        const auto action = findRule(notice.type)->action;
        if (notice.dealed || !action) continue;

        // Marked before the action runs, so that a listener which comes back here does not run it
        // a second time.
        setNotifyDealed(notifies_[index]);
        action(notice);
    }
}

// The index points into the current list and holds only until `update` or `reset` changes it.
int ServerNotifyManager::getNextUndealNotify(int mask) const {
    const auto notice =
        std::ranges::find_if(notifies_, [mask](const auto& each) { return waitsFor(each, mask); });
    return notice == notifies_.end() ? -1 : static_cast<int>(notice - notifies_.begin());
}

// With `kAll` this also marks notices whose action has not run, and `dealWithActions` then skips
// them.
void ServerNotifyManager::markNotifyDealed(int mask) {
    for (ServerNotifyData& notice : notifies_) {
        if (waitsFor(notice, mask)) setNotifyDealed(notice);
    }
}

void ServerNotifyManager::setNotifyDealed(ServerNotifyData& notice) const {
    notice.dealed = true;
    if (notice.seq == ServerNotifyData::kNoSeq) return;

    // Without a client nothing is sent, though the notice stays marked here.
    inbox_->tell("push.pushHandler.setReadMsgs",
                 JsonUtil::object({{"seqs", JsonUtil::array(notice.seq)}}));
}

}  // namespace vh
