/*
 * Shows the legend suits as a scrolling column of rows and keeps track of the one part chosen
 * among them. The grid view asks the grid for row views and has them filled by index; a row that
 * finds the chosen piece among its parts hands that cell back to the grid, so the choice follows
 * the piece when views are filled again. Touches pass from the view through the grid to the row:
 * touching down chooses a part, and releasing on it without scrolling has the dialog show its
 * buttons. Row, active cell and dialog are linked by weak pointers, which are tested before use.
 */
#include "game/heroes/backpack/bp_lengend_grid.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/sprite.h"
#include "game/guide/lessons/purchase_guide_mgr.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/blacksmith/legend_equip_info_msg_box.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/tables/item_lengend_config.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "ui/layout/widget_json_storage.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

/// A touch that moves further than this in one step scrolls the suits.
constexpr float kTapSlop = 10;
// Added to the layout's row height, which leaves this space between one suit and the next.
constexpr float kRowGap = 10;
/// The suit that the purchase lesson shows its own parts in.
constexpr int kGuideSuit = 5;
/// Suits other than the first have no rings.
constexpr int kPartsWithoutRings = 5;

LengendPackData& legends() {
    return *player().getLengendpackData();
}

}  // namespace

// A suit

bool BpLengendItem::init(BpLengendGrid* grid) {
    if (!MyWidgetLayer::init()) return false;
    grid_ = grid;
    setRootLayout("lengendItem");

    UIHelper::setBackground(widget("title"), image_ui_setting_bg, {7, 7, 1, 1});
    place("icon", Sprite::createWithFrameName("mm_big_star"));
    name_ = MyLabel::create("xxx-suit", 24, false);
    name_->setColor({255, 0, 74});
    place("desc", name_.get(), Anchor::kLeft);

    Node* board = engine::create<Node>();
    board->setContentSize(widget("lookbtn")->getContentSize());
    UIHelper::setBackground(board, image_ui_button_tinyboard, {30, 22, 1, 1});
    lookButton_ = RectTextButton::create(tr("lengendItem_lookbtn"), board, 20);
    addButton(widget("lookbtn"), lookButton_);
    lookButton_->setCallback({this, &BpLengendItem::lookBtnCallback});

    // Layout names count from zero, `equip0` to `equip6`, while the packs number parts from one.
    // Turning the notify mark on also starts each cell's own update, so it follows the pack
    // between refills.
    for (int part = 0; part < kParts; ++part) {
        parts_[part] = place(HString::format("equip%d", part), LengendItemGrid::create());
        parts_[part]->setShowNotify(true);
    }
    return true;
}

// Runs again whenever the view reuses this row for another index, so everything that depends on
// the suit is set here and not in `init`. Row 0 is suit 1, and row 4 is suit 5, the one the lesson
// may take over.
void BpLengendItem::setData(int row, const ItemLengendEquip* selected) {
    suitId_ = row + 1;
    const LengendOutfitConfig& suit =
        ItemLengendConfig::Instance().getLengendOutfigConfig(player().getHeroType(), suitId_);
    name_->setString(suit.name);

    PurchaseGuideMgr& lesson = *PurchaseGuideMgr::SharedManager();
    const bool guided = lesson.isActive() && suitId_ == kGuideSuit;
    // The lesson gets this row before the cells are filled with its pieces.
    if (guided) lesson.setBpLengendItem(this);

    BpLengendGrid* grid = grid_.get();
    for (int part = 0; part < kParts; ++part) {
        LengendItemGrid& cell = *parts_[part];
        const auto piece = guided ? legends().getGuideLengendItem(part + 1)
                                  : legends().getLengendItem(suitId_, part + 1);
        cell.setData(piece);
        // Testing `piece` first keeps an empty cell from matching when nothing is selected, as
        // both pointers would be null.
        if (grid && piece && piece.get() == selected) grid->setActiveGrid(&cell);
    }
}

void BpLengendItem::touchBegan(const Touch& touch) {
    moving_ = false;
    BpLengendGrid* grid = grid_.get();
    // The suit's button gets the touch first; if it takes it, the chosen part stays as it was.
    if (!grid || getMyMenuItemGroup()->touchBegin(touch.getLocation())) return;

    // Indexes count from zero here, so for suit 2 the loop tests 0 to 4, parts 1 to 5, and a touch
    // on the ring cells chooses nothing.
    const int reachable = suitId_ == 1 ? kParts : kPartsWithoutRings;
    for (int part = 0; part < reachable; ++part) {
        if (UIHelper::hitTest(touch.getLocation(), parts_[part])) {
            return grid->setActiveGrid(parts_[part]);
        }
    }
}

void BpLengendItem::touchMoved(const Touch& touch) {
    // Each step is measured from the previous position, not from where the touch began. A step of
    // 12 sets the flag and one of exactly 10 does not; once set, it holds until the touch ends.
    if (touch.getLocation().distanceTo(touch.getPreviousLocation()) > kTapSlop) moving_ = true;
}

