#pragma once

#include <memory>
#include <string>

#include "game/items/item_base.h"
#include "game/shop/model/slots/slots_machine.h"
#include "ui/dialogs/box_result.h"

namespace vh {

struct NumsInfo;
class Reply;

/// What the slot machine's dialog is told. It is held weakly, so it is mixed into a `Trackable`.
class SlotsDelegate {
public:
    virtual ~SlotsDelegate() = default;

    virtual void afterReloadData() = 0;
    virtual void stopSlot(int reelPosition, int itemIndex) = 0;
    /// The spin was not paid for: everything goes back to how it was before `start`.
    virtual void cancelSpin() = 0;
    /// The legend piece that was won is owned already.
    virtual void setLegendExchange(int suitId, int subId) = 0;
    virtual void updateCoinLabel(int coins) = 0;
    virtual void refreshCurrencyBar() = 0;
};

/// The player's slot machine. The server decides what stands on the reel and what is won; this pays
/// for a spin and takes the prize. It lasts for one login.
class SlotsManager : public Trackable {
public:
    static constexpr int kNone = -1;

    static SlotsManager* getInstance();
    static void destroy() { instance_.reset(); }
    /// Queues a reply's "remain_items" in the bag, and returns them.
    static ItemList getremainItemFromJson(const Json::Value& remainItems);

    void loadConfig(const Json::Value& document) { machine = SlotsMachine::fromJson(document); }
    void createData(const Json::Value& state);
    void reloadPrizeInfo();

    /// Null for a prize that the table lacks; the indices come from the server.
    const SlotsItem* getSlotsItemsWithIndex(int pool, int itemIndex) const;
    /// 0 for a prize that is not on the reel.
    int getSlotIndexWithCandidate(int itemIndex) const;
    /// Takes the reel that came with the last spin's reply.
    void updateCandidate() { candidates = nextCandidates; }

    // All pools share one free spin and one big prize.
    int getFreeTimeLeftAtPoolIndex(int pool) const;
    bool isFreeAtPoolIndex(int pool) const { return getFreeTimeLeftAtPoolIndex(pool) == 0; }
    void setPlayerFreeCD(int seconds);
    void resetPlayerFreeCD();
    /// `kNone` when none is to come.
    int getNextPrizeTimeAtPoolIndex(int pool) const;
    bool isPrizeAvaliable() const { return prizeIndex != kNone; }
    void updatePrizeData(const Json::Value& prizeInfo);
    void clearPrizeData();

    /// The spin ends in `stopSlot` or `cancelSpin`.
    void start(WeakPtr<SlotsDelegate> spinner, int pool);
    /// Offers slot coins for zeus.
    void showBuy();

    WeakPtr<SlotsDelegate> dialog;
    SlotsMachine machine;
    /// Item indices, in the order of the reel.
    std::vector<int> candidates;
    std::vector<int> nextCandidates;

    // The big prize.
    int prizeIndex = kNone;
    float possibility = 1;
    std::string lastWinnerName;
    int lastWinnerHeroId = 0;

    // The last spin.
    bool isFreePlay = false;
    bool prizeReplacedByZeus = false;
    bool coinAtMax = false;
    /// The coins that the purse took of the spin's prize: all of them, some, or none when full.
    int coinsGained = 0;
    /// The icon of the item that went to the bag, or null.
    const ImageData* prizeImage = nullptr;

private:
    void s2c_poolInfo(const Reply& reply);

    void payForSpin();
    void confirmToUseWithZeus(BoxResult result);
    void cancelSpin();
    void c2s_play();
    static bool isWellFormedPlay(const Reply& reply);
    void refundSpin();
    void s2c_play(const Reply& reply);
    void takeItems(const Json::Value& item);
    void takeLegendPiece(const Json::Value& piece);
    void takeMoney(const Json::Value& produce);

    void onBuyAnswered(BoxResult result, const NumsInfo& nums);
    void exchangeCoin(int count);

    static inline std::unique_ptr<SlotsManager> instance_;

    int poolIndex_ = 0;
    bool awaitsPayment_ = false;
    /// What the spin under way has cost, until the server confirms it.
    int paidCoins_ = 0;
    int paidZeus_ = 0;
    int freeCd_ = 0;
    int freeCdStart_ = 0;
    int prizeInfoTime_ = 0;
    int nextPrizeTime_ = 0;
};

}  // namespace vh
