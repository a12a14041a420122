/*
 * Builds the item for fragments of one legend part, borrowing icon and name from the piece that
 * ItemHost finds in the legend pack. create() fills in the ids before initIconAndTexts, because
 * both overrides below look the piece up by them.
 */
#include "game/items/kinds/item_legend_fragment.h"

#include "assets/records/image_data.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/item_host.h"
#include "game/items/item_icons.h"
#include "util/hstring.h"

namespace vh {

std::shared_ptr<ItemLegendFragment> ItemLegendFragment::create(int suitId, int partId) {
    auto fragment = std::make_shared<ItemLegendFragment>();
    fragment->typeId = item_id::kLegendFragment;
    fragment->suitId = suitId;
    fragment->partId = partId;
    // Suit 3, part 2 gives 302, which ItemBase::getImageData splits again, so part ids have to
    // stay below 100. The 64-bit product cannot overflow an int on the way.
    fragment->lookId = static_cast<int32_t>(int64_t{suitId} * 100 + partId);
    fragment->count = 0;
    fragment->maxCount = MAX_GEM_COUNT;
    fragment->initIconAndTexts();
    return fragment;
}

const ImageData* ItemLegendFragment::getImageData(int suitId, int partId) {
    const auto piece = ItemHost::current().getLengendItem(suitId, partId);
    return piece && piece->iconImage ? ItemIcons::fragment(piece->iconImage->name) : nullptr;
}

void ItemLegendFragment::initIconImage(const ClassType*, bool) {
    iconImage = getImageData(suitId, partId);
}

void ItemLegendFragment::initTxtresource() {
    const ItemHost& host = ItemHost::current();
    const auto piece = host.getLengendItem(suitId, partId);
    if (!piece) return;

    name = HString::format(numberedText("%d_name", typeId), piece->name);
    // The fragment count is read once, so the text does not follow later changes until it is
    // rebuilt.
    desc = HString::format(numberedText("%d_dis", typeId), piece->name,
                           host.getLengendItemFragment(suitId, partId), piece->getFragment());
}

}  // namespace vh
