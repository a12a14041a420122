#pragma once

#include <array>
#include <memory>
#include <optional>

#include "config/class_type.h"
#include "core/net_ops.h"
#include "game/camp/model/calling_unit_data.h"

namespace Json {
class Value;
}

namespace vh {

/// Why the queues would refuse an operation, or make the player pay more than he meant to.
enum class QueueRefusal {
    UnknownClass,  ///< The class has no recruit price.
    NoSuchQueue,
    NoRoom,        ///< The troop would not fit into the population.
    ShortOfCoins,  ///< Zeus can make up the coins, if the player agrees.
    ShortOfZeus,   ///< Not even zeus would pay for it.
    AllQueuesOpen,
};

/// The barracks' queues. They run in every scene, and deliver to the units that wait in the camp.
class RecruitingManager {
public:
    static constexpr int kQueueCount = 3;
    /// Every request that changes the army carries `getRecruitState` under this key.
    static constexpr const char* kStateKey = "curr_recruit_state";

    using Entry = std::shared_ptr<CallingUnitData>;
    /// At most one entry for each class. Only the first counts down.
    using Queue = std::vector<Entry>;

    static RecruitingManager* getInstance();

    /// Reads the hero's "recruit_info".
    void initiate(const Json::Value& info);
    void clearData() { *this = {}; }
    void update(float dt);
    /// The time away at once, the tome and the event of faster recruiting each counted only for
    /// the part of it that they ran, as the frames would have counted them.
    void appEnterForeground(int seconds);

    // What a screen asks before it offers an operation: nothing if the operation would go through
    // as the player sees it. Each leaves the player model as it is.

    std::optional<QueueRefusal> whyNotRecruit(const ClassType* type) const;
    std::optional<QueueRefusal> whyNotFinishNow(int queue) const;
    std::optional<QueueRefusal> whyNotUnlockQueue() const;

    // Each of these changes the player model and fills `op`, for `commit`; or it answers false and
    // changes nothing. They take no refusal but a missing class, queue or room: a recruit buys what
    // coins are short with zeus, and a queue is opened even on credit.

    bool recruitUnit(int queue, const ClassType* type, Json::Value& op);
    bool cancelUnit(int queue, const ClassType* type, Json::Value& op);
    bool finishedByZeus(int queue, Json::Value& op);
    bool unlockQueue(Json::Value& op);
    static void commit(const Json::Value& op);

    void transferUnit(int fromClassId, int toClassId);
    /// A newly unlocked variant takes the place of its family's class.
    void unlockUnit(int classId);

    /// The head of each queue, by which the server keeps its own queues in step.
    Json::Value getRecruitState() const;

    int getOpenQueues() const { return openQueues_; }
    /// In zeus.
    int getUnlockQueuePrice() const;
    /// Set by every change; the screens that redraw clear it.
    bool getIsDataDirty() const { return isDataDirty_; }
    void setIsDataDirty(bool dirty) { isDataDirty_ = dirty; }

    // What is no queue reads as an empty one.

    const Queue& getQueue(int queue) const;
    bool hasCallingUnit(int queue) const { return !getQueue(queue).empty(); }
    Entry getCurrentCallingUnit(int queue) const;
    Entry getCallingUnit(int queue, const ClassType* type) const;
    /// Entries, not units.
    int getCallingUnitCount(int queue) const { return static_cast<int>(getQueue(queue).size()); }
    int getTotalCallingUnitCount() const;
    EnumMap<ClassType, int> getCallingUnits() const;
    int getCallingPopulation(int queue) const;
    int getTotalCallingPopulation() const;
    int getRemainTime(int queue) const;
    int getTotalRemainTime() const;
    int getSpeedupZeus(int queue) const;

    /// How many seconds of training one second brings.
    static float getSpeedFactor();

private:
    void spend(float budget);
    static bool isQueue(int queue) { return queue >= 0 && queue < kQueueCount; }
    int sumOverQueues(int (RecruitingManager::*measure)(int) const) const;

    CallingUnitData& findOrAppend(int queue, const ClassType* type);
    void loadQueue(int queue, const Json::Value& entries);
    /// Returns the seconds that are left for the next queue.
    float train(int queue, float budget);
    void startHead(int queue);
    void finishHead(int queue);
    Json::Value describe(RecruitOp kind, int queue) const;

    std::array<Queue, kQueueCount> queues_;
    int openQueues_ = 0;
    bool isDataDirty_ = false;
};

}  // namespace vh
