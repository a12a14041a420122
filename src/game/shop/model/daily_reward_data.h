#pragma once

#include <vector>

#include "game/items/item_base.h"
#include "game/shop/model/purchase_bonus_data.h"
#include "util/json_serializable.h"

namespace vh {

/// Today's login reward, and whether the player has taken it.
class DailyRewardData : public JsonSerializable {
public:
    /// Takes the login's "daily_award" or, once the first week is over, its "daily_award_loop".
    void readLogin(const Json::Value& reply);
    void fromJson(const Json::Value& award) override;
    void release() { *this = {}; }

    /// 0 until it is taken.
    int getRewarded() const { return rewarded_; }
    void setRewarded(int rewarded) { rewarded_ = rewarded; }
    /// From 0.
    int getDay() const { return day_; }
    void setDay(int day) { day_ = day; }

    ItemList items;
    /// One for each item.
    std::vector<PurchaseBonusData> rewardPictures;
    /// The items are a choice, as they are after the first week.
    bool hasCandidates = false;

private:
    int rewarded_ = 0;
    int day_ = 0;
};

}  // namespace vh
