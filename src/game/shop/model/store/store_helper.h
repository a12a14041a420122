#pragma once

#include <vector>

#include "game/shop/model/store/store_data.h"

namespace vh {

class Reply;

/// The order protocol around the payment that a store takes on the Java side. A store either has
/// the server create an order and then polls it, or sends a receipt and keeps that until the server
/// has verified it.
class StoreHelper : public Trackable {
public:
    using ProductIndex = vh::ProductIndex;
    using Provider = StoreProvider;
    using Text = const std::string&;

    struct Protocol {
        bool useCreateOrder;
        bool useBuyZeusRecord;
        bool useOrderStatus;
        bool savePending;
    };
    static constexpr Protocol kPolled{true, false, true, false};
    static constexpr Protocol kByReceipt{false, true, false, true};

    /// The name in the older stores' ids.
    static std::string productName(ProductIndex index);

    /// Adds the orders that were paid but never verified to the login's "purchase".
    static void setPurchaseInfoWhenLogin(Json::Value& purchases);
    /// The login has succeeded, and with it the server has taken those orders over.
    static void restorePurchaseSuccessWhenLogin();

    virtual ~StoreHelper() = default;

    Provider getProvider() const { return provider_; }
    virtual void requestProductInfo() {}
    // These give 0, or an empty id, for a product that the store lacks.
    virtual std::string productId(ProductIndex index) const;
    /// In US dollars.
    virtual float price(ProductIndex index) const;
    virtual float yuanPrice(ProductIndex index) const;
    virtual float dorvaPrice(ProductIndex index) const;
    virtual float xinjiapoPrice(ProductIndex index) const;
    virtual int taiwanPrice(ProductIndex index) const;

    virtual void beginPurchase(const PurchaseRequest& request);
    /// The Java side's answer: "success", "fail" or "cancel".
    virtual void purchaseComplete(Text result, Text data);
    /// For the logout, after which no answer would be heard.
    void stopPolling();

    void savePurchase(const StoreData& order) const;
    void removePurchase(const StoreData& order) const;

protected:
    StoreHelper(Provider provider, Protocol protocol, const char* callbackKey, const char* logTag)
        : provider_(provider), protocol_(protocol), callbackKey_(callbackKey), logTag_(logTag) {}

    /// Starts the payment of the current order.
    virtual void purchase() { listenForAnswer(false); }
    virtual void trackOrder(const Json::Value& /*reply*/, const StoreData& /*order*/) {}

    void listenForAnswer(bool keep);
    void openOrder(const PurchaseRequest& request);
    void c2s_checkOrder(const OrderPtr& order);

    // What was asked for outlasts the process, for a payment that is reported after a restart.
    static void recordGiftpack(const StoreData& order);
    static void restoreGiftpack(StoreData& order);

    OrderPtr order_;

private:
    void c2s_createOrder();
    void s2c_createOrder(const Reply& reply, const OrderPtr& order);
    void c2s_buyZesuRecord();
    void s2c_buyZeusRecord() { purchase(); }
    void s2c_checkOrder(const Reply& reply, const OrderPtr& order);
    void countUnpaidAnswer(const OrderPtr& order);
    void stopPolling(const OrderPtr& order);
    void c2s_checkReceipt(const OrderPtr& order);
    void s2c_checkReceipt(const Reply& reply, const OrderPtr& order);

    static inline std::vector<OrderPtr> restored_;

    Provider provider_;
    Protocol protocol_;
    const char* callbackKey_;
    const char* logTag_;
    std::vector<OrderPtr> polled_;
};

}  // namespace vh
