/*
 * Shows the buffs as a horizontal strip of cells, each a picture with a label below, that explain
 * themselves when tapped. A fresh list passes through `setData`, which either refills the present
 * cells or resizes the strip and sets a new count; `fillView` then reads `buffs_` by index.
 */
#include "game/hud/buff_list.h"

#include <algorithm>
#include "ui/widgets/my_label.h"

#include "assets/catalogue/catalogue.h"
#include "game/hud/pop_item.h"
#include "ui/widgets/image_number_pair.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kPictureHeight = 45;

}  // namespace

bool BuffItem::init() {
    setRootLayout("bufferItem");

    pair_ = ImageMyLabelPair::create(&image_camp_shield, "88", 18, ImageNumberPair::Side::Below);
    pair_->getNumber()->setMaxWidth(getWidth());
    place("bufferItem", pair_.get());

    setTargetSelector({this, &BuffItem::showPopDesc});
    getMyPopItemGroup()->addPopItem(this);
    return true;
}

void BuffItem::setData(const BuffData& buff) {
    buff_ = buff;
    pair_->setData(&buff.getImage(), buff.getLabel());
    pair_->setIconScaleByHeight(kPictureHeight);
}

void BuffItem::showPopDesc() {
    const std::string title = buff_.getTitle();
    if (!title.empty()) PopItemDesc::showDescPop(this, title, buff_.getDescription());
}

BuffList* BuffList::addTo(MyWidgetLayer& owner, std::string_view where) {
    Node* frame = owner.widget(where);
    auto* list = engine::create<BuffList>(Size(0, frame->getHeight()),
                                          GridOptions{.direction = ScrollDirection::Horizontal});

    list->fullWidth_ = frame->getWidth();
    list->attachTo(owner, frame);
    return list;
}

void BuffList::setData(std::vector<BuffData> buffs) {
    // Compared before `buffs_` is overwritten, and by type alone, so a change of time only
    // refreshes the cells.
    const bool sameKinds = std::ranges::equal(buffs, buffs_, {}, &BuffData::type, &BuffData::type);

    buffs_ = std::move(buffs);
    if (sameKinds) return refresh();

    const int count = static_cast<int>(buffs_.size());
    // With cells 60 wide and 300 of room, 3 buffs take 180 and 7 take 300, the rest being scrolled
    // to.
    setViewSize({std::min(count * getRowSize().width, fullWidth_), getViewSize().height});
    setCount(count);
}

void BuffList::fillView(Node& view, int index) {
    static_cast<BuffItem&>(view).setData(buffs_[index]);
}

}  // namespace vh
