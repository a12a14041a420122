#pragma once

#include <memory>
#include <string>

#include "util/weak_ptr.h"

namespace vh {

/// These are not the numbers of `OperateType`.
enum class ActivityType {
    DailyReward = 1,
    FirstPurchase = 2,
    WeeklyPurchase = 3,
    TroopSales = 4,
    StuffSales = 5,
    GemSales = 6,
    SuitSales = 7,
    PurchaseAccum = 8,
    ConsumeAccum = 9,
    DailyAccum = 10,
    Dorvamo = 11,
    UpgradeLevel = 12,
    UpgradeMap = 13,
    UpdateNotice = 14,
};

/// One entry of the activities list. It lasts until the logout, so a page holds it weakly.
class ActivityBase : public Trackable {
public:
    /// Null for an unknown type. Only the offers keep the subtype, which is their pack's key.
    static std::unique_ptr<ActivityBase> createActivityByType(ActivityType type,
                                                              const std::string& subtype = {});
    static bool isDailyResSubType(const std::string& subtype);

    ActivityBase(ActivityType type, std::string name, std::string subtype = {});
    virtual ~ActivityBase() = default;

    void update(float dt);

    ActivityType getType() const { return type_; }
    const std::string& getSubType() const { return subtype_; }
    int getId() const { return id_; }
    /// A key; but the daily offers have their text here.
    const std::string& getName() const { return name_; }

    /// Higher shows first.
    int getPriority() const { return priority_; }
    void setPriority(int priority) { priority_ = priority; }
    bool getIsActive() const { return isActive_; }
    void setIsActive(bool active);
    float getRemain() const { return remain_; }
    void setRemain(float seconds) { remain_ = seconds; }
    /// Whether it counts down, and ends by itself.
    bool getNeedTick() const { return needTick_; }
    void setNeedTick(bool ticks) { needTick_ = ticks; }
    bool getIsSelected() const { return isSelected_; }
    void setIsSelected(bool selected) { isSelected_ = selected; }
    /// The red dot.
    bool getIsNotify() const { return isNotify_; }
    virtual void setIsNotify(bool notify) { isNotify_ = notify; }

protected:
    void setName(std::string name) { name_ = std::move(name); }

private:
    static inline int sIndex = 0;

    ActivityType type_;
    std::string subtype_;
    int id_ = sIndex++;
    int priority_;
    std::string name_;
    bool isActive_ = true;
    float remain_ = 0;
    bool needTick_ = false;
    bool isSelected_ = false;
    bool isNotify_ = false;
};

}  // namespace vh
