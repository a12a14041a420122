#pragma once

#include <array>

#include "game/shop/model/store/store_data.h"

namespace engine {
class Node;
}

namespace vh {

class Reply;
class ShopFront;

// Why a purchase has ended unpaid. A store may report other codes, which pass like a cancel.
inline constexpr int kPurchaseFailed = -1;
inline constexpr int kPurchaseCancelled = 0;

/// Where every purchase for real money starts, and where its outcome reaches the player. When the
/// success box has closed, it posts "purchase_success".
class StoreManager : public Trackable {
public:
    static constexpr const char* kAddedValueEvent = "AddedValueReflash";

    struct Rate {
        float dollars = 0;
        float zeus = 0;
    };

    static StoreManager* SharedManager();
    static float getIAPZeusBase(ProductIndex index);
    /// No product has one.
    static float getIAPZeusBonus(ProductIndex /*index*/) { return 0; }
    /// Null unless the shop is open in the camp.
    static ShopFront* getShopDialog();

    void freshPrice();
    /// The wait overlay covers `node`, or else the running scene.
    void purchaseByTypeID(ProductIndex index, int promotion = 0, engine::Node* node = nullptr,
                          const std::string& giftPackId = {}, int giftPackData = -1);

    // For the stores.
    /// What a purchase has brought is measured from here.
    void noteZeusHeld();
    void purchaseSuccess(const Reply& reply, const OrderPtr& order);
    void purchaseFailed(int code);

    std::array<Rate, product::kCount> _dollarToZeus;

private:
    StoreManager() { freshPrice(); }

    void showBuySuccessInIos(const OrderPtr& order, int zeusGained);
    void realConfirmBuyZeusCallback(const StoreData& order);

    int lastZeus_ = 0;
};

}  // namespace vh
