#pragma once

#include <array>

#include "core/net/reply.h"
#include "game/items/item_base.h"

namespace vh {

/// The card game: four rewards that the server deals, opened one by one at a rising price.
class CardData : public Trackable {
public:
    static constexpr int kCardCount = 4;

    /// Is told whether there are four cards to play with.
    using DealCallback = Callback<void(bool dealt)>;

    static CardData& Instance();

    /// Reads the "cards" of the camp's configuration.
    void fromJson(const Json::Value& cards);

    /// Openings count from 0.
    int getOpenCardZeus(int opening) const;

    /// A won map offers one game, which asking uses up.
    bool canOpenInCurrentMap(int mapId);
    void changeMap(int mapId);

    /// Asks for new cards, behind the wait overlay.
    void openCard(DealCallback onDealt);

    /// What an opening gives, whichever card is chosen. Null before the deal.
    const ItemBase* getReward(int opening) const { return shownRewards_.at(opening).get(); }

    /// Pays for an opening and puts its reward into the bag. False when there is no room.
    bool c2s_checkCard(int opening);

private:
    using Rewards = std::array<ItemPtr, kCardCount>;
    static constexpr int kNoMap = 0;

    static Rewards readRewards(const Json::Value& cards);
    void s2c_generateCards(const Reply& reply);

    std::array<int, kCardCount> prices_{};
    int usedMap_ = kNoMap;
    DealCallback onDealt_;
    Rewards shownRewards_;
    /// A copy for the bag, which changes what it is given.
    Rewards claimableRewards_;
};

}  // namespace vh
