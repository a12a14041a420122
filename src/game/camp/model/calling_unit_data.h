#pragma once

#include <vector>

#include "config/price.h"

namespace vh {

class ClassType;

/// Units that are trained and have not yet been shown walking out of the barracks.
struct FinishedUnit {
    const ClassType* classType = nullptr;
    int count = 0;
    int queue = 0;
};

/// What the blackboard holds under `MyProtocal::kRecruit_UnitType`.
using FinishedUnitPack = std::vector<FinishedUnit>;

/// The units of one class in a recruit queue.
class CallingUnitData {
public:
    explicit CallingUnitData(const ClassType* type) { setClassType(type); }

    const ClassType* getClassType() const { return classType_; }
    void setClassType(const ClassType* type);
    /// Unlike `setClassType`, it keeps the progress.
    void transferTo(const ClassType* type);
    /// Of one unit.
    const Price& getCost() const { return cost_; }

    /// The one in progress included.
    int getCount() const { return count_; }
    void setCount(int count) { count_ = count; }
    void recruit() { ++count_; }
    void cancel() { --count_; }

    /// Whether it is being counted down.
    bool getCalling() const { return calling_; }
    void setCalling(bool calling) { calling_ = calling; }
    /// Of the unit in progress.
    float getTimeLeft() const { return timeLeft_; }
    void setTimeLeft(float seconds) { timeLeft_ = seconds; }
    int getLeftTotalTime() const;

    /// Set when a unit is added; the list that animates that clears it.
    bool getShowAnimation() const { return showAnimation_; }
    void setShowAnimation(bool show) { showAnimation_ = show; }

private:
    const ClassType* classType_ = nullptr;
    Price cost_;
    int count_ = 0;
    float timeLeft_ = 0;
    bool calling_ = false;
    bool showAnimation_ = false;
};

}  // namespace vh
