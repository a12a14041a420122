#pragma once

#include "game/shop/model/store/store_helper.h"

// The stores of other editions that poll their orders, as the main store does. Most are started by
// their Java side, and only listen here.

namespace vh {

/// Stores that differ in nothing but their row of a table.
class RegionalStore : public StoreHelper {
public:
    struct Profile {
        Provider provider;
        const char* callbackKey;
        const char* logTag;
        /// With a name, the store has no dollar prices, and logs that under it.
        const char* yuanOnlyAs = nullptr;
        /// Null for the usual ids.
        std::string (*productId)(ProductIndex) = nullptr;
        bool hasOwnYuanPrices = true;
    };

    /// Null for a provider that is none of these.
    static RegionalStore* find(Provider provider);

    explicit RegionalStore(const Profile& profile);

    std::string productId(ProductIndex index) const override;
    float price(ProductIndex index) const override;
    float yuanPrice(ProductIndex index) const override;

private:
    Profile profile_;
};

class StoreHelperKakao : public RegionalStore {
public:
    static StoreHelperKakao* getInstance();

private:
    using RegionalStore::RegionalStore;
    void purchase() override;
};

/// Its Java side may stay silent, so the server is asked whether the payment has come.
class StoreHelperYiJie : public RegionalStore {
public:
    static StoreHelperYiJie* getInstance();

private:
    using RegionalStore::RegionalStore;
    void purchase() override;

    void askLater();
    void c2s_confirm();
    void s2c_confirm(const Reply& reply);
};

}  // namespace vh
