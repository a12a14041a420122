/*
 * Shows the pieces the hero wears and carries out putting on, taking off and exchanging rings,
 * whether by drag or by button. The view builds one cell for each slot, remembers which one a
 * touch began on and hands it the later moves and the release. A cell drags a copy of itself that
 * hangs on the dialog under kDragTag, and the presence of that copy is what tells a drag from a
 * tap. Putting on and taking off go through the dialog's postQuest first, and the cells change
 * only when it returns true.
 */
#include "game/heroes/equipment/hero_put_on_view.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "engine/actions/actions.h"
#include "engine/input/touch.h"
#include "engine/sprites/sprite.h"
#include "game/heroes/backpack/base_group_grid.h"
#include "game/heroes/equipment/hero_equip_dialog.h"
#include "game/heroes/equipment/hero_equip_group_grid.h"
#include "game/heroes/stats/hero_info_panel.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "ui/notices/toast.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kSlotScale = 0.9f;
constexpr float kBacklightPulse = 1.02f;
/// From the art's gem corner at the top right to the top left, across the cell's middle.
constexpr float kGemToTopLeft = 68;
constexpr int kWeaponType = 101;
constexpr int kRingType = 106;

// The layout widget that holds a place, and the picture of the empty place for each kind of hero.
// A row's index in kSlots is its slot number, so the rows must keep the order of the equipment
// pack.
struct SlotLook {
    const char* widget;
    const ImageData* usual;
    const ImageData* elf;
    const ImageData* orc;
};

// The legs and the feet of the elf and the orc have pictures of their own.
const SlotLook kSlots[EquipPackData::kSlotCount] = {
    {"weapon", &image_et_weapon, &image_et_weapon, &image_et_weapon},
    {"helmet", &image_et_helmet, &image_et_helmet, &image_et_helmet},
    {"cloth", &image_et_cloth, &image_et_cloth, &image_et_cloth},
    {"pants", &image_et_shoe, &image_elf_pants, &image_orc_pants},
    {"shoe", &image_et_pants, &image_elf_shoe, &image_orc_shoe},
    {"decorate_left", &image_et_decorate, &image_et_decorate, &image_et_decorate},
    {"decorate_right", &image_et_decorate, &image_et_decorate, &image_et_decorate},
};

EquipPackData& worn() {
    return *player().getEquippackData();
}

bool isLegend(const ItemPtr& item) {
    const auto* piece = dynamic_cast<const ItemEquip*>(item.get());
    return piece && piece->isLengend();
}

// A legendary piece needs no room in the backpack; another piece needs room for one of its type.
bool roomInBagFor(const ItemPtr& item) {
    return isLegend(item) || player().getBackpackData()->canPlaceItemByType(item->typeId, 1);
}

/// A worn piece shows unless it is still unidentified.
ItemPtr shownAt(int slot) {
    const EquipPackData::EquipPtr piece = worn().getEquip(slot);
    return piece && piece->state != ItemEquip::EQUIP_STATE::Unidentified ? piece : nullptr;
}

const ImageData* emptyImageFor(int slot) {
    const ClassType* hero = player().getHeroType();
    const SlotLook& look = kSlots[slot];
    if (hero == ClassType::hero_elf_none) return look.elf;
    if (hero == ClassType::hero_orc_none) return look.orc;
    return look.usual;
}

// A missing or hidden area catches no drop.
bool inside(Node* area, Vec2 point) {
    return area && area->isVisible() && UIHelper::hitTest(point, area);
}

}  // namespace

// A worn place

bool HeroPutOnItem::init(HeroEquipDialog* dialog) {
    if (!BaseItemGrid::init()) return false;
    dialog_ = dialog;
    // The upgrade mark takes the top right corner, where the art puts a gem; a worn place shows
    // no new mark, so the gem goes to the top left.
    setGemShift({-kGemToTopLeft, 0});

    backlight_ = ResourceDataHelper::createSpirte(image_ui_button__backlight);
    backlight_->setVisible(false);
    // The order of -1 puts the light behind the cell's own content.
    UIHelper::addNodeToCenter(this, backlight_, -1);
    return true;
}

