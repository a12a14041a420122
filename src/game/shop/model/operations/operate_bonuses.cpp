/*
 * Copies the parameters of five kinds of operation out of "attr", as written and without
 * converting them. `OperateBase::fromJson` calls these readers once the common fields are set.
 * Where a value is a percentage, `raisedByPercent` applies it: 20 turns 50 into 60, and -20 turns
 * it into 40.
 */
#include "game/shop/model/operations/operate_bonuses.h"

#include "util/json_util.h"

namespace vh {

void OperateBuyMovePoint::readAttr(const Json::Value& attr) {
    defaultValue = JsonUtil::getInt(attr, "default");
    ratio = JsonUtil::getInt(attr, "ratio");
    times = JsonUtil::getInt(attr, "times");
}

void OperateZeus::readAttr(const Json::Value& attr) {
    zeus = JsonUtil::getInt(attr, "zeus");
}

void OperateIdentify::readAttr(const Json::Value& attr) {
    price = JsonUtil::getInt(attr, "price");
    speedPrice = JsonUtil::getInt(attr, "speed_price");
    time = JsonUtil::getInt(attr, "time");
}

void OperateSalary::readAttr(const Json::Value& attr) {
    base = JsonUtil::getInt(attr, "base");
    coalition = JsonUtil::getInt(attr, "coalition");
    grade = JsonUtil::getInt(attr, "grade");
}

void OperateFreshShop::readAttr(const Json::Value& attr) {
    price = JsonUtil::getInt(attr, "price");
    refresh = JsonUtil::getInt(attr, "refresh");
}

}  // namespace vh
