/*
 * Runs the training queues: units are paid for, wait in line, and are handed to the army as their
 * time runs out. Elapsed time, multiplied by the current boosts, becomes a budget that is spent on
 * the heads of the queues. Player actions come in pairs: a whyNot method explains a refusal, and
 * its counterpart pays, describes the operation for the server and only then changes the queue.
 * That description carries the queue state from before the change. The operations are sent
 * separately, by commit.
 */
#include "game/camp/model/recruiting_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/event_util.h"
#include "core/login_state.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/shared_map_manager.h"
#include "game/heroes/model/blacksmith_prices.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/pack_ops.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/operations/operation_config.h"
#include "ui/notices/event_notify_manager.h"
#include "util/saturating.h"

namespace vh {
namespace {

// Added to the normal speed of 1, so the boost item alone trains ten times as fast.
constexpr float kBoostItemBonus = 9;
constexpr int kLastFreeSpeedupLevel = 10;

const UnitRecruitConfig* recruitConfigOf(const ClassType* type) {
    return type ? ItemConfigs::sharedConfigs().getRecruitConfig(type) : nullptr;
}

/// Hands trained units to the army, and to the barracks to show them walking out.
void deliver(const FinishedUnit& units) {
    ArmyData& army = *player().getArmyData();
    army.addRecruitedUnit(units.classType, units.count);

    // The pack is taken out, extended and put back, so units finished before anybody has read it
    // pile up instead of being overwritten.
    auto unseen = blackboard().getAndRemoveValue<FinishedUnitPack>(MyProtocal::kRecruit_UnitType);
    unseen.push_back(units);
    blackboard().putValue(MyProtocal::kRecruit_UnitType, unseen);
    EventUtil::postEvent(MyProtocal::Msg_Recruit_Finished);

    if (player().getInCampStatus() != HeroData::InCampStatus::Away) army.herobackcamp();
}

}  // namespace

RecruitingManager* RecruitingManager::getInstance() {
    static RecruitingManager instance;
    return &instance;
}

// Queues without an entry in `info` are closed. openQueues_ is a plain count that doubles as the
// index of the next queue to open: with queue0 and queue1 present it is 2, and queue 2 is next.
void RecruitingManager::initiate(const Json::Value& info) {
    clearData();

    for (int queue = 0; queue < kQueueCount; ++queue) {
        const Json::Value& entries = JsonUtil::member(info, HString::format("queue%d", queue));
        if (entries.isNull()) continue;

        ++openQueues_;
        loadQueue(queue, JsonUtil::elements(entries));
    }
}

void RecruitingManager::loadQueue(int queue, const Json::Value& entries) {
    for (Json::ArrayIndex position = 0; position < entries.size(); ++position) {
        const Json::Value& row = entries[position];
        const ClassType* type = ClassType::Get(JsonUtil::asInt(JsonUtil::at(row, 0)));

        // The head's count leaves out the unit in progress.
        const bool isHead = position == 0;
        // A row is [class id, count, seconds left]. A head row with count 4 becomes an entry of 5,
        // the reverse of the subtraction in getRecruitState. The addition saturates, so a huge
        // count cannot wrap round to a negative one.
        const int count = saturatingAdd(JsonUtil::asInt(JsonUtil::at(row, 1)), isHead ? 1 : 0);
        if (!recruitConfigOf(type) || count < 1) continue;

        CallingUnitData& entry = findOrAppend(queue, type);
        entry.setCount(count);
        if (isHead) entry.setTimeLeft(JsonUtil::asFloat(JsonUtil::at(row, 2)));
    }
}

// Bonuses add up rather than multiply. With the boost item, a league factor of 1.5 and the event
// running, the result is 1 + 9 + 0.5 + 1 = 11.5.
float RecruitingManager::getSpeedFactor() {
    float factor = 1;
    if (player().recruitBoostRemain > 0) factor += kBoostItemBonus;
    factor += player().getLeagueRecuitBoost() - 1;
    if (OperationConfig::isRunning(OperateType::FasterRecruiting)) factor += 1;
    return factor;
}

void RecruitingManager::update(float dt) {
    spend(dt * getSpeedFactor());
}

void RecruitingManager::appEnterForeground(int seconds) {
    if (seconds <= 0) return;
    // The game's clocks, the tome's and the server's, are moved on after this: both still read
    // the moment that the game went away.
    const auto away = static_cast<float>(seconds);
    const int64_t wentAway = getServerTimeInSec();
    // This is getSpeedFactor summed over the absence, with each bonus counted only while it
    // lasted. For 100 seconds away, a league factor of 1.5, 20 seconds of boost left and 30
    // seconds of the event, the budget is 150 + 180 + 30 = 360. The normal speed is already inside
    // the league factor.
    spend(away * player().getLeagueRecuitBoost() +
          kBoostItemBonus * std::clamp(player().recruitBoostRemain, 0.0f, away) +
          static_cast<float>(OperationConfig::sharedConfigs().secondsRunning(
              OperateType::FasterRecruiting, wentAway, wentAway + seconds)));
}

void RecruitingManager::spend(float budget) {
    const bool wasBusy = getTotalRemainTime() > 0;

    // What one queue spends on finishing units is lost to those after it.
    for (int queue = 0; queue < kQueueCount; ++queue) budget = train(queue, budget);

    // Comparing before and after means the notice goes out only when the last queue runs empty,
    // not on every idle frame.
    if (wasBusy && getTotalRemainTime() <= 0) {
        EventNotifyManager::getInstance()->notifyEvent(EventNotifyManager::NotifyType::Recruited,
                                                       "", -1, -1);
    }
}

// Spends the budget on one queue and returns what is handed to the next. Time that merely advances
// an unfinished head is not deducted, which lets the queues train side by side. With a budget of
// 10 and units needing 4 and 8 seconds, the first is finished, the second drops to 2, and 6 is
// returned.
float RecruitingManager::train(int queue, float budget) {
    while (const Entry head = getCurrentCallingUnit(queue)) {
        head->setCalling(true);

        const float needed = head->getTimeLeft();
        if (needed > budget) {
            head->setTimeLeft(needed - budget);
            break;
        }

        finishHead(queue);
        if (needed == budget) break;
        budget -= needed;
    }
    return budget;
}

// The local pointer keeps the entry alive after it is erased, so its class can still be delivered.
// If units remain, the entry stays at the head with a full training time for the next one. The
// queue must be up to date before deliver, which posts an event.
void RecruitingManager::finishHead(int queue) {
    const Entry head = getCurrentCallingUnit(queue);
    head->setCount(head->getCount() - 1);
    head->setTimeLeft(static_cast<float>(head->getCost().getTime()));
    head->setCalling(false);
    if (head->getCount() == 0) std::erase(queues_[queue], head);

    isDataDirty_ = true;
    deliver({head->getClassType(), 1, queue});
}

// Refusals are ranked: class, then room, then money.
std::optional<QueueRefusal> RecruitingManager::whyNotRecruit(const ClassType* type) const {
    const UnitRecruitConfig* config = recruitConfigOf(type);
    if (!config) return QueueRefusal::UnknownClass;
    if (config->getPopu() > player().getPopulationLeft()) return QueueRefusal::NoRoom;
    if (player().getCoin() >= config->getCoin()) return std::nullopt;

    // A trial payment: without store() the purse changes nothing for the player. It only tells
    // which currency to name in the refusal.
    return Purse().payCoin(config->getCoin()).isOverdrawn() ? QueueRefusal::ShortOfZeus
                                                            : QueueRefusal::ShortOfCoins;
}

// An empty queue is not refused for being empty, as its price is 0.
std::optional<QueueRefusal> RecruitingManager::whyNotFinishNow(int queue) const {
    if (!isQueue(queue)) return QueueRefusal::NoSuchQueue;
    if (player().getZeus() < getSpeedupZeus(queue)) return QueueRefusal::ShortOfZeus;
    return std::nullopt;
}

std::optional<QueueRefusal> RecruitingManager::whyNotUnlockQueue() const {
    if (!isQueue(openQueues_)) return QueueRefusal::AllQueuesOpen;
    if (player().getZeus() < getUnlockQueuePrice()) return QueueRefusal::ShortOfZeus;
    return std::nullopt;
}

// On false, nothing is paid and `op` is untouched. Whether the money suffices is a question for
// whyNotRecruit, to be asked beforehand.
bool RecruitingManager::recruitUnit(int queue, const ClassType* type, Json::Value& op) {
    const UnitRecruitConfig* config = recruitConfigOf(type);
    if (!config || !isQueue(queue)) return false;

    // The unit is not in the queue yet, so its places are subtracted by hand. This is also the
    // figure reported to the server: 10 places left and a unit of 3 give 7.
    const int populationLeft = player().getPopulationLeft() - config->getPopu();
    if (populationLeft < 0) return false;

    Purse().payCoin(config->getCoin()).store();
    op = describe(RecruitOp::Recruit, queue);
    JsonBuilderRef(op)
        .set("soldier_id", type->id())
        .set("num", 1)
        .set("cost_money", config->getCoin())
        .set("population", populationLeft);

    CallingUnitData& entry = findOrAppend(queue, type);
    entry.recruit();
    entry.setShowAnimation(true);
    // Marks whichever entry is in front, so the new unit begins only if nothing is ahead of it.
    startHead(queue);
    return true;
}

bool RecruitingManager::cancelUnit(int queue, const ClassType* type, Json::Value& op) {
    const Entry entry = getCallingUnit(queue, type);
    if (!entry) return false;

    // The refund is reported whole, even when the coin capacity cuts it.
    const Price& cost = entry->getCost();
    Purse().gainCoin(cost.getCoin()).store();
    op = describe(RecruitOp::Cancel, queue);
    // The population is worked out before entry->cancel(), which is why the places of the
    // cancelled unit are added here.
    JsonBuilderRef(op)
        .set("soldier_id", type->id())
        .set("num", 1)
        .set("add_money", cost.getCoin())
        .set("population", player().getPopulationLeft() + cost.getPopu());

    entry->cancel();
    // An entry with units left keeps its place in line. If the head has gone, startHead sets the
    // following entry to work.
    if (entry->getCount() == 0) std::erase(queues_[queue], entry);
    startHead(queue);
    return true;
}

bool RecruitingManager::finishedByZeus(int queue, Json::Value& op) {
    // Asking the price before checking the index does no harm: a queue that does not exist counts
    // as empty and costs 0.
    const int price = getSpeedupZeus(queue);
    if (!isQueue(queue) || player().getZeus() < price) return false;

    Purse().payZeus(price).store();
    op = describe(RecruitOp::FinishNow, queue);
    op["cost_zeus"] = price;

    isDataDirty_ = true;
    // The queue is emptied before the first delivery, so whoever reacts to the events finds it
    // empty, and the loop runs over a list that nobody else can change.
    for (const Entry& entry : std::exchange(queues_[queue], {})) {
        // The count must be read before it is zeroed. Zeroing tells other holders of the entry
        // that nothing is left to train.
        const int count = entry->getCount();
        entry->setCount(0);
        deliver({entry->getClassType(), count, queue});
    }
    return true;
}

bool RecruitingManager::unlockQueue(Json::Value& op) {
    if (!isQueue(openQueues_)) return false;

    const int price = getUnlockQueuePrice();
    Purse().payZeus(price).store();
    op = describe(RecruitOp::OpenQueue, openQueues_);
    JsonBuilderRef(op).set("num", 1).set("cost_zeus", price);

    // Raised last, because until here openQueues_ is the index of the queue being opened, for both
    // the price and the description.
    ++openQueues_;
    return true;
}

void RecruitingManager::commit(const Json::Value& op) {
    Request(NetParams::kCommitRecruitOps).stamp().addOperation(op).commit();
}

// After paying, but before the queue changes: the server starts from the state that it is told.
Json::Value RecruitingManager::describe(RecruitOp kind, int queue) const {
    Json::Value op =
        pack_ops::stamped({{"op", kind}, {"queue_id", queue}, {kStateKey, getRecruitState()}});
    addTotals(op);
    return op;
}

// Keeps one entry per class in a queue: more units of a class join its entry, and a new class goes
// to the end. The reference is to the shared entry itself, so it outlasts a growing queue.
CallingUnitData& RecruitingManager::findOrAppend(int queue, const ClassType* type) {
    if (const Entry entry = getCallingUnit(queue, type)) return *entry;
    return *queues_[queue].emplace_back(std::make_shared<CallingUnitData>(type));
}

void RecruitingManager::startHead(int queue) {
    if (const Entry head = getCurrentCallingUnit(queue)) head->setCalling(true);
    isDataDirty_ = true;
}

// Entries change class in place, keeping their position. An unknown target leaves the queues
// alone.
void RecruitingManager::transferUnit(int fromClassId, int toClassId) {
    const ClassType* target = ClassType::Get(toClassId);
    if (!target) return;

    for (const Queue& queue : queues_) {
        for (const Entry& entry : queue) {
            if (entry->getClassType()->id() == fromClassId) entry->transferTo(target);
        }
    }
    isDataDirty_ = true;
}

void RecruitingManager::unlockUnit(int classId) {
    const int fielded = ItemConfigs::getLowlevelUnit(classId);
    if (fielded > 0) transferUnit(fielded, classId);
}

// Lists every queue, closed ones too, and describes only its head; an empty queue gives zeros. The
// time is rounded up and the unit in progress is left out of the number: 3 units with 12.3 seconds
// to go are reported as time 13, num 2.
Json::Value RecruitingManager::getRecruitState() const {
    Json::Value state = JsonUtil::array();
    for (int queue = 0; queue < kQueueCount; ++queue) {
        const Entry head = getCurrentCallingUnit(queue);
        state.append(
            JsonUtil::object({{"id", head ? head->getClassType()->id() : 0},
                              {"time", head ? static_cast<int>(std::ceil(head->getTimeLeft())) : 0},
                              {"num", head ? head->getCount() - 1 : 0}}));
    }
    return state;
}

int RecruitingManager::getUnlockQueuePrice() const {
    return isQueue(openQueues_) ? ItemConfigs::sharedConfigs().openQueueZeus[openQueues_] : 0;
}

// An index out of range yields a shared empty queue, so the sums and searches built on this need
// no check of their own.
const RecruitingManager::Queue& RecruitingManager::getQueue(int queue) const {
    static const Queue kEmpty;
    return isQueue(queue) ? queues_[queue] : kEmpty;
}

RecruitingManager::Entry RecruitingManager::getCurrentCallingUnit(int queue) const {
    return hasCallingUnit(queue) ? getQueue(queue).front() : nullptr;
}

// Classes are matched by pointer, not by id.
RecruitingManager::Entry RecruitingManager::getCallingUnit(int queue, const ClassType* type) const {
    const Queue& entries = getQueue(queue);
    const auto found = std::ranges::find(entries, type, &CallingUnitData::getClassType);
    return found == entries.end() ? nullptr : *found;
}

UnitCounts RecruitingManager::getCallingUnits() const {
    UnitCounts units;
    for (const Queue& queue : queues_) {
        for (const Entry& entry : queue)
            ArmyData::addTo(units[entry->getClassType()], entry->getCount());
    }
    return units;
}

int RecruitingManager::getCallingPopulation(int queue) const {
    int population = 0;
    for (const Entry& entry : getQueue(queue)) {
        // Widened before multiplying, because the product of two ints could overflow.
        ArmyData::addTo(population, int64_t{entry->getCount()} * entry->getCost().getPopu());
    }
    return population;
}

int RecruitingManager::getRemainTime(int queue) const {
    int seconds = 0;
    for (const Entry& entry : getQueue(queue))
        seconds = saturatingAdd(seconds, entry->getLeftTotalTime());
    return seconds;
}

// Free up to and including level 10; level 11 is the first to pay, by the time that remains in the
// whole queue.
int RecruitingManager::getSpeedupZeus(int queue) const {
    const int seconds = getRemainTime(queue);
    if (seconds == 0 || player().getLevel() <= kLastFreeSpeedupLevel) return 0;
    return BlacksmithPrices::time2zeus(seconds, false);
}

int RecruitingManager::sumOverQueues(int (RecruitingManager::*measure)(int) const) const {
    int sum = 0;
    for (int queue = 0; queue < kQueueCount; ++queue)
        sum = saturatingAdd(sum, (this->*measure)(queue));
    return sum;
}

int RecruitingManager::getTotalCallingUnitCount() const {
    return sumOverQueues(&RecruitingManager::getCallingUnitCount);
}

int RecruitingManager::getTotalCallingPopulation() const {
    return sumOverQueues(&RecruitingManager::getCallingPopulation);
}

// Adds the queues up although they train side by side: 60 and 40 seconds give 100, not 60. It
// answers whether anything is still training, as spend uses it, rather than how long the wait will
// be.
int RecruitingManager::getTotalRemainTime() const {
    return sumOverQueues(&RecruitingManager::getRemainTime);
}

}  // namespace vh
