#pragma once

#include <map>

#include "game/shop/model/store/store_helper.h"

// The stores of other editions that need no order from the server.

namespace vh {

/// A store that answers with a receipt, perhaps for a payment of an earlier run of the game.
class ReceiptStore : public StoreHelper {
protected:
    ReceiptStore(Provider provider, const char* callbackKey);

    void purchase() override {}
    /// -1 for an id that the store does not list.
    ProductIndex indexOf(const std::string& id) const;
    /// False when the payment did not go through, which the player has then been told.
    static bool isPaid(Text result);
    void sendReceipt(ProductIndex index, Json::Value receipt);
};

/// Yuan prices that the store itself has quoted.
class QuotedPrices {
public:
    /// `prices` is a JSON object from product id to price; only those of China count.
    void read(const StoreHelper& store, const std::string& country, const std::string& prices);
    float get(ProductIndex index, float fallback) const;

private:
    std::map<ProductIndex, float> prices_;
};

class StoreHelperIOS : public ReceiptStore {
public:
    static StoreHelperIOS* getInstance();

    void setProductInfo(Text country, Text prices) { quoted_.read(*this, country, prices); }
    float yuanPrice(ProductIndex index) const override;

    /// There is no such store on Android: the product id stands in for a receipt.
    void beginPurchase(const PurchaseRequest& request) override;
    void purchaseComplete(Text result, Text data) override;

private:
    StoreHelperIOS() : ReceiptStore(Provider::IOS, "purchase_apple") {}

    QuotedPrices quoted_;
};

class StoreHelperGoogle : public ReceiptStore {
public:
    static StoreHelperGoogle* getInstance();

    std::string productId(ProductIndex index) const override;
    void purchaseComplete(Text result, Text data) override;

private:
    StoreHelperGoogle() : ReceiptStore(Provider::Google, "purchase_google") {}

    void purchase() override;
};

class StoreHelperAmazon : public ReceiptStore {
public:
    static StoreHelperAmazon* getInstance();

    void purchaseComplete(Text result, Text data) override;

private:
    StoreHelperAmazon() : ReceiptStore(Provider::Amazon, "purchase_amazon") {}
};

/// The store of the edition without a server. Each product is sold once, and credited here.
class StoreHelperDanJi : public StoreHelper {
public:
    static StoreHelperDanJi* getInstance();

    void setProductInfo(Text country, Text prices) { quoted_.read(*this, country, prices); }
    float yuanPrice(ProductIndex index) const override;

    void beginPurchase(const PurchaseRequest& request) override;
    void purchaseComplete(Text result, Text data) override;

private:
    StoreHelperDanJi() : StoreHelper(Provider::DanJi, kByReceipt, "purchase_danji", "") {}

    void purchase() override;
    std::string boughtKey() const;

    QuotedPrices quoted_;
};

}  // namespace vh
