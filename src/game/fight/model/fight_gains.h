#pragma once

#include <vector>

#include "game/player/model/reward.h"

namespace vh {

class Reply;

/// Gives the player what the reply to a result request grants, and lists it for the result dialog.
/// What the world map must celebrate afterwards is left on the blackboard.
struct FightGains {
    struct Equipment {
        int itemType = 0;
        int color = 0;
    };

    /// The coins and zeus are only listed: they are part of the reply's totals.
    void take(const Reply& reply);

    RewardList rewards;
    RewardList spoils;
    std::vector<Equipment> equipment;
    int coins = 0;
    bool hasLevelChanged = false;

private:
    void listCurrencies(const Reply& reply);
    void takeHeroExperience(const Reply& reply);
    void takePetExperience(const Reply& reply);
    void takeItems(const Reply& reply);
    void takeLegendPieces(const Reply& reply);
    void takePets(const Reply& reply);
    void addReward(int currency, int amount);
    void addLegendSpoil(int suitId, int partId, int count, bool asFragments);
};

/// Gift troops that came with a fight, under `MyProtocal::kRemainBonusUnits`.
struct RemainBonusUnits {
    bool operator==(const RemainBonusUnits&) const = default;

    int classId = 0;
    int count = 0;
};

}  // namespace vh
