/*
 * Runs the bag page: a slot grid that tells taps, scrolls and held drags apart, a bar with used
 * and open slot counts, and three filter buttons over one shared grid. Touches reach BpGroupGrid,
 * which selects through its base, times the hold and, on release, opens an item's actions, offers
 * locked slots or swaps two slots. Its timer is driven by BackpackTabItem::update, which also
 * records the scroll offset that later reloads restore. Picking a filter stores it first, then
 * refills the grid, scrolls to the top and selects slot 0.
 */
#include "game/heroes/backpack/backpack_tab_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/nine_slice.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "ui/layout/widget_json_storage.h"
#include "ui/notices/toast.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "ui/widgets/scale_button.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kCellScale = 0.95f;
constexpr float kRowScale = 1.05f;
constexpr float kRowGap = 10;
/// A touch that moves further than this in one step is a scroll, not a tap.
constexpr float kTapSlop = 10;
// Indexed by TabType, so the order must match that enum. Each name is both the layout widget to
// fill and the text key of its button.
constexpr const char* kFilterNodes[] = {"all_item", "only_equip", "only_used"};

BackPackData& bag() {
    return *player().getBackpackData();
}

BaseItemGrid* cellIn(GridViewCell* holder) {
    return holder ? holder->getView<BaseItemGrid>() : nullptr;
}

}  // namespace

// The grid

BpGroupGrid* BpGroupGrid::create(Size size, BackpackDialog* owner, int rows, int columns) {
    auto* grid = engine::create<BpGroupGrid>();
    grid->initGridView(size, owner, rows, columns);
    return grid;
}

bool BpGroupGrid::initGridView(Size size, BackpackDialog* owner, int rows, int columns) {
    // The view is not filled by buildView but by the reload below. On a new grid bagMode_ is still
    // false and the list empty, so the cells stay empty until a filter is chosen.
    buildView(size, owner, rows, columns, kRowGap, false);
    hold_ = Hold::Idle;
    getListView()->reloadData();
    return true;
}

BackpackDialog* BpGroupGrid::dialog() const {
    return dynamic_cast<BackpackDialog*>(getOwner());
}

void BpGroupGrid::setBgData() {
    bagMode_ = true;
    // Must come before the reload, which compares each index with this count to decide which cells
    // are locked.
    setBagAvailableCount(bag().getOpenCount());
    getListView()->reloadDataKeepingOffset();
}

void BpGroupGrid::setEquipUsedData(const ItemList& items) {
    bagMode_ = false;
    // Names the base explicitly: the virtual setData forwards to this method, so a plain call
    // would recurse without end.
    BaseGroupGrid::setData(items);
}

void BpGroupGrid::updateGridViewCellAtIndex(GridView*, GridViewCell* holder, int index) {
    BaseItemGrid* cell = cellIn(holder);
    if (!cell) return;

    cell->setScale(kCellScale);
    // Either branch sets the cell's item ID, and that has to happen before setActiveUI, which
    // copies the ID into the active index.
    bagMode_ ? updateBackpackData(*cell, index) : updateEuipeUsedData(*cell, index);
    if (index == getActiveIndex()) setActiveUI(cell);
}

void BpGroupGrid::updateBackpackData(BaseItemGrid& cell, int index) {
    // With 40 open slots, index 39 shows the bag's item, or nothing, and index 40 is the first
    // locked one.
    if (index < getBagAvailableCount()) {
        cell.setData(bag().getItem(index));
    } else {
        // Clearing comes first because setData(nullptr) resets the locked flag that setLockState
        // then sets.
        cell.setData(nullptr);
        cell.setLockState();
    }
    cell.setItemID(index);
}

void BpGroupGrid::updateEuipeUsedData(BaseItemGrid& cell, int index) {
    const ItemList& items = getData();
    cell.setData(index < std::ssize(items) ? items[index] : nullptr);
    cell.setItemID(index);
}