void BpLengendItem::touchEnded(const Touch& touch) {
    // The suit's button, when the touch began on it.
    moving_ ? getMyMenuItemGroup()->touchCancel() : getMyMenuItemGroup()->touchEnd();
    BpLengendGrid* grid = grid_.get();
    LengendItemGrid* active = grid ? grid->getActiveGrid() : nullptr;
    // The active cell may belong to another row or have left its parent, so it must still be
    // attached and lie under the finger at release. This also keeps a tap on the suit's button
    // from opening the part's buttons.
    if (!moving_ && active && active->getParent() &&
        UIHelper::hitTest(touch.getLocation(), active)) {
        if (BackpackDialog* dialog = grid->getParent()) dialog->showPopBtns(active);
    }
    moving_ = false;
}

void BpLengendItem::lookBtnCallback() {
    // The id is -1 until the row is first filled.
    if (suitId_ < 0) return;
    LegendEquipInfoMsgBox* box =
        LegendEquipInfoMsgBox::showMessage(tr("lengendItem_lookbtn"), "", {}, suitId_);
    if (box) {
        box->setData(
            ItemLengendConfig::Instance().getLengendOutfigConfig(player().getHeroType(), suitId_),
            suitId_);
    }
}

// The suits

bool BpLengendGrid::init(Size size, BackpackDialog* dialog) {
    dialog_ = dialog;
    // The row count and row size are what the view asks for while it loads, so both are set before
    // `reloadData` below.
    rows_ = ItemLengendConfig::Instance().getOutfitCount(player().getHeroType());
    const Size row = WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("lengendItem");
    rowSize_ = {size.width, row.height + kRowGap};

    view_ = GridView::create(this, size);
    view_->setDirection(ScrollDirection::Vertical);
    view_->setDelegate(this);
    view_->setVerticalFillOrder(FillOrder::TopDown);
    view_->reloadData();
    input_ = InputLayer::create(view_);
    return true;
}

void BpLengendGrid::reloadData() {
    view_->reloadData();
}

void BpLengendGrid::reloadDataKeepingOffset() {
    view_->reloadDataKeepingOffset();
}

Node* BpLengendGrid::createCellView(int, int) {
    return BpLengendItem::create(this);
}

void BpLengendGrid::updateGridViewCellAtIndex(GridView*, GridViewCell* cell, int index) {
    auto* row = cell->getView<BpLengendItem>();
    if (!row) return;
    // An index past the last suit hides its view instead of looking up a suit that does not exist;
    // a reused view is made visible again here.
    row->setVisible(index < rows_);
    if (index < rows_) row->setData(index, selected_.get());
}

BpLengendItem* BpLengendGrid::rowOf(int suitId) const {
    // Suit ids start at one and cells at zero: suit 3 is in cell 2.
    const GridViewCell* cell = view_->itemCellAt(suitId - 1);
    return cell ? cell->getView<BpLengendItem>() : nullptr;
}

// The single place where the choice changes, reached both by a touch and by a row being refilled.
// Only a different cell loses its focus, so choosing the same one again just renews its focus and
// description.
void BpLengendGrid::setActiveGrid(LengendItemGrid* cell) {
    if (LengendItemGrid* previous = active_.get(); previous && previous != cell) {
        previous->setIdelState();
    }
    active_ = cell;
    BackpackDialog* dialog = dialog_.get();
    // An empty cell, a null one and an item that is no legend part all give null here, which
    // clears the dialog's description.
    const auto piece =
        cell ? std::dynamic_pointer_cast<ItemLengendEquip>(cell->getData()) : nullptr;
    if (!piece) {
        if (dialog) dialog->showMsg(nullptr);
        return;
    }

    // Holding the piece itself, and not just its cell, lets `updateGridViewCellAtIndex` find it
    // again after the cell shows something else.
    selected_ = piece;
    // A locked part is described at the level at which it comes.
    if (piece->isLock()) piece->initDefalutLevel();
    cell->setFocusState();
    if (dialog) dialog->showMsg(piece.get());
}

void BpLengendGrid::gridViewCellTouchDown(GridView*, GridViewCell* cell, const Touch& touch) {
    if (auto* row = cell ? cell->getView<BpLengendItem>() : nullptr) row->touchBegan(touch);
}

void BpLengendGrid::gridViewCellTouchMoved(GridView*, GridViewCell* cell, const Touch& touch) {
    if (auto* row = cell ? cell->getView<BpLengendItem>() : nullptr) row->touchMoved(touch);
}

void BpLengendGrid::gridViewCellTouchUp(GridView*, GridViewCell* cell, const Touch& touch) {
    if (auto* row = cell ? cell->getView<BpLengendItem>() : nullptr) row->touchEnded(touch);
}

}  // namespace vh