void HeroPutOnItem::setBackgroundImage(const ImageData* image) {
    // The old picture goes first, or a second call would leave two on top of each other. A null
    // image leaves the place without one.
    if (emptyPicture_) emptyPicture_->removeFromParent();
    emptyPicture_ = image ? ResourceDataHelper::createSpirte(*image) : nullptr;
    if (!emptyPicture_) return;
    place("backpackicon", emptyPicture_.get());
    emptyPicture_->setVisible(getIsEmpty());
}

void HeroPutOnItem::setSlot(int type, int slot) {
    type_ = type;
    slot_ = slot;
}

void HeroPutOnItem::setData(ItemPtr item) {
    BaseItemGrid::setData(std::move(item));
    if (getData()) showUpgradeMark();
}

void HeroPutOnItem::setNoEmptyState() {
    BaseItemGrid::setNoEmptyState();
    if (emptyPicture_) emptyPicture_->setVisible(false);
    showUpgradeMark();
}

// The mark needs the notice switched on, a piece of equipment in the place and a player who can
// upgrade it. An empty place is covered as well, since casting null gives null.
void HeroPutOnItem::showUpgradeMark() {
    const auto* piece = dynamic_cast<const ItemEquip*>(getData().get());
    showNotify(upgradeNotice_ && piece && player().canUpgradeEquip(piece));
}

void HeroPutOnItem::setEmptyState() {
    BaseItemGrid::setEmptyState();
    if (emptyPicture_) emptyPicture_->setVisible(true);
}

void HeroPutOnItem::turnOnLightForSwap() {
    // The grid asks for the light on every move of a drag. Without this test each move would start
    // one more endless pulse on the same sprite.
    if (lit_) return;
    lit_ = true;
    backlight_->setVisible(true);
    backlight_->runAction(
        repeatForever(sequence(scaleTo(0.3f, kBacklightPulse), scaleTo(0.3f, 1.0f))));
}

void HeroPutOnItem::turnOffLightForSwap() {
    if (!lit_) return;
    lit_ = false;
    backlight_->stopAllActions();
    // The pulse may be stopped anywhere between 1 and 1.02, so the scale is set back for the next
    // time.
    backlight_->setScale(1);
    backlight_->setVisible(false);
}

void HeroPutOnItem::removeDragCopy() {
    if (HeroEquipDialog* dialog = dialog_.get()) {
        if (Node* copy = dialog->getChildByTag(BaseGroupGrid::kDragTag)) copy->removeFromParent();
    }
}

bool HeroPutOnItem::touchBegan(const Touch& touch) {
    // An empty place refuses the touch, so the view goes on to ask the next one.
    if (!getData() || getIsEmpty() || !UIHelper::hitTest(touch.getLocation(), this)) return false;

    touched_ = true;
    setIdelState();
    setFocusState();
    return true;
}

void HeroPutOnItem::touchMoved(const Touch& touch) {
    HeroEquipDialog* dialog = dialog_.get();
    if (!touched_ || !dialog || !getData()) return;

    // The first move makes the copy; later moves find it by its tag and shift it.
    auto* copy = dynamic_cast<HeroPutOnItem*>(dialog->getChildByTag(BaseGroupGrid::kDragTag));
    if (!copy) {
        copy = HeroPutOnItem::create(dialog);
        copy->setSlot(type_, slot_);
        copy->setData(getData());
        copy->setScale(getScale());
        dialog->addChild(copy, BaseGroupGrid::kDragTag, BaseGroupGrid::kDragTag);
    }
    if (touch.getDelta().x != 0) setEmptyState();

    // Centred under the finger, wherever the dialog lies on a wide screen.
    const Size size = copy->getContentSize() * copy->getScale();
    // The position is the finger's less half the scaled size. With the finger at (300, 200) and a
    // copy of 90 by 90 that gives (255, 155).
    copy->setPosition(dialog->convertToNodeSpace(touch.getLocation()) -
                      Vec2(size.width * 0.5f, size.height * 0.5f));
}

