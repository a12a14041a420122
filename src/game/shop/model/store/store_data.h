#pragma once

#include <memory>
#include <string>

#include "game/shop/model/store/products.h"
#include "util/json_serializable.h"
#include "util/weak_ptr.h"

namespace vh {

class StoreHelper;

/// What the player has asked to buy.
struct PurchaseRequest {
    ProductIndex product = 0;
    /// 1 from a bundle sale, 2 from an added-value sale.
    int32_t promotion = 0;
    std::string giftPackId{};
    /// The chosen gem type of a gem pack.
    int32_t giftPackData = -1;
    int32_t playerId = -1;
};

/// One order. Its requests share it, so it outlives being replaced by the next purchase.
class StoreData : public PurchaseRequest, public JsonSerializable, public Trackable {
public:
    /// A stored order of one of the stores that keep theirs; null for any other.
    static std::shared_ptr<StoreData> createfromJson(const Json::Value& json);

    StoreData(StoreHelper& helper, const PurchaseRequest& request)
        : PurchaseRequest(request), helper_(helper) {}

    StoreHelper* getHelper() const { return &helper_; }

    Json::Value toJson() const override;
    void fromJson(const Json::Value& json) override;
    /// Adds the receipt, if there is one.
    void setReceipt(Json::Value& request) const;

    std::string orderId;
    /// The proof of payment, in the store's own form.
    Json::Value receipt;
    bool deliveredByMail = false;

    int unpaidAnswers = 0;
    /// Set once the server's verdict has been applied; answers that were still under way are void.
    bool settled = false;

private:
    StoreHelper& helper_;
};

using OrderPtr = std::shared_ptr<StoreData>;

}  // namespace vh
