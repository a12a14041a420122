/*
 * Reads the operations that sell something: bundles, packs with extra value and boxes. Bundles and
 * packs are keyed by member name in "attr", while boxes come from an array.
 */
#include "game/shop/model/operations/operate_sales.h"

#include "game/shop/model/reward_list.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {

void OperateBundleSales::readAttr(const Json::Value& attr) {
    for (const std::string& name : JsonUtil::memberNames(attr)) {
        const Json::Value& contents = attr[name];
        // The member name is also the price: "4.99" is kept as text and read as 4.99.
        Bundle bundle{name, HString(name).to<float>(), JsonUtil::getInt(contents, "zeus"), {}};

        if (const int silver = JsonUtil::getInt(contents, "silver"); silver > 0) {
            bundle.rewards.emplace_back(kSilver, silver);
        }
        if (const int gems = JsonUtil::asInt(JsonUtil::at(contents, "gem", "num")); gems > 0) {
            bundle.rewards.emplace_back(kGems, gems);
        }

        const Json::Value& items = JsonUtil::member(contents, "item");
        for (const std::string& type : JsonUtil::memberNames(items)) {
            bundle.rewards.emplace_back(HString(type).to<int>(), JsonUtil::getInt(items, type));
        }
        bundles.push_back(std::move(bundle));
    }
}

void OperateAddedValueSales::readAttr(const Json::Value& attr) {
    for (const std::string& name : JsonUtil::memberNames(attr)) {
        entries.emplace_back(name, JsonUtil::getInt(attr[name], "ex"));
    }
}

// Every element is kept, in the file's order; skipping one would shift the index of those after
// it.
void OperationPurchaBox::readAttr(const Json::Value& attr) {
    for (const Json::Value& box : JsonUtil::elements(attr, "box")) {
        boxes.push_back({JsonUtil::getInt(box, "item_type"), JsonUtil::getInt(box, "price"),
                         readRewardList(JsonUtil::member(box, "items"))});
    }
}

}  // namespace vh
