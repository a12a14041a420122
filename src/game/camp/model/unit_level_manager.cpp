/*
 * Runs the single upgrade that the player's troops can have at a time, from payment to the new
 * level. A start pays, sets the status running and commits a report; the clock then stands still
 * until the reply comes. After that, frames and time away both go through runUpgrade, which posts
 * the finish once the time is up. Finishing sets the level and, for a class that was locked,
 * passes it on to the queues and the army. Reports are begun before the state changes and get
 * their totals after the payment.
 */
#include "game/camp/model/unit_level_manager.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "core/net/request.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/heroes/model/blacksmith_prices.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"
#include "ui/notices/event_notify_manager.h"

namespace vh {
namespace {

// In standalone mode each class is taken to have this level, whatever its status says.
constexpr int kStandaloneLevel = 5;
constexpr int kShareTargetTroops = 4;

/// The unlock that this hero level brings starts by itself, and ends without a visit to the camp.
constexpr int kFirstUnlockLevel = 2;

// Call this before the level or the queues change. The level sent is the one being reached, so an
// unlock from level 0 sends 1 both at its start and at its end, and the queue state is the one
// before a new class is fielded.
Request beginReport(const char* name, const UnitLevelStatus& status) {
    return Request(name, {{"id", status.getId()},
                          {"level", status.getLevel() + 1},
                          {RecruitingManager::kStateKey,
                           RecruitingManager::getInstance()->getRecruitState()}});
}

// Call this after the payment, since the totals are read here. It only completes the report;
// committing it is left to the caller.
void announceReport(Request& report, const char* event) {
    report.with(addTotals);

    EventUtil::postEvent(event);
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    report.stamp();
}

/// What taking that many souls does to their stack; null without one.
Json::Value describeSoulUse(const ItemPtr& stack, int needed) {
    if (!stack) return {};

    // A stack of 10 with 4 needed is updated to 6. A stack of 4 or fewer is used up and deleted,
    // and "num" then gives what it really held.
    const Json::Value change =
        stack->count > needed
            ? JsonUtil::object({{"op", "update"}, {"count", stack->count - needed}})
            : pack_ops::deleted();
    return JsonUtil::object({{"item_type", stack->typeId},
                             {"item_guid", stack->guid},
                             {"num", std::min(stack->count, needed)},
                             {"item_op", change}});
}

void payInCoinsAndSouls(const UnitLevelOpenConfig& step, Request& report) {
    BackPackData& bag = *player().getBackpackData();
    // Described before useItemByType below, which changes the stack that the report has to show.
    report.set("consume",
               describeSoulUse(bag.findItemByType(item_id::kSoldierSoul), step.getSoul()));

    // With 10 souls needed and 7 in the bag, 7 are taken and the other 3 are charged in zeus.
    const int taken = std::min(bag.getSpecialUsedCount(item_id::kSoldierSoul), step.getSoul());
    const int missing = step.getSoul() - taken;
    const int soulZeus = missing > 0 ? ItemConfigs::soldierSoulToZeus(missing) : 0;
    if (taken > 0) bag.useItemByType(item_id::kSoldierSoul, taken);
    Purse().payCoin(step.getSilver()).payZeus(soulZeus).store();

    // The zeus that bought missing coins show only in the total.
    report.set("force", 0).set("cost_money", step.getSilver()).set("cost_zeus", soulZeus);
}

void payInZeus(const UnitLevelOpenConfig& step, Request& report) {
    Purse().payZeus(step.getZeus()).store();
    report.set("force", 1).set("cost_money", 0).set("cost_zeus", step.getZeus());
}

// Must run before the status finishes: a level still at 0 is what tells an unlock from an upgrade.
void announceFinished(const UnitLevelStatus& status) {
    using enum EventNotifyManager::NotifyType;
    EventNotifyManager::getInstance()->notifyEvent(status.isUnlock() ? UnitUpgraded : UnitUnlocked,
                                                   status.getName(), -1, -1);
}

}  // namespace

UnitLevelManager* UnitLevelManager::getInstance() {
    static UnitLevelManager instance;
    return &instance;
}

// The set of statuses is fixed here, one for each common unit class, all locked at first. Later
// code looks classes up and resets them but adds and removes none, so pointers to them stay valid.
UnitLevelManager::UnitLevelManager() {
    for (const ClassType& type : ClassType::values()) {
        if (type.isCommonUnit()) statuses_.try_emplace(type.id(), type.id());
    }
}

// Ids that are no troop class are skipped, and classes that the reply leaves out keep what they
// had; release() is what clears them.
void UnitLevelManager::fromJson(const Json::Value& levels) {
    const Json::Value& reached = JsonUtil::member(levels, "levels");
    for (const std::string& id : JsonUtil::memberNames(reached)) {
        if (UnitLevelStatus* status = find(HString(id).to<int>())) {
            status->setLevel(JsonUtil::getInt(reached[id], "level"));
        }
    }

    const Json::Value& running = JsonUtil::member(levels, "upgrading");
    for (const std::string& id : JsonUtil::memberNames(running)) {
        if (UnitLevelStatus* status = find(HString(id).to<int>())) {
            // This also sets the state to Upgrading. An upgrade that arrives with no time left
            // therefore still goes through the next runUpgrade, which reports its end.
            status->setUpgradeLevel(JsonUtil::getInt(running[id], "level"));
            status->setRemain(JsonUtil::getFloat(running[id], "remain_operate_time"));
            currentUpgradeId_ = status->getId();
        }
    }
}

// Statuses are reset in place rather than erased, because only the constructor creates them.
void UnitLevelManager::release() {
    for (auto& [id, status] : statuses_) status.reset();
    currentUpgradeId_ = kNoUpgrade;
    lastUnlockCategory_ = -1;
    unansweredStarts_ = 0;
    awayUnanswered_.clear();
}

void UnitLevelManager::update(float dt) {
    if (unansweredStarts_ == 0) runUpgrade(dt);
}

void UnitLevelManager::appEnterForeground(int seconds) {
    // The seconds are set aside here; the reply to the start decides how many of them count.
    if (unansweredStarts_ > 0) return awayUnanswered_.hold(static_cast<float>(seconds));
    runUpgrade(static_cast<float>(seconds));
}

void UnitLevelManager::runUpgrade(float dt) {
    UnitLevelStatus* status = find(currentUpgradeId_);
    if (!status) return;

    // A dt longer than the time left ends the upgrade at once, as the status stops at 0.
    status->update(dt);
    if (status->getState() != UnitLevelStatus::State::AwaitingReport) return;

    // While the hero is away the finished upgrade stays in AwaitingReport. Each later run comes
    // back to this test, so the report goes out on the first one after his return.
    if (player().getInCampStatus() != HeroData::InCampStatus::Away ||
        player().getLevel() == kFirstUnlockLevel) {
        postQuest(PostType::TimerEnded, currentUpgradeId_);
    }
}

UnitLevelStatus* UnitLevelManager::find(int id) {
    const auto found = statuses_.find(id);
    return found == statuses_.end() ? nullptr : &found->second;
}

const UnitLevelStatus* UnitLevelManager::getUnitLevelStatus(int id) const {
    return statuses_.contains(id) ? &statuses_.at(id) : nullptr;
}

int UnitLevelManager::getUnitLevel(int id) const {
    if (player().standaloneMode) return kStandaloneLevel;

    const UnitLevelStatus* status = getUnitLevelStatus(id);
    // Classes without a status count as level 1, which makes them unlocked too.
    return status ? status->getLevel() : 1;
}

bool UnitLevelManager::isUnitUnlocked(int id) const {
    // The class must exist, because getUnitLevel would answer 1 even for an unknown id.
    return ClassType::Get(id) && getUnitLevel(id) >= 1;
}

bool UnitLevelManager::isUnitTopmostLevel(int id) const {
    return statuses_.contains(id) && statuses_.at(id).isTopmost();
}

// The ids come in ascending order, as the map keeps them. In standalone mode this is the whole
// list of troop classes.
std::vector<int> UnitLevelManager::getUnlockedUnits() const {
    std::vector<int> ids;
    for (const auto& [id, status] : statuses_) {
        if (isUnitUnlocked(id)) ids.push_back(id);
    }
    return ids;
}

bool UnitLevelManager::canUnlockUnit(int id) const {
    return statuses_.contains(id) && statuses_.at(id).canUnlock();
}

bool UnitLevelManager::canUpgradeUnit(int id) const {
    return statuses_.contains(id) && statuses_.at(id).canUpgrade();
}

bool UnitLevelManager::canUnlockUnit() const {
    return std::ranges::any_of(std::views::values(statuses_), &UnitLevelStatus::canUnlock);
}

bool UnitLevelManager::canUpgradeUnit() const {
    return std::ranges::any_of(std::views::values(statuses_), &UnitLevelStatus::canUpgrade);
}

float UnitLevelManager::getCurrentUpgradeRemain() const {
    const UnitLevelStatus* status = getUnitLevelStatus(currentUpgradeId_);
    return status ? status->getRemain() : 0;
}

// All starts and finishes pass through here. Normal and Forced start an upgrade and differ in how
// it is paid; FinishNow and TimerEnded end one, and only the first of these asks a price.
void UnitLevelManager::postQuest(PostType type, int id) {
    UnitLevelStatus* status = find(id);
    if (!status) return;

    if (type == PostType::Normal || type == PostType::Forced) {
        startUpgrade(*status, type == PostType::Forced);
    } else {
        finishUpgrade(*status, type == PostType::FinishNow);
    }
}

void UnitLevelManager::speedupByShare(int id) {
    UnitLevelStatus* status = find(id);
    if (!status || id != currentUpgradeId_) return;

    PlayInfoData& account = *player().getPlayInfoData();
    account.setIsTodayShared(true);
    // At least one second is left, so that the timer ends the upgrade in the usual way: 600
    // seconds less 900 gives 1, not -300.
    status->setRemain(std::max(status->getRemain() - account.getShareSpeedupTime(), 1.0f));

    Request("ShareSpeedup", {{"target_type", kShareTargetTroops},
                             {"soldier_id", id},
                             {"soldier_level", status->getLevel() + 1}})
        .send();
}

void UnitLevelManager::startUpgrade(UnitLevelStatus& status, bool forced) {
    const UnitLevelOpenConfig* step = status.getNextStep();
    // At the top level, or without a config for the class, nothing is paid or changed.
    if (!step) return;

    // Begun before the payment and before the status changes, as beginReport reads the current
    // level.
    Request report = beginReport("UpgradeSoldier", status);
    if (forced) {
        payInZeus(*step, report);
    } else {
        payInCoinsAndSouls(*step, report);
    }

    currentUpgradeId_ = status.getId();
    // Only the target is set here; level_ stays as it is until finishUpgrade, so the class keeps
    // its old level meanwhile.
    status.setUpgradeLevel(status.getLevel() + 1);
    status.setRemain(static_cast<float>(step->getTime()));
    announceReport(report, MyProtocal::Msg_UpgradeSoldier);

    // The server's upgrade begins when the start reaches it, which a failing network, retried, or
    // a purchase being verified may put off for longer than the upgrade takes: the game's time
    // runs from the answer, so that it never ends before the server's, nor its price falls below.
    ++unansweredStarts_;
    const auto answered = [this](const Reply& reply) {
        // The floor of 0 covers a reply that arrives after release() has already cleared the
        // count.
        unansweredStarts_ = std::max(unansweredStarts_ - 1, 0);
        // What the game sent on leaving reached the server then; what went once it was back, not.
        const float away = awayUnanswered_.counted(reply);
        // With two starts unanswered, the first reply leaves the clock stopped and the second sets
        // it going.
        if (unansweredStarts_ == 0 && away > 0) runUpgrade(away);
    };
    report.tag(AsynchManager::kTag).commit({this, answered}, false);
}

void UnitLevelManager::finishUpgrade(UnitLevelStatus& status, bool early) {
    // The timer may have ended while the player was still being asked to pay.
    if (status.getState() == UnitLevelStatus::State::Idle) return;

    Request report = beginReport("UpgradeSoldierOver", status);
    // Part seconds are dropped: 59.9 seconds left are priced as 59. An upgrade that ended by its
    // timer costs nothing.
    const int price =
        early ? BlacksmithPrices::time2zeus(static_cast<int>(status.getRemain()), false) : 0;
    Purse().payZeus(price).store();
    report.set("cost_zeus", price);
    // Only an end by the timer is announced; a player who pays to finish gets no notice.
    if (!early) announceFinished(status);

    // Kept from before finishUpgrade, which raises the level and would make each class look
    // unlocked.
    const bool wasLocked = !status.isUnlock();
    status.finishUpgrade();
    currentUpgradeId_ = kNoUpgrade;
    if (wasLocked) fieldUnlockedUnit(status.getId());

    announceReport(report, MyProtocal::Msg_UpgradeSoldierFinished);
    report.commit();
}

void UnitLevelManager::fieldUnlockedUnit(int id) {
    // The queues first: they ask the army which class is being replaced.
    RecruitingManager::getInstance()->unlockUnit(id);
    player().getArmyData()->unlockUnit(id);

    LocalServer::Instance()->setNotifyRecruit(id);
    LocalServer::Instance()->upload(false);
    // Kept until fetchLastUnlockCategory hands it out; a second unlock before that replaces the
    // first.
    lastUnlockCategory_ = id;
}

void UnitLevelManager::level2AutoSendUnlockMsg() {
    // Another start would take over currentUpgradeId_ and leave the running upgrade without a
    // clock.
    if (currentUpgradeId_ != kNoUpgrade) return;

    const auto& configs = ItemConfigs::sharedConfigs().getUnitOpenConfigs();
    const auto first =
        std::ranges::find(configs, kFirstUnlockLevel, &UnitOpenConfig::getUnlockLevel);
    // An unlocked class is passed over, so repeated calls pay only once. The start is an ordinary
    // one, paid in coins and souls.
    if (first != configs.end() && !isUnitUnlocked(first->getUnit()))
        normalUpgrade(first->getUnit());
}

int UnitLevelManager::fetchLastUnlockCategory() {
    // Reading clears the value, so one unlock is handed out only once.
    return std::exchange(lastUnlockCategory_, -1);
}

}  // namespace vh