void HeroPutOnItem::touchEnded(const Touch& touch) {
    HeroEquipDialog* dialog = dialog_.get();
    if (!dialog) return;

    const Vec2 point = touch.getLocation();
    // Read before anything below can remove the copy. A touch that never moved has none, skips the
    // three drops and ends as a plain selection.
    const bool dragged = dialog->getChildByTag(BaseGroupGrid::kDragTag) != nullptr;
    const bool ring = getData() && getData()->typeId == kRingType;
    bool done = false;
    if (dragged && inside(dialog->getGridArea(), point)) {
        if (!dialog->isMigration() && getData() && roomInBagFor(getData())) {
            putOffEquip();
            // Set even if the request was refused, because putOffEquip then shows the piece again
            // by itself.
            done = true;
        } else if (!dialog->isMigration()) {
            // The piece stays on: `done` is still false, so the icon is brought back below.
            Toast::showWarning(tr("package_full_cant_putoff_equip"));
        }
    } else if (dragged && ring && slot_ == EquipPackData::kFirstRingSlot &&
               inside(dialog->getPutonRegionRight(), point)) {
        swapDecorate();
        done = true;
    } else if (dragged && ring && slot_ == EquipPackData::kSecondRingSlot &&
               inside(dialog->getPutonRegionLeft(), point)) {
        swapDecorate();
        done = true;
    }
    // Moving may have emptied the place's look while its data stayed, so a drop that did nothing
    // shows the piece again.
    if (!done && getData()) setNoEmptyState();

    dialog->getPutOnView()->setActiveUI(this);
    removeDragCopy();
    touched_ = false;
}

void HeroPutOnItem::putOffEquip() {
    HeroEquipDialog* dialog = dialog_.get();
    // This reference keeps the piece at hand for the request, whatever happens to the cell's own
    // data.
    const ItemPtr piece = getData();
    if (!dialog || !piece) return;

    const bool legend = isLegend(piece);
    const auto legendItem = std::dynamic_pointer_cast<ItemLengendEquip>(piece);
    removeDragCopy();
    // A refused change leaves the piece worn, and its place as it was.
    if (!dialog->postQuest(slot_, -1, HeroEquipDialog::Wearing::TakeOff, legend, legendItem)) {
        setNoEmptyState();
        return;
    }
    dialog->reflashGridByEquipType(type_);
    setData(nullptr);
    setEmptyState();
}

void HeroPutOnItem::swapDecorate() {
    HeroEquipDialog* dialog = dialog_.get();
    if (!dialog) return;

    // This asks the dialog for the exchange. The cells themselves trade pieces in
    // HeroPutOnView::swapDecorate.
    dialog->swapDecorate();
    dialog->reflashGridByEquipType(type_);
    removeDragCopy();
}

// The view

HeroPutOnView::HeroPutOnView(HeroEquipDialog& dialog, bool upgradeNotice)
    : dialog_(dialog), upgradeNotice_(upgradeNotice) {
    for (int slot = 0; slot < EquipPackData::kSlotCount; ++slot) {
        HeroPutOnItem* cell = HeroPutOnItem::create(&dialog);
        cell->setUpgradeNotice(upgradeNotice);
        cell->setBackgroundImage(emptyImageFor(slot));
        cell->setEmptyState();
        // Types count up from the weapon: slot 0 is 101, slot 1 is 102, and slot 5 is 106, the
        // ring. The second ring slot would break the row and is given 106 by hand, so both ring
        // places share one type.
        cell->setSlot(slot == EquipPackData::kSecondRingSlot ? kRingType : kWeaponType + slot,
                      slot);
        cell->setScale(kSlotScale);
        UIHelper::addNodeAt(dialog.widget(kSlots[slot].widget), cell, Anchor::kCenter);
        slots_.push_back(cell);
    }
    refresh();
}

