#pragma once

#include <map>
#include <string>

#include "util/json_serializable.h"

namespace vh {

/// How one gift pack stands for the player.
struct GiftPackState {
    /// The offer may be made. Once it has been, and runs, this is false.
    bool isTimeAvail = false;
    float leftShowTime = 0;
    int priority = 0;
    float totalShowTime = 0;
    int buyCount = 0;
};

/// The player's gift packs, and whether each may pop up.
class GiftPackData : public JsonSerializable {
public:
    static constexpr const char* kMoney = "money";
    static constexpr const char* kMoney1 = "money_1";
    static constexpr const char* kMoney2 = "money_2";
    static constexpr const char* kGem = "gem";
    static constexpr const char* kSoldierGem = "soldier_gem";
    static constexpr const char* kMaterial = "material";
    static constexpr const char* kSoldierSoul = "soldier_soul";
    static constexpr const char* kSpellSoul = "spell_soul";
    static constexpr const char* kMaterialLimit = "material_limit";
    static constexpr const char* kPetSkillSoul = "pet_skill_soul";
    static constexpr const char* kPvpAttack = "pvp_attack";
    static constexpr const char* kPvpDefend = "pvp_defend";
    static constexpr const char* kDefeatedInMap = "defeated_in_map";
    static constexpr const char* kLimit1 = "limit1";
    static constexpr const char* kLimit2 = "limit2";

    // In the order in which they are tried.
    static constexpr const char* kSuitSales[] = {kDefeatedInMap, kPvpDefend, kPvpAttack};
    static constexpr const char* kTroopSales[] = {kLimit1, kLimit2};
    static constexpr const char* kMoneyPacks[] = {kMoney2, kMoney1, kMoney};

    /// Reads the login's "giftpack".
    void fromJson(const Json::Value& packs) override;
    void update(float dt);
    void release() { packs_.clear(); }

    std::map<std::string, GiftPackState>& getGiftPackData() { return packs_; }
    /// Null for a pack that the player has no record of.
    GiftPackState* find(const std::string& key);

    bool isShowLimitPack(const std::string& /*key*/) const { return false; }
    bool isShowLimitedMoney(const std::string& key) const;
    bool isShowLimitedSuit(const std::string& key) const;
    bool isShowLimitedTroop(const std::string& key) const;
    /// What the player holds of the pack's goods, as a share of what the level calls for.
    float resourceLackRatio(const std::string& key) const;

private:
    bool isAvailable(const std::string& key) const;

    std::map<std::string, GiftPackState> packs_;
};

/// Those of the player who is logged in.
GiftPackData& playerGiftPacks();

}  // namespace vh
