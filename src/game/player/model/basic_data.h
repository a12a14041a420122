/*
 * Owns the player's data parts and hands out plain pointers to them, next to a few loose numbers
 * and lists that have no part of their own. The object can be filled more than once: `fromJson`
 * reads a reply into it, `update` passes time on, and `release` resets state without destroying
 * the parts. The accumulation sums and the public lists can also be changed from outside, and
 * nothing here keeps a sum in step with its list.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "util/json_serializable.h"

namespace vh {

// Forward declarations suffice because the parts sit behind smart pointers, which keeps their
// headers out of the files that include this one. A caller that uses a part has to include that
// part's header itself.
class ArmyData;
class BiwuData;
class DailyRewardData;
class GiftPackData;
class FriendsData;
class HeroData;
class InventoryData;
class ItemsData;
class JiaoDouData;
class LastPvpInfoData;
class NeighborData;
class PetsData;
class PlayInfoData;
class SpellPackData;
class WorldBossData;

/// All that belongs to the player. `fromJson` deals the login reply out to the parts and to the
/// other features' managers, in an order on which they rely.
class BasicData : public JsonSerializable {
public:
    using Neighbors = std::deque<std::shared_ptr<NeighborData>>;

    BasicData();
    ~BasicData() override;

    void fromJson(const Json::Value& reply) override;
    void update(float dt);
    void release();

    // The getters return non-owning pointers. The constructor creates each part and nothing here
    // replaces one, so they aren't null and stay valid, through `release` too, until this object
    // goes.
    HeroData* getHeroData() const { return heroData_.get(); }
    ArmyData* getArmyData() const { return armyData_.get(); }
    ItemsData* getItemsData() const { return itemsData_.get(); }
    PlayInfoData* getPlayInfoData() const { return playInfoData_.get(); }
    InventoryData* getInventoryData() const { return inventoryData_.get(); }
    SpellPackData* getSpellPackData() const { return spellPackData_.get(); }
    LastPvpInfoData* getLastPvpInfoData() const { return lastPvpInfoData_.get(); }
    JiaoDouData* getJiaoDouData() const { return jiaoDouData_.get(); }
    BiwuData* getGveBossData() const { return gveBossData_.get(); }
    WorldBossData* getWorldBossData() const { return worldBossData_.get(); }
    DailyRewardData* getDailyRewardData() const { return dailyRewardData_.get(); }
    GiftPackData* getGiftPackData() const { return giftPackData_.get(); }
    PetsData* getPetsData() const { return petsData_.get(); }
    FriendsData* getFriendsData() const { return friendsData_.get(); }

    /// Visitors and players met on the map, newest first.
    const Neighbors& getNeighbors() const { return neighbors_; }
    /// A player who is already known moves to the front.
    void addNeighborsFromJson(const Json::Value& list);

    bool isAffordable(int coin) const;
    // Both prices must be covered at once: with 100 coins and 5 zeus, (100, 5) passes and (100, 6)
    // doesn't.
    bool isAffordable(int coin, int zeus) const;
    static bool findValueInVector(const std::vector<int>& list, int value);

    int getPvpDefendRecordID() const { return pvpDefendRecordID_; }
    void setPvpDefendRecordID(int id) { pvpDefendRecordID_ = id; }
    int getReviveKilledTimes() const { return reviveKilledTimes_; }
    void setReviveKilledTimes(int times) { reviveKilledTimes_ = times; }

    // The zeus bought, spent, and bought today, which the accumulation activities reward.
    int getAccumZenus() const { return accumZenus_; }
    void setAccumZenus(int zeus) { accumZenus_ = zeus; }
    int getConsumeAccumZenus() const { return consumeAccumZenus_; }
    void setConsumeAccumZenus(int zeus) { consumeAccumZenus_ = zeus; }
    int getDailyAccumZeus() const { return dailyAccumZeus_; }
    void setDailyAccumZeus(int zeus) { dailyAccumZeus_ = zeus; }
    int getDailyAccumTimestamp() const { return dailyAccumTimestamp_; }
    void setDailyAccumTimestamp(int seconds) { dailyAccumTimestamp_ = seconds; }

    // The ids of the rewards that the player has accepted.
    std::vector<int> purchaseAccumAccepted;
    std::vector<int> consumeAccumAccepted;
    // Comes from `accum_list`, in the same member of the reply as today's sum.
    std::vector<int> dailyAccumList;
    std::vector<int> activity23Accepted;
    std::vector<int> activity24Accepted;

    std::vector<std::string> giftpackDaily;

private:
    // `fromJson` runs these in a fixed order, which isn't quite the one below: `readLeague` is
    // called from inside `readProgress`.
    void readHoldings(const Json::Value& reply);
    void readProgress(const Json::Value& reply);
    void readLeague(const Json::Value& reply);
    void readSocialLife(const Json::Value& reply);
    void readAccumulations(const Json::Value& reply);
    // Takes the `activity_info` member, where its siblings take the whole reply.
    void readActivities(const Json::Value& activities);
    void readExtras(const Json::Value& reply);

    std::unique_ptr<HeroData> heroData_;
    std::unique_ptr<ArmyData> armyData_;
    std::unique_ptr<ItemsData> itemsData_;
    std::unique_ptr<PlayInfoData> playInfoData_;
    std::unique_ptr<InventoryData> inventoryData_;
    std::unique_ptr<SpellPackData> spellPackData_;
    std::unique_ptr<LastPvpInfoData> lastPvpInfoData_;
    std::unique_ptr<JiaoDouData> jiaoDouData_;
    std::unique_ptr<BiwuData> gveBossData_;
    std::unique_ptr<WorldBossData> worldBossData_;
    std::unique_ptr<DailyRewardData> dailyRewardData_;
    std::unique_ptr<GiftPackData> giftPackData_;
    std::unique_ptr<PetsData> petsData_;
    std::unique_ptr<FriendsData> friendsData_;
    // Shared, so a caller can go on holding a neighbour after it has been replaced or cleared;
    // that object then no longer follows the list.
    Neighbors neighbors_;

    int pvpDefendRecordID_ = -1;
    int reviveKilledTimes_ = 0;
    int accumZenus_ = 0;
    int consumeAccumZenus_ = 0;
    int dailyAccumZeus_ = 0;
    int dailyAccumTimestamp_ = 0;
};

}  // namespace vh