void HeroPutOnView::refresh() {
    // Every place is emptied first, so a piece no longer worn leaves nothing behind.
    for (HeroPutOnItem* cell : getBaseItemGrids()) {
        cell->setData(nullptr);
        cell->setEmptyState();
    }
    for (HeroPutOnItem* cell : getBaseItemGrids()) {
        if (const ItemPtr piece = shownAt(cell->getSlot())) {
            cell->setData(piece);
            cell->setNoEmptyState();
            // The last filled slot ends up active. It is neither focused nor reported to the
            // dialog, unlike a choice made through setActiveUI.
            active_ = cell;
        }
    }
}

std::vector<HeroPutOnItem*> HeroPutOnView::getBaseItemGrids() const {
    std::vector<HeroPutOnItem*> cells;
    cells.reserve(slots_.size());
    for (const RefPtr<HeroPutOnItem>& cell : slots_) cells.push_back(cell);
    return cells;
}

// For rings this finds the left place, as the cells are in slot order; callers that can be given a
// ring choose the hand themselves.
HeroPutOnItem* HeroPutOnView::slotOfType(int type) const {
    for (HeroPutOnItem* cell : getBaseItemGrids()) {
        if (cell->getEquipType() == type) return cell;
    }
    return nullptr;
}

void HeroPutOnView::setActiveUI(BaseItemGrid* cell) {
    if (BaseItemGrid* previous = active_.get(); previous && previous != cell) {
        previous->setIdelState();
    }
    active_ = cell;
    if (cell) {
        cell->setIdelState();
        cell->setFocusState();
    }
    dialog_.setPutMode(HeroEquipDialog::PutMode::TakeOff);
    dialog_.setActiveItem(cell);
    // A worn piece has nothing to be compared with, so the grid's preview is given null.
    if (HeroEquipGroupGrid* grid = dialog_.getGroupGrids()) grid->showEquipPreView(nullptr);
}

bool HeroPutOnView::swapTwoItem(BaseItemGrid* gridCell, HeroPutOnItem* slotCell) {
    const auto piece =
        std::dynamic_pointer_cast<ItemEquip>(gridCell ? gridCell->getData() : nullptr);
    // Also ends a put-on whose piece has a type that no place takes, since slotOfType then
    // returned null.
    if (!piece || !slotCell) return false;
    if (!piece->isIdentified()) {
        Toast::showWarning(tr("not_identified"));
        return false;
    }

    const auto legendItem = std::dynamic_pointer_cast<ItemLengendEquip>(piece);
    // True if either side is legendary. An ordinary sword put on over a legendary one sends true
    // with its own backpack index and a null legendItem.
    const bool legend = piece->isLengend() || isLegend(slotCell->getData());
    // Looked up before the request, which has to name the place in the backpack; a legendary piece
    // has none and sends -1.
    const int bagIndex = piece->isLengend() ? -1 : player().getBackpackData()->findItem(*piece);
    if (!dialog_.postQuest(slotCell->getSlot(), bagIndex, HeroEquipDialog::Wearing::PutOn, legend,
                           piece->isLengend() ? legendItem : nullptr)) {
        return false;
    }

    // From here on the request has been accepted. The place takes the new piece before the grid is
    // refreshed and the selection moves over.
    slotCell->setData(piece);
    slotCell->setNoEmptyState();
    dialog_.reflashGridByEquipType(slotCell->getEquipType());
    setActiveUI(slotCell);

    const int type = slotCell->getEquipType();
    // The weapon, 101, has an animation of its own, types 102 to 105 share the click, and a ring,
    // 106, plays neither.
    if (type == kWeaponType) {
        dialog_.playSpellAnim();
    } else if (type < kRingType) {
        dialog_.playClickAnim();
    }
    dialog_.showPopDialog(type);
    return true;
}

void HeroPutOnView::putOnEquip(BaseItemGrid* gridCell) {
    const ItemPtr piece = gridCell ? gridCell->getData() : nullptr;
    if (!piece) return;

    HeroPutOnItem* slot = slotOfType(piece->typeId);
    if (piece->typeId == kRingType) {
        // A free right hand takes the ring; else it replaces the left hand's.
        HeroPutOnItem* right = slots_[EquipPackData::kSecondRingSlot];
        slot = right->getData() ? slots_[EquipPackData::kFirstRingSlot].get() : right;
    }
    swapTwoItem(gridCell, slot);
    // Goes whether or not the piece was put on, so no copy is left on the dialog.
    if (Node* copy = dialog_.getChildByTag(BaseGroupGrid::kDragTag)) copy->removeFromParent();
}

