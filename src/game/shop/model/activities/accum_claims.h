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

/// A claim of a sum (purchases, spending, the day's purchases). Always made.
bool claimSum(OperateType type, int key);
/// A claim of a level's or a map's rewards, which go to the bag: what the bag said of them.
PlaceResult claimToBag(OperateType type, const AccumLevel& level);

/// Today's login reward, or for later weeks the chosen one of its candidates; -1 takes them all.
/// False when the bag cannot take them.
bool takeDailyReward(DailyRewardData& record, int chosen = -1);

}  // namespace accum_claims

}  // namespace vh
