/*
 * Shows what came out of the blacksmith's work: a finished or previewed piece, the parts left by
 * taking out a gem, or recycled materials. The first two boxes read the piece's state and reserve
 * to decide whether piece, gem or both are shown. To draw a piece with a gem other than its own,
 * they change its gem field for a moment through a scoped helper that puts it back. The cells are
 * named for the glow that plays once the box has opened.
 */
#include "game/heroes/blacksmith/complete_boxes.h"

#include "assets/strings/localized_string.h"
#include "engine/widgets/menu_item.h"
#include "game/heroes/blacksmith/gem_operation_helper.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/equipment/item_unit_attach.h"
#include "game/items/kinds/counted_items.h"
#include "game/items/kinds/item_gem.h"
#include "ui/lists/scroll_label.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;
using EquipState = ItemEquip::EQUIP_STATE;
using Reserve = ItemEquip::Reserve;

namespace {

std::string titleOr(const std::string& title) {
    return title.empty() ? tr("identify_complete") : title;
}

ItemEquip* asEquip(const ItemPtr& item) {
    return dynamic_cast<ItemEquip*>(item.get());
}

/// Lends a piece another gem, and gives it its own back when it goes, with what its own adds.
class LentGem {
public:
    // A null piece makes the whole object do nothing, so callers can declare it unconditionally
    // and choose by the argument.
    LentGem(ItemEquip* equip, int gem) : equip_(equip), own_(equip ? equip->gem : 0) {
        if (equip_) equip_->gem = gem;
    }
    ~LentGem() {
        if (!equip_) return;
        // The gem goes back before the refresh, so that the properties are worked out from the
        // piece's own gem and not from the lent one.
        equip_->gem = own_;
        equip_->refreshGemProperties();
    }
    LentGem(const LentGem&) = delete;
    LentGem& operator=(const LentGem&) = delete;

private:
    ItemEquip* equip_;
    int own_;
};

}  // namespace

// CompleteIdentifyMessageBox

CompleteIdentifyMessageBox* CompleteIdentifyMessageBox::showConfirm(BoxCallback callback,
                                                                    ItemPtr item,
                                                                    const std::string& title) {
    return open<CompleteIdentifyMessageBox>(std::move(callback), std::move(item), title);
}

bool CompleteIdentifyMessageBox::init(BoxCallback callback, ItemPtr item,
                                      const std::string& title) {
    if (!initBox(titleOr(title), std::move(callback))) return false;
    s_instance = this;
    item_ = std::move(item);
    shown_ = item_;
    presentResult();
    updateItemInfo();
    return true;
}

// The chosen item counts only if it is a gem. When the player chose a piece for a gem, the gem is
// the one that the helper already holds; with neither, the result is 0.
int CompleteIdentifyMessageBox::previewGem() const {
    const GemOperationHelper& gems = *GemOperationHelper::getInstance();
    if (const ItemPtr& chosen = gems.getChosenItem(); chosen && chosen->isGem()) {
        return chosen->typeId;
    }
    return gems.getGem() ? gems.getGem()->typeId : 0;
}

void CompleteIdentifyMessageBox::updateItemInfo() {
    ItemEquip* equip = asEquip(item_);
    const bool gemRemoved = equip && equip->state == EquipState::DismantleDone;
    // The piece was given up and its gem kept, so the gem is rebuilt from the type still stored in
    // the piece. Clearing equip sends the steps below down the path for a plain item.
    if (gemRemoved && equip->reserve == Reserve::Gem) {
        shown_ = ItemGem::createItemGemByTypeID(equip->gem);
        equip = nullptr;
    }

    // A piece in the chooser's preview shows the gem that it is about to receive.
    const bool preview = equip && equip->state == EquipState::DecorateDone;
    // Lives until the method returns, so both the attribute text and the cell are made while the
    // preview gem is in place. Outside the preview it lends nothing.
    const LentGem lent(preview ? equip : nullptr, preview ? previewGem() : 0);

    std::string details;
    if (equip) {
        // The refresh has to follow the loan, or the text would list what the piece's own gem
        // adds.
        equip->refreshGemProperties();
        equip->mergeUnidentifiedAttr();
        details = equip->getPropertiesStr("\n");
        // For a troop attachment the gem's description replaces the attributes, and is empty when
        // no gem can be made from the type.
        if (dynamic_cast<const ItemUnitAttach*>(equip)) {
            const auto gem = ItemGem::createItemGemByTypeID(equip->gem);
            details = gem ? gem->desc : "";
        }
    } else if (shown_) {
        details = shown_->desc;
    }

    UnidentifyedItem* cell = addCell("Icon", shown_, true);
    // The gem is out, though the piece's field may still hold its type, so the cell is told to
    // show none.
    if (gemRemoved) cell->setGemType(0);
    celebrate(cell);

    // Without an item the cell is still added and named for the glow, but there is no name, level
    // or description to write.
    if (!shown_) return;
    addName("text", *shown_, 24);
    // A piece has a level of its own; for another item it is the last two digits of the type, so
    // 1205 gives 5.
    const int level = equip ? equip->level : shown_->typeId % 100;
    addLabel("text1", HString::format(tr("level_num"), level), 20)->setColor(ccClorWhiteGray);

    ScrollLabel* text = ScrollLabel::create(widget("text2")->getContentSize(),
                                            ScrollDirection::Vertical, 20, TextAlignment::Center);
    text->setString(details);
    place("text2", text);
}

