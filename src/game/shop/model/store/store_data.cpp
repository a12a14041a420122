/*
 * Turns orders into JSON and back, so that receipts can wait in storage for a later login.
 * createfromJson picks the store from the entry and then lets fromJson fill in the fields that
 * toJson wrote.
 */
#include "game/shop/model/store/store_data.h"

#include "game/shop/model/store/provider_helper.h"

namespace vh {

OrderPtr StoreData::createfromJson(const Json::Value& json) {
    using enum StoreProvider;
    const auto provider = static_cast<StoreProvider>(JsonUtil::getInt(json, "provider", -1));
    if (provider != IOS && provider != Google && provider != Amazon) return nullptr;

    // The store is held by reference and cannot be set later, so it must be known before fromJson
    // runs, which does not read the provider itself.
    auto order =
        std::make_shared<StoreData>(*ProviderHelper::helperOf(provider), PurchaseRequest());
    order->fromJson(json);
    return order;
}

Json::Value StoreData::toJson() const {
    Json::Value json = JsonUtil::object({{"purchaseTypeID", product},
                                         {"player_id", playerId},
                                         {"promotion", promotion},
                                         {"giftpack_id", giftPackId},
                                         {"giftpack_data", giftPackData},
                                         {"client_order_id", orderId},
                                         {"provider", helper_.getProvider()}});
    setReceipt(json);
    return json;
}

// Counterpart of toJson: the keys must stay the same in both. The settled flag and the count of
// unpaid answers are not stored, so a restored order starts afresh.
void StoreData::fromJson(const Json::Value& json) {
    product = JsonUtil::getInt(json, "purchaseTypeID");
    playerId = JsonUtil::getInt(json, "player_id");
    promotion = JsonUtil::getInt(json, "promotion");
    giftPackId = JsonUtil::getString(json, "giftpack_id");
    giftPackData = JsonUtil::getInt(json, "giftpack_data");
    orderId = JsonUtil::getString(json, "client_order_id");
    receipt = JsonUtil::member(json, "receipt");
}

void StoreData::setReceipt(Json::Value& request) const {
    if (!receipt.isNull()) request["receipt"] = receipt;
}

}  // namespace vh
