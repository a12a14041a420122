#pragma once

#include "game/shop/model/store/store_helper.h"

namespace vh {

/// Chooses the store that takes a payment.
class ProviderHelper {
public:
    static ProviderHelper* getInstance();
    static StoreHelper* getMainStoreHelper();
    /// Null for a number without a store.
    static StoreHelper* helperOf(StoreProvider provider);

    /// Before the login, so that the store's messages find a listener.
    void init();
    void beginPurchase(const PurchaseRequest& request);
    /// Starts the last request in that store.
    void callProvider(StoreProvider provider);

private:
    /// This edition has one store, so the server is not asked. The offline battle has no server
    /// to order from, and pays in the store that needs none.
    void c2s_GetProvider();

    PurchaseRequest request_;
};

}  // namespace vh
