#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Json {
class Value;
}

namespace vh {

/// "type_id" of a live operation. These are not the numbers of `ActivityType`.
enum class OperateType : int32_t {
    None = -1,
    BuyMovePoint = 1,
    ZeusBonus = 2,
    FasterRecruiting = 3,
    Reserved = 4,
    Identify = 5,
    Salary = 6,
    FreshShop = 7,
    BundleSales = 8,  ///< Never created.
    AddedValueSales = 9,
    DailyReward = 10,
    PurchaseAccum = 11,
    ConsumeAccum = 12,
    PurchaseBox = 13,
    DailyRewardLoop = 14,
    DoubleExp = 16,
    DoubleCoins = 17,
    FasterActionPoints = 18,
    DailyAccum = 19,
    DailyRes = 20,
    UpgradeMap = 23,
    UpgradeLevel = 24,
};

/// An event that runs during windows of the server's clock. Kinds with parameters derive from it.
class OperateBase {
public:
    /// Null for a type that the game does not know.
    static std::unique_ptr<OperateBase> createOperate(const Json::Value& json);

    virtual ~OperateBase() = default;
    void fromJson(const Json::Value& json);

    /// The seconds left of the window that holds the present, or 0.
    float getRemainTime() const;
    bool isCurrent() const { return getRemainTime() > 0; }

    /// In seconds since the epoch, from `begin` up to but not including `end`.
    struct Window {
        int64_t begin;
        int64_t end;
    };
    const std::vector<Window>& windows() const { return windows_; }

    OperateType typeId = OperateType::None;
    int32_t id = -1;
    /// Orders the activities; it has no say in which operation counts.
    int32_t priority = 0;

protected:
    virtual void readAttr(const Json::Value& /*attr*/) {}

private:
    std::vector<Window> windows_;
};

}  // namespace vh
