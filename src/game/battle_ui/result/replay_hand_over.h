#pragma once

#include "game/player/model/war_result_data.h"

namespace vh {

/// Leaves a fight's result for its replay, with all that the replay's own result will show.
/// `recovered`: the fallen have been made up for.
void watchReplay(const WarResultData& result, bool recovered);

}  // namespace vh