void BpGroupGrid::update(float dt) {
    if (hold_ != Hold::Counting) return;

    holdTimer_ += dt;
    // The timer starts at -0.9 and the limit is 1.0 - 0.9 = 0.1, so the drag arms after one second
    // of holding. Going back to Idle makes it arm once per press.
    if (holdTimer_ > kHoldSeconds - 0.9f) {
        dragArmed_ = true;
        holdTimer_ = 0;
        hold_ = Hold::Idle;
    }
}

void BpGroupGrid::gridViewCellTouchDown(GridView* grid, GridViewCell* holder, const Touch& touch) {
    BaseGroupGrid::gridViewCellTouchDown(grid, holder, touch);
    holdTimer_ = -0.9f;
    hold_ = Hold::Counting;
    moving_ = false;
    lastTouch_ = touch.getLocation();
}

void BpGroupGrid::gridViewCellTouchMoved(GridView* grid, GridViewCell* holder, const Touch& touch) {
    // An unarmed drag never reaches the base, so no copy is made and the list can still scroll. In
    // a filtered list this holds however long the press lasts.
    if (dragArmed_ && bagMode_) BaseGroupGrid::gridViewCellTouchMoved(grid, holder, touch);
    // Measures one step, not the whole path: a jump of 12 counts as scrolling, two steps of 6 do
    // not. Once set, the flag stays until the touch ends or a new one begins.
    if (touch.getLocation().distanceTo(touch.getPreviousLocation()) > kTapSlop) moving_ = true;
}

void BpGroupGrid::gridViewCellTouchUp(GridView*, GridViewCell* holder, const Touch& touch) {
    hold_ = Hold::Idle;
    BaseItemGrid* cell = cellIn(holder);
    BackpackDialog* owner = dialog();
    // An item carried in small steps never moves ten points at once: while its copy is under the
    // finger it is being dropped, not tapped, and its actions stay closed.
    const bool tapped = getIsTouched() && !moving_ && !getDragCopy();
    // The tap was judged above, before the touched flag is cleared and the swap removes the drag
    // copy; both would change the answer.
    if (cell && owner && tapped && !cell->getIsLocked()) owner->showPopBtns(cell);

    // A filtered list has neither locked slots nor drags, so only the flags need resetting.
    if (!bagMode_) {
        moving_ = false;
        dragArmed_ = false;
        setIsTouched(false);
        return;
    }
    if (cell && owner && !moving_ && cell->getIsLocked()) offerLockedSlots(cell->getItemID());

    moving_ = false;
    if (cell) {
        setIsTouched(false);
        getListView()->setMoveEnable(true);
        // Holding without moving arms the drag but creates no copy, so such a release swaps
        // nothing.
        if (dragArmed_ && getDragCopy()) swapTwoItems(touch.getLocation(), cell);
    }
    dragArmed_ = false;
}

void BpGroupGrid::gridViewCellTouchCancelled(GridView* grid, GridViewCell* holder,
                                             const Touch& touch) {
    BaseGroupGrid::gridViewCellTouchCancelled(grid, holder, touch);
    // The base has already put a carried item back. Stopping the count keeps a cancelled press
    // from arming a drag later.
    hold_ = Hold::Idle;
    dragArmed_ = false;
    moving_ = false;
}

void BpGroupGrid::offerLockedSlots(int tapped) {
    const int first = bag().getOpenCount();
    // Slots open in order, so the offer runs from the first locked slot to the tapped one: with 40
    // open, tapping index 44 offers 44 - 40 + 1 = 5. A slot that has been opened meanwhile gives
    // zero or less and no offer.
    const int count = tapped - first + 1;
    if (count <= 0) return;
    if (BackpackDialog* owner = dialog())
        owner->showBuyedDialog(0, bag().getExpansionPrice(count), count);
}

