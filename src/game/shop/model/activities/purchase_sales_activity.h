#pragma once

#include <array>
#include <utility>
#include <vector>

#include "game/shop/model/activities/activity_base.h"
#include "game/shop/model/purchase_bonus_data.h"

namespace vh {

struct GiftItem;
class LimitedSalesConfig;

/// An offer of a store product, with all that its page shows. One whose pack is unknown stays empty
/// and ends in the next frame.
class PurchaseSalesActivity : public ActivityBase {
public:
    /// Class ids and counts; a row that the sale lacks is (0, 0).
    using Troops = std::array<std::pair<int, int>, 2>;

    PurchaseSalesActivity(ActivityType type, const std::string& subtype);

    const std::vector<PurchaseBonusData>& getBonuses() const { return bonuses_; }
    const std::string& getSalesText() const { return salesText_; }
    const std::string& getOriPrice() const { return oriPrice_; }
    const std::string& getCurPrice() const { return curPrice_; }
    int getProductId() const { return productId_; }
    const std::string& getPackId() const { return getSubType(); }
    int getPackData() const { return -1; }
    int getSuitId() const { return suitId_; }
    const Troops& getTroops() const { return troops_; }

protected:
    /// Takes today's pack of this key, or else `limitedPack`. Gives the one that it offers.
    const GiftItem* initPackData(const GiftItem* limitedPack);

private:
    void initFirstPurchaseData();
    void initWeeklyPurchaseData();
    void initTroopsPurchaseData();
    void initLegendPurchaseData();

    bool initLimitedSale(const LimitedSalesConfig* sale);
    bool startLimitedRun();
    void describe(int product, const std::string& salesKey, const std::string& oriPriceKey);
    void describePack(int product);

    std::vector<PurchaseBonusData> bonuses_;
    std::string salesText_;
    std::string oriPrice_;
    std::string curPrice_;
    int productId_ = 0;
    int suitId_ = 0;
    Troops troops_{};
};

/// A pack of materials, souls or coins.
class StuffPurchaseSalesActivity : public PurchaseSalesActivity {
public:
    enum class StuffType { Material, PetSkillSoul, SoldierSoul, SpellSoul, Other, Money };

    explicit StuffPurchaseSalesActivity(const std::string& subtype);

    StuffType getStuffType() const;

private:
    void initStuffPurchaseData();
};

class GemPurchaseSalesActivity : public PurchaseSalesActivity {
public:
    explicit GemPurchaseSalesActivity(const std::string& subtype);

    int getGemLevel() const { return gemLevel_; }
    bool getIsSoldierGem() const;

private:
    void initGemPurchaseData();

    int gemLevel_ = 0;
};

}  // namespace vh
