/*
 * Shows what a mine or a robbed pet has yielded. The box unpacks an ItemTreasure: its contents
 * become a centred row of pictures with counts, and its subContents go to a strip that scrolls
 * sideways. The strip asks for more cells than it has items when the list is short, and fills the
 * surplus with null. With any other item, init ends early and adds no labels, OK button or strip.
 */
#include "game/camp/mine/pet_treasure_message_box.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/sprite.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/heroes/model/pets/player_pet.h"
#include "game/items/item_ids.h"
#include "game/items/kinds/item_treasure.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_button.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kTitleSize = 40;
constexpr float kTextSize = 20;
constexpr float kProductFontSize = 24;
constexpr int kProductIconHeight = 60;
constexpr float kProductGap = 20;

/// Coins and zeus have large pictures of their own.
Sprite* productPicture(const ItemBase& item) {
    if (item.typeId == item_id::kCoin)
        return ResourceDataHelper::createSpirte(image_ui_item_coin_big);
    if (item.typeId == item_id::kZeus)
        return ResourceDataHelper::createSpirte(image_ui_item_zeus_big);
    // Everything else takes its usual item picture, which may be null; showMainProducts checks for
    // that.
    return PlayerPet::getSpriteByItemBase(&item);
}

}  // namespace

// MineRewardList

MineRewardList* MineRewardList::addTo(MyWidgetLayer& owner, std::string_view where) {
    Node* frame = owner.widget(where);
    // The strip takes the size of its frame, so the layout document decides how much of the row is
    // seen at once.
    auto* list = engine::create<MineRewardList>(
        frame->getContentSize(), GridOptions{.direction = ScrollDirection::Horizontal});
    list->attachTo(owner, frame);
    return list;
}

void MineRewardList::setData(ItemList items) {
    // Stored before the count is set, so that cells filled from then on read the new list.
    items_ = std::move(items);
    // Two items still give five cells, while seven items give seven.
    setCount(std::max(static_cast<int>(items_.size()), kLeastCells));
}

Node* MineRewardList::makeView() {
    return UnidentifyedItem::create();
}

void MineRewardList::fillView(Node& view, int index) {
    // The cell count can exceed the list, so the index has to be checked: with two items, cells 2
    // to 4 get null.
    static_cast<UnidentifyedItem&>(view).setData(index < std::ssize(items_) ? items_[index]
                                                                            : nullptr);
}

// PetTreasureMessageBox

PetTreasureMessageBox* PetTreasureMessageBox::showConfirm(const std::string& title,
                                                          const std::string& text,
                                                          std::shared_ptr<ItemBase> item,
                                                          bool showOk, BoxCallback callback) {
    return open<PetTreasureMessageBox>(title, text, std::move(item), showOk, std::move(callback));
}

bool PetTreasureMessageBox::init(const std::string& title, const std::string& text,
                                 std::shared_ptr<ItemBase> item, bool showOk,
                                 BoxCallback callback) {
    // The base gets an empty text, because the text goes into a label of this box's own further
    // down.
    if (!MessageBoxBase::init(tr("network_title"), "", std::move(callback))) return false;

    // Set before the early return, so a plain box can be found through it too. The pointer is weak
    // and does not keep a closed box alive.
    s_instance = this;
    item_ = std::move(item);
    // A raw pointer into item_, which keeps the treasure alive while it is read. A null item makes
    // the cast null as well and takes the plain way out.
    const auto* treasure = dynamic_cast<const ItemTreasure*>(item_.get());
    if (!treasure) return true;

    // The button is made in either case; without showOk it is only hidden.
    addOkButton()->setVisible(showOk);
    addLabel("titile", title, kTitleSize);
    addLabel("mainReward", tr("main_produce"), kTextSize);
    addLabel("subReward", tr("sub_produce"), kTextSize);
    addText("ps", text, kTextSize);
    UIHelper::setUIBoardDown(widget("bottom"));

    showMainProducts(treasure->contents);
    rewards_ = MineRewardList::addTo(*this, "content");
    // The list is passed by value, so the strip holds its own copy and the treasure keeps its
    // list.
    rewards_->setData(treasure->subContents);
    addInput(rewards_);
    centerOnScreen();
    return true;
}

void PetTreasureMessageBox::showMainProducts(const ItemList& products) {
    std::vector<Node*> pairs;
    for (const ItemPtr& product : products) {
        Sprite* picture = productPicture(*product);
        // A product without a picture is left out altogether, its count included.
        if (!picture) continue;

        auto* pair = ImageNumberPair::create(picture, std::to_string(product->count),
                                             kProductFontSize, ImageNumberPair::Side::Right);
        pair->setIconScaleByHeight(kProductIconHeight);
        widget("rewards")->addChild(pair);
        pairs.push_back(pair);
    }
    // Placed in one go after the loop, since a centred row cannot be laid out until all its pairs
    // are known.
    UIHelper::setNodesPositionAlign(widget("rewards"), pairs, false, UIHelper::Align::Center,
                                    kProductGap);
}

}  // namespace vh