bool HeroPutOnView::hitTest(Vec2 point, BaseItemGrid* gridCell) {
    const ItemPtr piece = gridCell ? gridCell->getData() : nullptr;
    bool wornNow = false;
    if (piece && inside(dialog_.getPutonRegion(), point)) {
        // An ordinary piece may be dropped anywhere in the region, as its type decides the place.
        // For a ring the left part means the left hand and the rest means the right.
        HeroPutOnItem* slot = slotOfType(piece->typeId);
        if (piece->typeId == kRingType) {
            slot = inside(dialog_.getPutonRegionLeft(), point)
                       ? slots_[EquipPackData::kFirstRingSlot].get()
                       : slots_[EquipPackData::kSecondRingSlot].get();
        }
        wornNow = swapTwoItem(gridCell, slot);
    }
    if (Node* copy = dialog_.getChildByTag(BaseGroupGrid::kDragTag)) copy->removeFromParent();
    return wornNow;
}

void HeroPutOnView::turnOnLightMeansSwap(const BaseItemGrid* gridCell) {
    const ItemPtr piece = gridCell ? gridCell->getData() : nullptr;
    if (!piece || !piece->isEquip()) return;
    for (HeroPutOnItem* cell : getBaseItemGrids()) {
        // A dragged ring lights both ring places, since they have the same type.
        if (cell->getEquipType() == piece->typeId) cell->turnOnLightForSwap();
    }
}

void HeroPutOnView::turnOffLightMeansSwap() {
    for (HeroPutOnItem* cell : getBaseItemGrids()) cell->turnOffLightForSwap();
}

void HeroPutOnView::swapDecorate(bool swapped) {
    if (!swapped) return;
    HeroPutOnItem* left = slots_[EquipPackData::kFirstRingSlot];
    HeroPutOnItem* right = slots_[EquipPackData::kSecondRingSlot];
    // Both pieces are read before either cell changes, or the second would get its own piece back.
    // With a ring on the left alone, the right cell receives it and the left one turns empty.
    const ItemPtr leftPiece = left->getData();
    const ItemPtr rightPiece = right->getData();
    for (auto [cell, piece] : {std::pair{left, rightPiece}, std::pair{right, leftPiece}}) {
        cell->setData(piece);
        piece ? cell->setNoEmptyState() : cell->setEmptyState();
    }
}

// Touches, from the dialog

bool HeroPutOnView::ccTouchBegan(const Touch& touch) {
    touchedSlot_ = -1;
    for (HeroPutOnItem* cell : getBaseItemGrids()) {
        if (cell->touchBegan(touch)) {
            touchedSlot_ = cell->getSlot();
            SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
            break;
        }
    }
    // The touch is accepted even when no place took it; touchedSlot_ is then -1, and the move and
    // the end do nothing.
    return true;
}

void HeroPutOnView::ccTouchMoved(const Touch& touch) {
    // During migration no move reaches the place, so no drag copy is made and the release counts
    // as a tap.
    if (touchedSlot_ < 0 || dialog_.isMigration()) return;
    slots_[touchedSlot_]->touchMoved(touch);
}

void HeroPutOnView::ccTouchEnded(const Touch& touch) {
    if (touchedSlot_ < 0) return;
    // The slot is forgotten before the release is handled, so this touch cannot be ended twice.
    HeroPutOnItem* cell = slots_[std::exchange(touchedSlot_, -1)];
    cell->touchEnded(touch);
    if (HeroInfoPanel* panel = dialog_.getInfoPanel()) {
        // Comes after touchEnded, so that the panel gets the worn pieces as the release left them.
        panel->syncData(player().getHeroType(), player().getLevel(), worn().getSlots());
    }
    dialog_.showPopBtns(cell);
}

}  // namespace vh
