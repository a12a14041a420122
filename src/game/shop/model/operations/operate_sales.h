#pragma once

#include <string>
#include <utility>
#include <vector>

#include "config/accum_item_data.h"
#include "game/shop/model/operations/operate_base.h"

// The operations that put something up for sale.

namespace vh {

/// Zeus packs that come with goods.
class OperateBundleSales : public OperateBase {
public:
    static constexpr OperateType kType = OperateType::BundleSales;
    static constexpr const char* kTitleKey = "bundle_sale_title";
    static constexpr const char* kDescriptionKey = "bundle_sale_descr";

    // Stand-ins for an item type among the rewards.
    static constexpr int kSilver = 977;
    static constexpr int kGems = 988;

    struct Bundle {
        std::string name;
        float price = 0;
        int32_t zeus = 0;
        /// Item type and count.
        std::vector<std::pair<int, int>> rewards;
    };

    std::vector<Bundle> bundles;

private:
    void readAttr(const Json::Value& attr) override;
};

/// Zeus packs that hold more than usual.
class OperateAddedValueSales : public OperateBase {
public:
    static constexpr OperateType kType = OperateType::AddedValueSales;
    static constexpr const char* kTitleKey = "added_value_title";
    static constexpr const char* kDescriptionKey = "added_value_descr";

    /// The product's name and its extra value.
    std::vector<std::pair<std::string, int32_t>> entries;

private:
    void readAttr(const Json::Value& attr) override;
};

class OperationPurchaBox : public OperateBase {
public:
    static constexpr OperateType kType = OperateType::PurchaseBox;

    struct Box {
        int32_t itemType = 0;
        int32_t price = 0;
        std::vector<AccumItemData> items;
    };

    /// The server knows a box by its index.
    std::vector<Box> boxes;

private:
    void readAttr(const Json::Value& attr) override;
};

/// While it runs, the daily gift packs are on offer.
class OperateDailyRes : public OperateBase {
public:
    static constexpr OperateType kType = OperateType::DailyRes;
};

}  // namespace vh
