#pragma once

#include "game/items/item_base.h"

namespace vh {

/// Fragments of one part of a legend suit. Its look id is suit x 100 + part.
class ItemLegendFragment : public ItemBase {
public:
    /// With a count of 0. Without the piece in the player's legend pack it has no icon and no
    /// texts.
    static std::shared_ptr<ItemLegendFragment> create(int suitId, int partId);

    /// The piece's icon under the fragment cover, or null.
    static const ImageData* getImageData(int suitId, int partId);

    void initTxtresource() override;

    int32_t suitId = 0;
    int32_t partId = 0;

private:
    void initIconImage(const ClassType* heroClass, bool large) override;
};

}  // namespace vh