// DismantleCompleteMessageBox

DismantleCompleteMessageBox* DismantleCompleteMessageBox::showConfirm(
    BoxCallback callback, std::shared_ptr<ItemEquip> equip, const std::string& title) {
    return open<DismantleCompleteMessageBox>(std::move(callback), std::move(equip), title);
}

bool DismantleCompleteMessageBox::init(BoxCallback callback, std::shared_ptr<ItemEquip> equip,
                                       const std::string& title) {
    if (!initBox(titleOr(title), std::move(callback)) || !equip) return false;
    presentResult();

    const bool removed = equip->state == EquipState::DismantleDone;
    // The gem is made before the piece is stripped below, since its type is read from the same
    // field.
    gem_ = ItemGem::createItemGemByTypeID(equip->gem);
    if (removed && equip->reserve == Reserve::Gem) {
        showPiece("Icon", "text", gem_);
    } else {
        equip->refreshGemProperties();
        // After a removal the piece is drawn while its gem is 0, so its cell looks bare; the field
        // is restored at the end of this block.
        const LentGem bare(removed ? equip.get() : nullptr, 0);
        showPiece("Icon", "text", equip);
    }

    const bool both = equip->reserve == Reserve::Both && gem_;
    if (both) {
        showPiece("Icon2", "text2", gem_);
    } else {
        widget("Icon2")->setVisible(false);
        widget("text2")->setVisible(false);
        for (std::string_view name : {"Icon", "text"}) {
            // With a single result the second place is hidden and the first is centred: a widget
            // 100 wide in a root 600 wide goes to x = 250.
            widget(name)->setPositionX(getRootWidget()->getWidth() / 2 -
                                       widget(name)->getWidth() / 2);
        }
    }
    return true;
}

void DismantleCompleteMessageBox::showPiece(std::string_view cell, std::string_view name,
                                            const ItemPtr& item) {
    if (!item) return;
    UnidentifyedItem* shown = addCell(cell, item, true);
    // The item has to be a gem or a piece, as the cast gives null for anything else. A gem's own
    // cell is given no gem mark.
    shown->setGemType(item->isGem() ? 0 : asEquip(item)->gem);
    celebrate(shown);
    addName(name, *item, 24);
}

// RecycleCompleteMessageBox

RecycleCompleteMessageBox* RecycleCompleteMessageBox::showConfirm(BoxCallback callback, int normal,
                                                                  int core, bool showCore) {
    return open<RecycleCompleteMessageBox>(std::move(callback), normal, core, showCore);
}

bool RecycleCompleteMessageBox::init(BoxCallback callback, int normal, int core, bool showCore) {
    if (!initBox(tr("identify_complete"), std::move(callback))) return false;
    // The OK button is kept here and the close button hidden. As taps outside are off too, OK is
    // the button left to answer with.
    presentResult(true);
    getCloseBtn()->setVisible(false);

    normal_ = ItemMaterialNormal::create();
    core_ = ItemMaterialCore::create();
    // The core material needs both the caller's wish and a count of at least one. The normal
    // material is shown even when its count is 0.
    const bool withCore = showCore && core >= 1;

    Node* holder = widget("Icon");
    // Two materials stand three quarters of the holder's width to either side: at a width of 80
    // they are moved by -60 and 60. Alone, the normal one stays in the middle.
    const float side = holder->getWidth() * 0.75f;
    for (auto [item, count, dx] :
         {std::tuple{normal_, normal, withCore ? -side : 0.0f}, std::tuple{core_, core, side}}) {
        if (item == core_ && !withCore) continue;

        UnidentifyedItem* cell = addCell("Icon", item);
        UIHelper::moveNode(cell, {dx, 0});
        celebrate(cell);
        MyNumber* number = addNumber("Icon", std::to_string(count), 24);
        // The count sits 16 below the holder's lower edge: with a height of 80 it is moved down by
        // 56 from the centre.
        UIHelper::moveNode(number, {dx, -holder->getHeight() / 2 - 16});
        number->setZOrder(20);
    }
    addText("text", tr("recycle_complete_text"), 24)->setColor(ccClorWhiteGray);
    return true;
}

}  // namespace vh