// Unlike the base version, this skips locked cells as targets and reports the move through the
// dialog, by slot index, before changing the cells.
bool BpGroupGrid::swapTwoItems(Vec2 point, BaseItemGrid* source) {
    BaseItemGrid* target = nullptr;
    for (BaseItemGrid* cell : getAllVisibleItems()) {
        if (cell != source && !cell->getIsLocked() && UIHelper::hitTest(point, cell)) {
            target = cell;
            break;
        }
    }

    BaseItemGrid* copy = getDragCopy();
    if (copy) copy->removeFromParent();
    getListView()->setMoveEnable(true);
    BackpackDialog* owner = dialog();
    if (!target || !owner) {
        if (source->getData()) source->setNoEmptyState();
        setActiveUI(source);
        return copy != nullptr && false;
    }

    // Both items are held before either cell is written, since the first setData would overwrite
    // the other's source.
    const ItemPtr moved = source->getData();
    const ItemPtr displaced = target->getData();
    if (displaced) {
        // The last argument tells the cases apart: 1 exchanges two items, 0 moves one into an
        // empty slot.
        owner->postQuest(source->getItemID(), target->getItemID(), 1);
        target->setData(moved);
        source->setData(displaced);
        source->setNoEmptyState();
        target->setNoEmptyState();
    } else if (moved) {
        owner->postQuest(source->getItemID(), target->getItemID(), 0);
        target->setData(moved);
        source->setData(nullptr);
    }
    // Selection follows the item, so the active index becomes the target slot.
    setActiveUI(target);
    return true;
}

// The capacity bar

BpFlashBar* BpFlashBar::create(Handler onRefresh) {
    return engine::create<BpFlashBar>(std::move(onRefresh));
}

bool BpFlashBar::init(Handler onRefresh) {
    if (!MyWidgetLayer::init()) return false;
    setRootLayout("reflash_bar");

    button_ = createButton(widget("flash_btn"), image_ui_bag_refresh, std::move(onRefresh));
    Node* plate = widget("label_bg");
    UIHelper::setUIBoardDown(plate);
    number_ = MyNumber::create("0/0", 28);
    UIHelper::addNodeToCenter(plate, number_, 1);
    UIHelper::moveNode(number_, {0, -3});
    return true;
}

void BpFlashBar::setMax(int max) {
    // The field starts at -1, so a first value of 0 still draws.
    if (max == max_) return;
    max_ = max;
    updateNumber();
}

void BpFlashBar::setCount(int count) {
    if (count == count_) return;
    count_ = count;
    updateNumber();
}

void BpFlashBar::updateNumber() {
    // The used count is capped for display: 45 items with 40 open slots read "40/40".
    number_->setString(HString::format("%d/%d", getShownCount(), max_));
}

// The tab

BackpackTabItem* BackpackTabItem::create(BackpackDialog* dialog) {
    return engine::create<BackpackTabItem>(dialog);
}

bool BackpackTabItem::init(BackpackDialog* dialog) {
    if (!MyWidgetLayer::init()) return false;
    dialog_ = dialog;
    setRootLayout("backpack_tab_item");

    const Handler handlers[] = {{this, &BackpackTabItem::bagTabCallback},
                                {this, &BackpackTabItem::equipTabCallback},
                                {this, &BackpackTabItem::usedTabCallback}};
    for (int filter = 0; filter < 3; ++filter) {
        Node* frame = widget(kFilterNodes[filter]);
        Node* board = engine::create<Node>();
        board->setContentSize(frame->getContentSize());
        boards_[filter] = board;
        buttons_[filter] = RectTextButton::create(tr(kFilterNodes[filter]), board, 22);
        addButton(frame, buttons_[filter]);
        buttons_[filter]->setCallback(handlers[filter]);
    }

    Node* content = widget("content");
    // 15 rows of 8 give 120 slots, indexes 0 to 119, whatever the filter.
    grid_ = BpGroupGrid::create(content->getContentSize(), dialog, 15, 8);
    GridView* view = grid_->getListView();
    content->addChild(view);
    const Size room = content->getContentSize();
    const Size size = view->getViewSize();
    view->setPosition((room.width - size.width) / 2, (room.height - size.height) / 2);
    getInputLayerGroup()->addInputLayer(grid_->getInputLayer());

    input_ = InputLayer::create(this);
    scheduleUpdate();
    // Comes last because it needs the buttons' boards and the grid built above.
    selectFilter(kAll);
    return true;
}

