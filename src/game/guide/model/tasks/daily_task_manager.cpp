/*
 * Keeps today's tasks and chests, fetches them from the server and pays out what is due. A fetch
 * runs from `refreshDailyTaskFromServer` to `s2c_getDailyTasks`, which swaps in the new list only
 * when it is readable and then posts an event. Rewards are booked on the client first and reported
 * afterwards: a task's items go into the bag, a chest's zeus goes through `payTaskReward`. A paid
 * exchange overwrites one task when the server answers.
 */
#include "game/guide/model/tasks/daily_task_manager.h"

#include <algorithm>

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "game/guide/model/tasks/task_payment.h"
#include "game/items/kinds/item_treasure.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"
#include "util/log.h"

namespace vh {
namespace {

constexpr DailyTaskType kNoTask = -1;

// An empty array passes, so the server can clear a list, but null or a missing list does not. A
// single entry that is no object, even a null one, rejects the whole list.
bool isListOfObjects(const Json::Value& list) {
    return list.isArray() && std::ranges::all_of(list, [](const Json::Value& entry) {
               return entry.type() == Json::objectValue;
           });
}

}  // namespace

DailyTaskManager* DailyTaskManager::getInstance() {
    static DailyTaskManager instance;
    return &instance;
}

void DailyTaskManager::fromJson(const Json::Value& document) {
    // The loops below append, so the old records must go first. This also ends the life of every
    // pointer that `getDailyTaskData` has handed out.
    release();

    limitLevel_ = JsonUtil::getInt(document, "limit_level");
    refreshCost_ = JsonUtil::getInt(document, "refresh_cost");
    for (const Json::Value& chest : JsonUtil::elements(document, "grade_reward")) {
        gradeRewards_.emplace_back().fromJson(chest);
    }
    for (const Json::Value& task : JsonUtil::elements(document, "tasks")) {
        tasks_.emplace_back().fromJson(task);
    }
}

void DailyTaskManager::release() {
    tasks_.clear();
    gradeRewards_.clear();

    // A request that ended in an error never comes back.
    requestInFlight_ = false;
}

void DailyTaskManager::refreshDailyTaskFromServer() {
    if (requestInFlight_ || player().getPlayerId() <= 0) return;

    // Raised before the commit, so that the reply, however early it comes, finds the flag set and
    // lowers it for good.
    requestInFlight_ = true;
    Request("GetDailyTasks")
        .tag("GetDailyTask")
        .stamp()
        .commit({this, &DailyTaskManager::s2c_getDailyTasks});
}

void DailyTaskManager::s2c_getDailyTasks(const Reply& reply) {
    requestInFlight_ = false;
    if (reply.code() != 0) return;

    // A list that cannot be read would empty the tab and take its chests away.
    const Json::Value& data = reply["data"];
    if (!isListOfObjects(JsonUtil::member(data, "tasks")) ||
        !isListOfObjects(JsonUtil::member(data, "grade_reward"))) {
        logInfo("GetDailyTasks: the reply has no lists of tasks and chests; the last ones stay");
        EventUtil::postEvent(MyProtocal::Msg_RefreshDailyTask);
        return;
    }

    fromJson(data);
    EventUtil::postEvent(MyProtocal::Msg_RefreshDailyTask);
}

DailyTaskData* DailyTaskManager::getDailyTaskData(DailyTaskType type) {
    // The first task of the type answers. The pointer leads into `tasks_` and holds only until the
    // list is next filled or released.
    const auto found = std::ranges::find(tasks_, type, &DailyTaskData::getType);
    return found == tasks_.end() ? nullptr : &*found;
}

int DailyTaskManager::getFinishedCount() const {
    return static_cast<int>(std::ranges::count_if(tasks_, &DailyTaskData::isFinish));
}

// The finished count is taken anew at each call, and tasks already rewarded still count. With 4
// finished tasks a chest of 3 is due and one of 5 is not.
bool DailyTaskManager::isDue(const DailyTaskAccReward& chest) const {
    return !chest.getRewarded() && chest.getNum() <= getFinishedCount();
}

bool DailyTaskManager::hasUnFetchedReward() const {
    return std::ranges::any_of(tasks_, &DailyTaskData::isRewardWaiting) ||
           std::ranges::any_of(gradeRewards_, [this](const auto& chest) { return isDue(chest); });
}

// `Fits` is also the answer when there is no such task or no reward is waiting; nothing is paid or
// sent then.
PlaceResult DailyTaskManager::gainDailyTask(DailyTaskType type) {
    DailyTaskData* task = getDailyTaskData(type);
    if (!task || !task->isRewardWaiting()) return PlaceResult::Fits;

    BackPackData& bag = *player().getBackpackData();
    const ItemList items = ItemTreasure::getTreasureItemsFromJson(task->getRewards());
    // Asked before anything is inserted or marked, so a full bag leaves the task waiting and the
    // player can try again.
    if (const PlaceResult room = bag.checkPlaceItems(items); room != PlaceResult::Fits) return room;

    Json::Value produce;
    bag.insertItems(items, produce);
    task->setRewardsProduce(produce);
    task->setRewarded(true);

    Json::Value op = pack_ops::stamped(
        {{"op", BagOp::TakeTaskReward}, {"task_type", type}, {"produce", produce}});
    // Comes after the insertion, when the bag already holds the new items.
    addTotals(op);
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    Request(NetParams::kCommitBagOps).addOperation(op).commit();
    return PlaceResult::Fits;
}

bool DailyTaskManager::gainAccReward(int index) {
    if (index < 0 || index >= std::ssize(gradeRewards_)) return false;

    DailyTaskAccReward& chest = gradeRewards_[index];
    if (!isDue(chest)) return false;

    // Marked before the payment, because `payTaskReward` posts `Msg_SyncData`, and a listener that
    // asks `hasUnFetchedReward` must not find this chest due again.
    chest.setRewarded(true);
    // The server gets the chest's task count as its grade, not its index in the list. The reward
    // is paid as zeus, with 0 coins.
    payTaskReward(Request("RewardDailyTask", {{"grade", chest.getNum()}, {"task_type", kNoTask}}),
                  0, chest.getReward());
    return true;
}

void DailyTaskManager::postRefreshDailyTask(DailyTaskType type, Callback<void()> onAnswered) {
    Purse().payZeus(refreshCost_).store();
    EventUtil::postEvent(MyProtocal::Msg_SyncData);

    Request("RefreshDailyTask", {{"task_type", type}, {"cost_zeus", refreshCost_}})
        .with(addTotals)
        .stamp()
        .commit({this, [this, onAnswered](const Reply& reply) {
                     // The new task is in place before the caller hears of the answer, so the
                     // callback can read the list at once.
                     s2c_refreshDailyTask(reply);
                     onAnswered();
                 }});
}

void DailyTaskManager::s2c_refreshDailyTask(const Reply& reply) {
    if (reply.code() != 0) return;

    DailyTaskData task;
    task.fromJson(JsonUtil::member(reply["data"], "task"));
    // The reply names the task to replace. Without that field the lookup uses -1, and
    // `replaceOldTask` returns without an event when no task has that type.
    replaceOldTask(JsonUtil::getInt(reply["data"], "old_task_type", kNoTask), task);
}

void DailyTaskManager::replaceOldTask(DailyTaskType type, const DailyTaskData& task) {
    // The new task takes over the old one's slot, so the order of the list and the other records
    // stay as they are.
    DailyTaskData* old = getDailyTaskData(type);
    if (!old) return;

    *old = task;
    EventUtil::postEvent(MyProtocal::Msg_RefreshDailyTask);
}

}  // namespace vh
