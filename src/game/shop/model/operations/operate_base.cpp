/*
 * Builds live operations from JSON and tells whether one is running. `createOperate` picks the
 * class by "type_id", then `fromJson` reads the common fields and the time windows and hands
 * "attr" to the virtual `readAttr` of that class.
 */
#include "game/shop/model/operations/operate_base.h"

#include <ctime>

#include "core/login_state.h"
#include "game/shop/model/operations/operate_accum.h"
#include "game/shop/model/operations/operate_bonuses.h"
#include "game/shop/model/operations/operate_daily_reward.h"
#include "game/shop/model/operations/operate_sales.h"
#include "util/json_util.h"
#include "util/time_util.h"

namespace vh {
namespace {

// Both daily reward types share a class and differ later by their `typeId`. Types without
// parameters of their own get the plain base class. Types not listed give null, which
// `createOperate` passes on, so its callers must check for it.
std::unique_ptr<OperateBase> makeKind(OperateType type) {
    using enum OperateType;
    switch (type) {
        case BuyMovePoint: return std::make_unique<OperateBuyMovePoint>();
        case ZeusBonus: return std::make_unique<OperateZeus>();
        case Identify: return std::make_unique<OperateIdentify>();
        case Salary: return std::make_unique<OperateSalary>();
        case FreshShop: return std::make_unique<OperateFreshShop>();
        case AddedValueSales: return std::make_unique<OperateAddedValueSales>();
        case DailyReward:
        case DailyRewardLoop: return std::make_unique<OperateDailyReward>();
        case PurchaseAccum: return std::make_unique<OperatePurchesAccum>();
        case ConsumeAccum: return std::make_unique<OperateConsumeAccum>();
        case PurchaseBox: return std::make_unique<OperationPurchaBox>();
        case DailyAccum: return std::make_unique<OperateDailyAccum>();
        case DailyRes: return std::make_unique<OperateDailyRes>();
        case UpgradeMap: return std::make_unique<OperateUpgradeMap>();
        case UpgradeLevel: return std::make_unique<OperateUpgradeLevel>();
        case FasterRecruiting:
        case Reserved:
        case DoubleExp:
        case DoubleCoins:
        case FasterActionPoints: return std::make_unique<OperateBase>();
        default: return nullptr;
    }
}

/// The file's times are UTC. One that does not parse lies far in the past.
int64_t readInstant(const Json::Value& window, const char* key) {
    std::tm fields{};
    parseTimeString(JsonUtil::getString(window, key), &fields);

    // `std::tm` counts years from 1900 and months from 0, whereas the parsed fields hold calendar
    // numbers: March 2024 becomes year 124, month 2.
    fields.tm_year -= 1900;
    fields.tm_mon -= 1;
    return timegm(&fields);
}

}  // namespace

std::unique_ptr<OperateBase> OperateBase::createOperate(const Json::Value& json) {
    auto operation = makeKind(static_cast<OperateType>(JsonUtil::getInt(json, "type_id")));
    if (operation) operation->fromJson(json);
    return operation;
}

void OperateBase::fromJson(const Json::Value& json) {
    id = JsonUtil::getInt(json, "id");
    typeId = static_cast<OperateType>(JsonUtil::getInt(json, "type_id"));
    priority = JsonUtil::getInt(json, "priority");

    for (const Json::Value& window : JsonUtil::elements(json, "times")) {
        // Windows are appended, so this is meant to run once for each object.
        windows_.push_back({readInstant(window, "begin_time"), readInstant(window, "end_time")});
    }
    // Must come last: `OperateUpgradeLevel::readAttr` chooses its sort order by `typeId`.
    readAttr(JsonUtil::member(json, "attr"));
}

// For a window from 100 to 160, a present of 130 gives 30. At 160 the result is 0, so `isCurrent`
// is already false. If windows overlap, the first in the file's order decides.
float OperateBase::getRemainTime() const {
    const int64_t now = getServerTimeInSec();
    for (const Window& window : windows_) {
        if (window.begin <= now && now <= window.end) return static_cast<float>(window.end - now);
    }
    return 0;
}

}  // namespace vh
