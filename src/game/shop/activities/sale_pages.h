#pragma once

#include <json/value.h>

#include "assets/skeleton/skeleton_factory.h"
#include "game/items/item_base.h"
#include "game/shop/activities/offer_pages.h"
#include "ui/dialogs/box_result.h"

namespace vh {

class LegendHeroBg;

/// A legend suit for real money: the hero dressed in it, and what the sale adds. A touch on the
/// hero shows the suit's pieces.
class LimitedLegendPurchaseItem : public OfferPage {
public:
    static LimitedLegendPurchaseItem* create(ActivityBase* activity);
    bool init(ActivityBase* activity);

    bool onTouchBegan(const engine::Touch& touch) override;

    LegendHeroBg* getHeroPanel() const { return hero_; }

private:
    void purchase() override;
    void onPackBought() override;

    RefPtr<LegendHeroBg> hero_;
};

/// Two troops for real money, which the player's level chooses.
class LimitedSoldierPurchaseItem : public OfferPage {
public:
    static LimitedSoldierPurchaseItem* create(ActivityBase* activity);
    bool init(ActivityBase* activity);

private:
    void purchase() override;
    void onPackBought() override;
};

/// What the gem and the material packs share: the pack's crate, its words, and for the packs of
/// the day a price in zeus, paid once a day, whose goods come by mail.
class GiftPackPage : public OfferPage {
public:
    bool init(ActivityBase* activity, std::string_view document);

    void disable() override;
    void update(float dt) override;

    bool isBoughtToday() const;
    int getZeusPrice() const { return zeusPrice_; }

protected:
    void purchase() override;
    void onPackBought() override;

    /// What a purchase for zeus asks for beyond the pack: the chosen gem, or null.
    virtual Json::Value chosenItem() const { return {}; }
    /// The pack data that a purchase for real money hands the store.
    virtual int purchaseData() const;
    void initSpineImage(std::string_view node, const ResourceData& asset);
    /// For the packs of the day: their price in zeus, and its button.
    void initZeusPrice();

private:
    void zeusPurchase();
    void zeusPurchaseConfirmCallback(BoxResult result);
    void showBoughtToday();

    AnimatedSkeleton picture_;
    int zeusPrice_ = -1;
};

/// A pack of gems, whose kind the player chooses.
class GemPurchaseItem : public GiftPackPage {
public:
    static GemPurchaseItem* create(ActivityBase* activity);
    bool init(ActivityBase* activity);

    /// The key of its words: the subtype without "daily_" and its size.
    static std::string displayKey(const std::string& subtype);

    virtual void initVectorGems();
    virtual void selectGems();
    virtual void confirmChooseGemCallback(BoxResult result, const ItemPtr& gem);

    int getChosenGem() const { return chosenGem_; }
    const ItemList& getGems() const { return gems_; }

private:
    Json::Value chosenItem() const override;
    int purchaseData() const override { return chosenGem_; }
    void showChosenGem();

    int gemLevel_ = 0;
    bool soldierGem_ = false;
    int chosenGem_ = 0;
    ItemList gems_;
};

/// A pack of materials, souls or coins.
class LimitedStuffPurchaseItem : public GiftPackPage {
public:
    static LimitedStuffPurchaseItem* create(ActivityBase* activity);
    bool init(ActivityBase* activity);
};

}  // namespace vh
