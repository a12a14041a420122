/*
 * Hands a payment to the store that will take it. `beginPurchase` keeps the request,
 * `c2s_GetProvider` picks a store number by the player's standalone flag, and `callProvider` looks
 * the store up and passes it the kept request. The stores are single objects, and `init` creates
 * the main one ahead of any payment.
 */
#include "game/shop/model/store/provider_helper.h"

#include "game/player/model/data_manager.h"

#include "game/shop/model/store/receipt_stores.h"
#include "game/shop/model/store/regional_stores.h"
#include "game/shop/model/store/store_helper_brisven.h"
#include "game/shop/model/store/store_manager.h"

namespace vh {

ProviderHelper* ProviderHelper::getInstance() {
    static ProviderHelper helper;
    return &helper;
}

StoreHelper* ProviderHelper::getMainStoreHelper() {
    return StoreHelperBrisven::getInstance();
}

StoreHelper* ProviderHelper::helperOf(StoreProvider provider) {
    using enum StoreProvider;
    switch (provider) {
        case IOS: return StoreHelperIOS::getInstance();
        case Google:
        // That edition is paid through Google, whatever its own store says.
        case Kakao: return StoreHelperGoogle::getInstance();
        case Amazon: return StoreHelperAmazon::getInstance();
        case YiJie: return StoreHelperYiJie::getInstance();
        case DanJi: return StoreHelperDanJi::getInstance();
        case Brisven:
        case BrisvenSecond: return StoreHelperBrisven::getInstance();
        // PP, Migu, Ali, WPay, Mumayi, ASDK and Vivo are found in the regional table; a number
        // missing there gives null.
        default: return RegionalStore::find(provider);
    }
}

void ProviderHelper::init() {
    getMainStoreHelper();
    StoreManager::SharedManager();
}

void ProviderHelper::beginPurchase(const PurchaseRequest& request) {
    request_ = request;
    c2s_GetProvider();
}

void ProviderHelper::c2s_GetProvider() {
    callProvider(player().standaloneMode ? StoreProvider::DanJi : StoreProvider::Brisven);
}

void ProviderHelper::callProvider(StoreProvider provider) {
    // For a number without a store nothing starts, and the request stays in `request_`.
    if (StoreHelper* store = helperOf(provider)) store->beginPurchase(request_);
}

}  // namespace vh