void BackpackTabItem::selectFilter(TabType filter) {
    filter_ = filter;
    selectButton(filter);
    currentTabChanged();
    // The reload selects the old index again, so slot 0 is chosen after it, once scrolling to the
    // top has brought that slot into view.
    grid_->setActiveUI(0);
}

void BackpackTabItem::selectButton(int filter) {
    for (int each = 0; each < 3; ++each) {
        Node* board = boards_[each].get();
        if (!board) continue;
        // Removes the previous background first, so repeated selections do not stack them.
        board->removeChildByTag(UIHelper::kBackgroundTag);
        if (each == filter) {
            UIHelper::setBackground(board, image_ui_input_bg, {15, 8, 1, 1});
        } else {
            UIHelper::setBackground(board, image_ui_input_bg2, {15, 15, 1, 1});
        }
    }
}

void BackpackTabItem::currentTabChanged() {
    reloadGridData(filter_);
    GridView* view = grid_->getListView();
    view->setVisible(true);
    // Overrides the offset that reloadGridData has just restored. Callers that want to keep the
    // scroll position use refreshGrids instead.
    view->setContentOffset(view->minContainerOffset());
}

void BackpackTabItem::reloadGridData(TabType filter) {
    if (filter == kAll) {
        grid_->setBgData();
    } else {
        grid_->setEquipUsedData(
            bag().getTypeArray(filter == kEquipment ? BagTab::Equipment : BagTab::Consumables));
    }
    // Applied after the refill; empty until update has run once under that filter.
    if (const auto& offset = offsets_[filter]) grid_->getListView()->setContentOffset(*offset);
}

void BackpackTabItem::recordGridOffsets() {
    offsets_[filter_] = grid_->getListView()->getContentOffset();
}

void BackpackTabItem::update(float dt) {
    // The mark points to a box that can be opened elsewhere, so it is hidden while all items are
    // already shown.
    buttons_[kAll]->showNotify(bag().canOpenLevelBox() && filter_ != kAll);
    grid_->update(dt);
    recordGridOffsets();
}

// After the item actions

bool BackpackTabItem::onSellItem(const ItemPtr& item) {
    const auto* equip = dynamic_cast<const ItemEquip*>(item.get());
    // Covers equipment being identified and equipment whose identification is done. Other items
    // fail the cast and pass.
    const bool atWork = equip && (equip->state == ItemEquip::EQUIP_STATE::Identifying ||
                                  equip->state == ItemEquip::EQUIP_STATE::IdentifyDone);
    if (filter_ != kUsed && atWork) {
        Toast::showWarning(tr("idengifying_item_cant_sell"));
        return false;
    }
    if (BackpackDialog* dialog = dialog_.get()) dialog->setSellItem(item);
    return true;
}

void BackpackTabItem::onUseItem(BaseItemGrid* cell) {
    // Read before the reload, which may give the cell another index.
    const int index = BaseGroupGrid::ItemIndex(cell);
    refreshGrids();
    grid_->setActiveUI(index);
}

void BackpackTabItem::onPutonEquip(BaseItemGrid* cell) {
    const int index = BaseGroupGrid::ItemIndex(cell);
    const std::optional<Vec2> offset = offsets_[filter_];
    currentTabChanged();
    grid_->setActiveUI(index);
    // currentTabChanged left the view at the top, so the offset saved from the last frame is put
    // back last.
    if (offset) grid_->getListView()->setContentOffset(*offset);
}

void BackpackTabItem::sellCallback() {
    refreshGrids();
    // The sold item's index may now hold another item, so selecting it again tells the dialog what
    // the sell button applies to.
    grid_->focus();
}

}  // namespace vh
