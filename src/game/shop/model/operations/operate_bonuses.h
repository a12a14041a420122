#pragma once

#include "game/shop/model/operations/operate_base.h"

// The operations that change a price, a wait or a yield, each by a percentage.

namespace vh {

/// `value` x (1 + `percent` / 100).
inline float raisedByPercent(float value, int percent) {
    return value * (1 + static_cast<float>(percent) / 100);
}

class OperateBuyMovePoint : public OperateBase {
public:
    static constexpr OperateType kType = OperateType::BuyMovePoint;

    int32_t defaultValue = 0;
    int32_t ratio = 0;
    int32_t times = 0;

private:
    void readAttr(const Json::Value& attr) override;
};

/// More zeus in every pack.
class OperateZeus : public OperateBase {
public:
    static constexpr OperateType kType = OperateType::ZeusBonus;

    int32_t zeus = 0;

private:
    void readAttr(const Json::Value& attr) override;
};

/// The blacksmith's prices and times.
class OperateIdentify : public OperateBase {
public:
    static constexpr OperateType kType = OperateType::Identify;

    int32_t price = 0;
    int32_t speedPrice = 0;
    int32_t time = 0;

private:
    void readAttr(const Json::Value& attr) override;
};

class OperateSalary : public OperateBase {
public:
    static constexpr OperateType kType = OperateType::Salary;

    int32_t base = 0;
    int32_t coalition = 0;
    int32_t grade = 0;

private:
    void readAttr(const Json::Value& attr) override;
};

/// The prices of the shop's goods, and of refreshing them.
class OperateFreshShop : public OperateBase {
public:
    static constexpr OperateType kType = OperateType::FreshShop;

    int32_t price = 0;
    int32_t refresh = 0;

private:
    void readAttr(const Json::Value& attr) override;
};

}  // namespace vh
