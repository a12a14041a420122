/*
 * Declares a single shared store that replaces the base's ids and most of its prices, keeps its
 * yuan prices, and takes over just the step that starts the payment.
 */
#pragma once

#include "game/shop/model/store/store_helper.h"

namespace vh {

/// The publisher's store, to which every purchase goes.
class StoreHelperBrisven : public StoreHelper {
public:
    static StoreHelperBrisven* getInstance();

    std::string productId(ProductIndex index) const override;
    float price(ProductIndex index) const override;
    float dorvaPrice(ProductIndex index) const override;
    float xinjiapoPrice(ProductIndex index) const override;
    int taiwanPrice(ProductIndex index) const override;

private:
    StoreHelperBrisven();

    void purchase() override;
};

}  // namespace vh
