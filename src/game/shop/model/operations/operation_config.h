#pragma once

#include <memory>
#include <vector>

#include "game/shop/model/operations/operate_base.h"

namespace vh {

class OperateDailyReward;

/// The live operations, in the order of their file. Every login replaces them, so a pointer must
/// not be kept beyond a screen.
///
///     if (const auto* sale = OperationConfig::current<OperateFreshShop>()) ...
///     if (OperationConfig::isRunning(OperateType::DoubleExp)) ...
class OperationConfig {
public:
    using Operations = std::vector<const OperateBase*>;

    static OperationConfig& sharedConfigs();

    template <class Kind>
    static const Kind* current() {
        return dynamic_cast<const Kind*>(sharedConfigs().queryCurrentOpByType(Kind::kType));
    }
    static bool isRunning(OperateType type) { return sharedConfigs().queryCurrentOpByType(type); }

    void load(const Json::Value& document);
    void release() { operations_.clear(); }

    /// Current or not.
    Operations queryOpByType(OperateType type) const;
    /// The first in the file, whatever its priority; null without one.
    const OperateBase* queryCurrentOpByType(OperateType type) const;
    Operations queryCurrentOpByTypeGetArray(OperateType type) const;
    /// How long operations of the type ran from `from` to `to`, in seconds; overlapping windows
    /// count once.
    int64_t secondsRunning(OperateType type, int64_t from, int64_t to) const;
    /// That of the first week or of the later ones, as the player's record says.
    const OperateDailyReward* queryCurrentDailyRewardOperate() const;

private:
    std::vector<std::unique_ptr<OperateBase>> operations_;
};

}  // namespace vh
