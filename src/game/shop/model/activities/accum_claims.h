#pragma once

#include "game/shop/model/operations/operate_accum.h"

namespace vh {

class DailyRewardData;
enum class PlaceResult;

/// What the accumulation pages and the login reward give, and how they are reported. Each changes
/// the player model at once and goes out through the commit queue.
namespace accum_claims {

/// What the page shows as reached: zeus bought, spent or bought today, or the level.
int currentAmount(OperateType type);
/// The levels already taken of that kind of page.
std::vector<int>& takenLevels(OperateType type);
bool isTaken(OperateType type, int key);
/// Whether the gain button of the level works.
bool canClaim(OperateType type, const AccumLevel& level);

/// Whether the rewards hold a legend piece, or a pet, that the player has already.
bool judgeYourHaveThisLegendEquip(const RewardList& rewards);
bool judgeYourHaveThisPet(const RewardList& rewards);

/// What a level of the daily purchases offers, and under which key it is claimed. A level that the
/// player has taken as a purchase level, or whose piece or pet he has, offers the day's
/// replacement, claimed one above it; without a replacement it keeps its own.
struct DailyOffer {
    const RewardList* rewards = nullptr;
    int claimKey = 0;
};
DailyOffer dailyOffer(const AccumItemArray& day, const AccumLevel& level);

/// A claim of a sum (purchases, spending, the day's purchases). Always made.
bool claimSum(OperateType type, int key);
/// A claim of a level's or a map's rewards, which go to the bag: what the bag said of them.
PlaceResult claimToBag(OperateType type, const AccumLevel& level);

/// Whether the login rewards' operation still runs; if not, the player is told.
bool isDailyRewardOnOffer();
/// Today's login reward, or for later weeks the chosen one of its candidates; -1 takes them all.
/// False when the bag cannot take them, or the operation has ended.
bool takeDailyReward(DailyRewardData& record, int chosen = -1);

}  // namespace accum_claims

}  // namespace vh
