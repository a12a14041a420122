#pragma once

#include <array>

#include "util/json_serializable.h"

namespace vh {

/// One of the two work slots that a trial lends.
class FreeIdentifySlot {
public:
    explicit FreeIdentifySlot(int index) : index_(index) {}

    int getIndex() const { return index_; }
    /// Its key in the identify pack.
    int getWorkSlot() const { return -1 - index_; }

private:
    int index_;
};

/// The trial that lends the player up to two more of the blacksmith's work slots for a while.
class FreeIdentifyData : public JsonSerializable {
public:
    void fromJson(const Json::Value& trial) override;
    void update(float dt);
    void release() { *this = {}; }

    /// False while a trial runs.
    bool startFreeTry();
    bool isRunning() const { return remainTime_ > 0; }
    float getTrialTime() const { return trialTime_; }
    float getRemainTime() const { return remainTime_; }

    /// The slots that may take new work.
    int maxTryEvaluationCount() const { return isRunning() ? freeSlotCount_ : 0; }
    /// The slots to show: work that outlasts the trial keeps its slot.
    int getFreeIdentifySlotCount() const;
    const FreeIdentifySlot& getFreeIdentifySlot(int index) const { return slots_.at(index); }

    void afterUnlockIdentifySlot();
    void afterTryTimeEnd();

private:
    float trialTime_ = 0;
    float remainTime_ = 0;
    std::array<FreeIdentifySlot, 2> slots_{FreeIdentifySlot(0), FreeIdentifySlot(1)};
    int freeSlotCount_ = 0;
};

}  // namespace vh
