#pragma once

#include "game/hud/my_camp_dialog.h"
#include "game/shop/activities/activity_base_item.h"

namespace vh {

class ImageNumberPair;
class PurchaceBonusList;
class PurchaseSalesActivity;

/// What every page of a real-money offer shows: its time, its contents, its prices and the button
/// that buys it. A purchase of its pack ends the offer.
class OfferPage : public ActivityBaseItem {
public:
    bool init(ActivityBase* activity, std::string_view document, bool countdown);
    ~OfferPage() override;

    void disable() override;
    void update(float dt) override;

protected:
    PurchaseSalesActivity* offer() const;
    virtual void purchase() = 0;
    /// After the store has sold the offer's own pack.
    virtual void onPackBought() {}
    /// The daily packs are bought with zeus, by a button of their own.
    void setPurchaseButton(std::string name) { purchaseButton_ = std::move(name); }
    const std::string& getPurchaseButton() const { return purchaseButton_; }
    /// Refuses a purchase once the offer has ended.
    bool checkActive() const;

private:
    void onPurchaseSuccess();
    void refreshCountdown();

    RefPtr<ImageNumberPair> countdown_;
    std::string purchaseButton_ = "pruchaseBtn";
};

/// The first purchase: the smallest zeus pack, with its bonus.
class FirstPurchaseItem : public OfferPage {
public:
    static FirstPurchaseItem* create(ActivityBase* activity);
    bool init(ActivityBase* activity);

private:
    void purchase() override;
};

/// The weekly offer: the season pass, while none runs.
class WeeklyPurchaseItem : public OfferPage {
public:
    static WeeklyPurchaseItem* create(ActivityBase* activity);
    bool init(ActivityBase* activity);

private:
    void purchase() override;
};

/// The first purchase's page alone, as the camp's and the map's buttons open it.
class FirstPurchaseDialog : public MyCampDialog {
public:
    bool init();
    void update(float dt) override;

protected:
    std::string getTitleText() const override;

private:
    WidgetLayout* createRootWidget() override;

    RefPtr<FirstPurchaseItem> page_;
};

}  // namespace vh
