/*
 * Shows the families as columns of a grid that scrolls sideways. The army data's line order gives
 * both the number of columns and the family of each, so an index is a place in that order and not
 * a family's number. Upgrade events refill the columns through `refresh`, while `update` hands
 * each frame on to the purse and to the cells.
 */
#include "game/camp/unlock/unit_unlock_update_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "game/camp/unlock/unlock_update_item.h"
#include "game/hud/resources_bar.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kColumnGap = 44;

}  // namespace

bool UnlockUpdateGrid::init(Size viewSize) {
    ItemGridBase::init(viewSize, {.direction = ScrollDirection::Horizontal, .gap = kColumnGap});
    setCount(static_cast<int>(player().getArmyData()->getLineOrder().size()));
    return true;
}

UnlockUpdateGroupItem* UnlockUpdateGrid::ItemAtIndex(int index) const {
    const GridViewCell* cell = itemCellAt(index);
    // The cell is missing while its column is out of sight, so callers have to expect null.
    return cell ? cell->getView<UnlockUpdateGroupItem>() : nullptr;
}

Node* UnlockUpdateGrid::makeView() {
    return engine::create<UnlockUpdateGroupItem>();
}

void UnlockUpdateGrid::fillView(Node& view, int index) {
    // `at` throws for an index outside the order, so the count set in `init` must not exceed its
    // size.
    const int family = player().getArmyData()->getLineOrder().at(index);
    // The cast holds because `makeView` creates no other kind of view.
    static_cast<UnlockUpdateGroupItem&>(view).setData(family);
}

bool UnitUnlockUpdateDialog::init() {
    if (!MyCampDialog::init()) return false;
    s_instance = this;

    UIHelper::setBackground(widget("sheet"), "ui_boarddown_circle", {10, 7, 1, 1});
    grid_ = create<UnlockUpdateGrid>(widget("content")->getContentSize());
    grid_->attachTo(*this, widget("content"));

    // The start of an upgrade changes cards as much as its end does: prices give way to a
    // countdown, and other cards stop wobbling.
    EventUtil::addListener(this, &UnitUnlockUpdateDialog::refresh, MyProtocal::Msg_UpgradeSoldier);
    EventUtil::addListener(this, &UnitUnlockUpdateDialog::refresh,
                           MyProtocal::Msg_UpgradeSoldierFinished);
    scheduleUpdate();
    return true;
}

std::string UnitUnlockUpdateDialog::getTitleText() const {
    return tr("unlock_update_unit");
}

WidgetLayout* UnitUnlockUpdateDialog::createRootWidget() {
    return loadLayout(json_ui_unlock_update);
}

void UnitUnlockUpdateDialog::refresh() {
    grid_->refresh();
}

void UnitUnlockUpdateDialog::update(float dt) {
    // Prices turn red and white by the coins held; the purse beside them never lags behind.
    if (ResourcesBarNew* purse = getResourceBar()) purse->syncData(false);
    // The countdowns on the cards advance only through this call.
    for (GridViewCell* cell : grid_->getItemCells()) cell->update(dt);
}

}  // namespace vh
