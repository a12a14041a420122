/*
 * Collects battle reports and mails, and settles the defences that happen during play. Login files
 * its reports through fromJson; after that update runs a timer that polls for news, and each
 * defence in the answer is filed, counted and booked by settleDefence. pollAllowed_ closes while a
 * poll is out and opens again in onQueryCompleted, which also receives the answers to the
 * settlements. Mails take a separate path: postQueryMail asks for them, and the answer replaces
 * the whole list.
 */
#include "game/social/model/mail/war_report_manager.h"

#include <algorithm>
#include <iterator>

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "core/net/request.h"
#include "core/net_ops.h"
#include "core/scene/scene_manager.h"
#include "game/guide/model/achievement_manager.h"
#include "game/league/model/donate_soldier_manager.h"
#include "game/map/model/map_data.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"
#include "game/player/model/war_report_data.h"
#include "game/social/model/donate_helper.h"
#include "game/social/model/mail/custom_chat_manager.h"
#include "game/social/model/mail/mail_data.h"

namespace vh {
namespace {

constexpr float kPollSeconds = 3600;
constexpr int kNewMailListed = 18;
constexpr int kSystemMailsListed = 69;
// A reportState below this is unread; higher states count as read too.
constexpr int kRead = 1;

bool isUnread(const WarReportManager::ReportPtr& report) {
    return report->reportState < kRead;
}

void markRead(const WarReportManager::Reports& reports) {
    // max leaves a state above kRead alone. The reports are shared, so everyone who holds a
    // pointer to one sees the mark.
    for (const auto& report : reports) report->reportState = std::max(report->reportState, kRead);
}

/// What a report changes of a currency, which cannot fall below 0.
int changeOf(const WarReportData& report, int currency, int held) {
    const auto reward = std::ranges::find(report.rewards, currency, &Reward::itemTypeId);
    // A loss is cut to what is held: -500 with 300 held gives -300, which ends at exactly 0. A
    // gain passes unchanged, and a report without this currency changes nothing.
    return reward == report.rewards.end() ? 0 : std::max((*reward)->getCount(), -held);
}

void raiseBadges(const Json::Value& news) {
    // The flags only raise a badge; a false or missing one does not take an earlier badge down.
    if (JsonUtil::getBool(news, "apply_new")) {
        DonateSoldierManager::getInstance()->setHasNewRequest(true);
    }
    if (JsonUtil::getBool(news, "common_new")) CustomChatManager::getInstance()->setHasNew(true);
}

}  // namespace

WarReportManager* WarReportManager::getInstance() {
    static WarReportManager manager;
    return &manager;
}

void WarReportManager::fromJson(const Json::Value& mails) {
    for (const Json::Value& report : JsonUtil::elements(mails, "pvp_attack")) {
        addReportFromJson(report, true);
    }
    // These defences are only filed. Coins and medals are booked solely for the reports that
    // dealWarReportMails receives from a poll.
    for (const Json::Value& report : JsonUtil::elements(mails, "pvp_defend")) {
        addReportFromJson(report, false);
    }
    raiseBadges(mails);
}

void WarReportManager::release() {
    attackReports_.clear();
    defenceReports_.clear();
    mails_.clear();
    pollTimer_ = 0;
    // Opened again here, since a poll left unanswered at logout would otherwise block polling in
    // the next login.
    pollAllowed_ = true;
}

// Polling

void WarReportManager::update(float dt) {
    // Without a hero id nothing is polled and the reports do not age.
    if (player().getHeroId() == -1) return;

    pollTimer_ += dt;
    // The timer runs on while a poll is out, so one that falls due meanwhile is sent in the first
    // update after the answer.
    if (pollTimer_ > kPollSeconds && pollAllowed_) {
        queryNewReport();
        pollTimer_ = 0;
    }

    for (const ReportPtr& report : attackReports_) report->pastTime += dt;
    for (const ReportPtr& report : defenceReports_) report->pastTime += dt;
}

void WarReportManager::appEnterForeground(int elapsedSeconds) {
    // A clock that was set back could give a negative span, which must not make the reports
    // younger.
    if (elapsedSeconds <= 0) return;
    for (const Reports* reports : {&attackReports_, &defenceReports_}) {
        for (const ReportPtr& report : *reports) report->pastTime += elapsedSeconds;
    }
}

void WarReportManager::queryNow() {
    // One second past the limit, because update tests with a strict greater-than: 3601 passes
    // where 3600 would not.
    pollTimer_ = kPollSeconds + 1;
}

void WarReportManager::queryNewReport() {
    const SceneType scene = SceneManager::sharedManager()->getCurrentSceneType();
    // Returns before pollAllowed_ is closed; with no request sent, no answer would come to open it
    // again.
    if (scene != SceneType::Camp && scene != SceneType::Map) return;

    pollAllowed_ = false;
    Request(NetParams::kGetNewMail).commit({this, &WarReportManager::onQueryCompleted}, false);
}

void WarReportManager::onQueryCompleted(const Reply& reply) {
    EventUtil::postEvent(MyProtocal::Msg_SyncData);

    // Answers to settleDefence arrive here as well. With any code but the one for a mail list,
    // only the event is posted and polling allowed again.
    if (reply.code() == kNewMailListed) {
        dealWarReportMails(reply[NetParams::kMails]);
        DonateHelper::dealDonateMails(reply["donate_mails"]);
        player().getOwnData()->addNeighborsFromJson(reply["visitor"]);
        raiseBadges(reply);
    }
    pollAllowed_ = true;
}

void WarReportManager::dealWarReportMails(const Json::Value& reports) {
    for (const Json::Value& json : JsonUtil::elements(reports)) {
        const ReportPtr report = addReportFromJson(json, false);
        if (report->isWin) AchievementManager::getInstance()->addValue(AchieveType::Defences, 1);
        // Settled one by one, as each settlement starts from what the last one left. With 300
        // coins and two losses of 200, the first books -200 and the second only -100.
        settleDefence(*report);
    }
}

void WarReportManager::settleDefence(const WarReportData& report) {
    PlayInfoData& sheet = *player().getPlayInfoData();
    const int coinChange = changeOf(report, Reward::kCoin, sheet.getMoney());
    const int medalChange = changeOf(report, Reward::kMedal, sheet.getMedal());
    // Worked out before anything is booked: 1000 coins and a change of -300 are stated as 700.
    const int coins = sheet.getMoney() + coinChange;
    const int medals = sheet.getMedal() + medalChange;

    // What waits to be sent carries the old totals, so it must go first, and this report states
    // the new ones before the purse changes, as the server works them out: uncut by the capacity.
    AsynchManager::Instance()->flush();
    MapData::instance().sync();
    Request(NetParams::kHandleMailOps)
        .addOperation({{"op", MailOp::SettleDefence},
                       {"money_change", coinChange},
                       {"medal_change", medalChange},
                       {"player_money", coins},
                       {"player_zeus", sheet.getZeus()},
                       {"player_medal", medals},
                       {"record_id", report.recordId}})
        .commit({this, &WarReportManager::onQueryCompleted}, false);

    // The purse is given the change, while setMedal is given the finished total.
    Purse().gainCoin(coinChange).store();
    sheet.setMedal(medals);
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
}

// Reports

WarReportManager::ReportPtr WarReportManager::addReportFromJson(const Json::Value& json,
                                                                bool isAttack) {
    auto report = std::make_shared<WarReportData>();
    report->fromJson(json, isAttack);
    // Ages only ever grow from here, so a negative one from the server is lifted to 0 first.
    report->pastTime = std::max(report->pastTime, 0.0f);

    (isAttack ? attackReports_ : defenceReports_).push_front(report);
    // The new report went in at the front, so the 21st attack pushes out the one at the back.
    // Defences have no such limit. The lists are newest first only if reports are added oldest
    // first.
    if (attackReports_.size() > kMaxAttackReports) attackReports_.pop_back();
    return report;
}

void WarReportManager::pvpAckForReports(const Reply& reply) {
    for (const Json::Value& report : JsonUtil::elements(reply, NetParams::kMails)) {
        addReportFromJson(report, true);
    }
}

bool WarReportManager::hasNewAttackReport() const {
    return std::ranges::any_of(attackReports_, isUnread);
}

bool WarReportManager::hasNewDefenceReport() const {
    return std::ranges::any_of(defenceReports_, isUnread);
}

WarReportManager::Reports WarReportManager::getNewDefenceReport() const {
    Reports unread;
    // Copies the pointers into a list of its own, so the result keeps its members after
    // markDefenceReportRead.
    std::ranges::copy_if(defenceReports_, std::back_inserter(unread), isUnread);
    return unread;
}

bool WarReportManager::isDefenceFailedTrible(int count) const {
    int lostInARow = 0;
    for (const ReportPtr& report : defenceReports_) {
        // A win anywhere restarts the count. For a count of 3, the run lost, lost, won, lost,
        // lost, lost is found at the sixth report, so the losses need not be the latest ones.
        lostInARow = report->isWin ? 0 : lostInARow + 1;
        if (lostInARow >= count) return true;
    }
    return false;
}

void WarReportManager::markAttackReportRead() {
    markRead(attackReports_);
}

void WarReportManager::markDefenceReportRead() {
    markRead(defenceReports_);
}

// Mails

void WarReportManager::postQueryMail() {
    Request(NetParams::kLoadSystemMails)
        .commit({this, &WarReportManager::onRequestCompleted}, false);
}

void WarReportManager::onRequestCompleted(const Reply& reply) {
    // Any other code leaves the mails that are already there.
    if (reply.code() == kSystemMailsListed) refreshMailsFromJson(reply);
}

void WarReportManager::refreshMailsFromJson(const Json::Value& reply) {
    using Type = MailData::Type;
    constexpr std::pair<const char*, Type> kFolders[] = {{"activity", Type::Activity},
                                                         {"common_gift", Type::Gift},
                                                         {"common_notice", Type::Notice},
                                                         {"friend", Type::FriendMessage}};
    // The reply holds the full set, so the old mails go first; keeping them would list each one
    // twice.
    mails_.clear();
    for (const auto& [folder, type] : kFolders) {
        for (const Json::Value& json : JsonUtil::elements(reply, folder)) {
            // The friend folder mixes two kinds, and type 0 marks a request. This is decided
            // before the mail is built because its type cannot change later.
            const bool applies = type == Type::FriendMessage && JsonUtil::getInt(json, "type") == 0;
            addMailFromJson(json, applies ? Type::FriendRequest : type);
        }
    }
    // The shortest elapsed time comes first, which puts the newest mail on top. Being stable, the
    // sort leaves mails of equal age in the order of kFolders.
    std::ranges::stable_sort(mails_, {}, &MailData::elapsedSeconds);
}

void WarReportManager::addMailFromJson(const Json::Value& json, MailData::Type type) {
    mails_.push_back(std::make_shared<MailData>(type));
    mails_.back()->fromJson(json);
}

bool WarReportManager::hasNewMail() const {
    // Only notices and gifts carry a notice payload, so friend mails and activities never count as
    // new.
    return std::ranges::any_of(
        mails_, [](const auto& mail) { return mail->notice && mail->notice->accepted == 0; });
}

bool WarReportManager::hasNewMails() const {
    return hasNewAttackReport() || hasNewDefenceReport() || hasNewMail();
}

}  // namespace vh
