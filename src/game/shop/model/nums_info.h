#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/price.h"
#include "game/items/item_base.h"

namespace vh {

/// The settings of a quantity box, and its outcome: the box changes `count` and `confirmed` in the
/// record that it shares with its caller.
struct NumsInfo {
    NumsInfo();

    /// `count` x `perStep`, kept from overflowing into a price that anyone can afford.
    int32_t totalAt(int32_t perStep) const;
    int32_t goodsAmount() const { return totalAt(unitAmount); }
    /// Of the chosen quantity. A donation costs the goods themselves.
    Price totalPrice() const;
    int32_t totalContribution() const { return totalAt(contributionPrice); }

    // Sprite frames.
    std::string goodsFrame;
    std::string currencyFrame;

    /// The toast for passing `holdLimit`.
    std::string limitText;
    std::string goodsName;

    /// In steps of `unitAmount`.
    int32_t count = 0;
    int32_t usedCount = 0;
    /// The most for `usedCount` + `count`; 0 or less is no limit.
    int32_t holdLimit = 20;
    int32_t unitAmount = 1;
    int32_t maxCount = ItemBase::MAX_GEM_COUNT;

    // Of one step.
    int32_t coinPrice = 0;
    int32_t zeusPrice = 0;
    int32_t contributionPrice = 0;

    /// The player has agreed and can pay.
    bool confirmed = false;
    /// With it, the box opens at no more than the bag has room for.
    ItemPtr item;
    bool isBuying = true;
    bool isDonation = false;

    /// Shows `imageRecord` in place of `goodsFrame`.
    bool useImageRecord = false;
    const ImageData* imageRecord = nullptr;
};

using NumsInfoPtr = std::shared_ptr<NumsInfo>;

}  // namespace vh
