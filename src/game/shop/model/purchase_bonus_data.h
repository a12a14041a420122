#pragma once

#include <cstdint>
#include <string>

namespace vh {

struct AccumItemData;
class ImageData;
class ItemBase;

/// One line of what an offer or a reward holds.
struct PurchaseBonusData {
    static PurchaseBonusData of(const AccumItemData& reward);
    static PurchaseBonusData of(const ItemBase& item);

    const ImageData* picture = nullptr;
    std::string text;
    int32_t count = 0;
};

}  // namespace vh
