/*
 * Shows troop classes with their counts as the cells of a horizontally scrolling grid. The list is
 * the grid's delegate: the grid asks it for the number of rows, their size and the contents of a
 * cell. New entries therefore have to be stored, and the strip fitted to them, before the grid
 * reloads.
 */
#include "game/hud/force_loss_list.h"

#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/sprite.h"
#include "ui/badges/circle_counter.h"
#include "ui/layout/widget_json_storage.h"

namespace vh {

using namespace engine;

bool ForceLossItem::init() {
    if (!MyWidgetLayer::init()) return false;

    setRootLayout("forceItem");
    counter_ = place("count", CircleCounter::create());
    UIHelper::setScaleAsWidaget(widget("count"), counter_);
    return true;
}

void ForceLossItem::setData(const ClassType_CountData& entry) {
    setImage(entry.getClassType());
    counter_->setData(entry.getCount());
}

void ForceLossItem::setImage(const ClassType* unitClass) {
    const ImageData* picture = ResourceDataHelper::getUnitClassImageData(unitClass);
    portrait_ = ResourceDataHelper::createSpirte(picture, portrait_);

    // Only a portrait without a parent is placed. Later calls hand the old sprite to the helper,
    // and one that comes back still attached keeps its place.
    if (!portrait_->getParent()) place("avatar", portrait_.get());
    UIHelper::setScaleAsWidaget(widget("avatar"), portrait_);
}

ForceLossList* ForceLossList::create(float width, float height) {
    return engine::create<ForceLossList>(width, height);
}

bool ForceLossList::init(float width, float height) {
    setIsReusedCell(true);
    // Read before the grid exists, because rowSizeForGridView answers with it.
    rowSize_ = WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("forceItem");
    viewSize_ = {width, height};

    grid_ = GridView::create(this, viewSize_);
    grid_->setDelegate(this);
    grid_->setDirection(ScrollDirection::Horizontal);
    grid_->reloadData();
    inputLayer_ = InputLayer::create(grid_);
    return true;
}

void ForceLossList::setData(std::vector<ClassType_CountData> entries) {
    entries_ = std::move(entries);
    if (grid_->getUpdateSizeByContentEnabled()) fitToContent();
    grid_->reloadData();
}

void ForceLossList::fitToContent() {
    // With cells 60 wide and a view of 300, four entries make 240, so the strip shrinks to 240 and
    // stops scrolling. Five make 300, which is not less than the view, so it keeps its full width
    // and scrolls.
    const Size content(entries_.size() * rowSize_.width, rowSize_.height);
    const bool fits = content.width < viewSize_.width;

    // Only a strip that an earlier, shorter list has shrunk needs its room back.
    if (!fits && grid_->getViewSize() == viewSize_) return;

    grid_->setViewSize(fits ? content : viewSize_);
    grid_->setScrollEnabled(!fits);
    if (const Node* parent = grid_->getParent()) {
        grid_->setPositionX((parent->getWidth() - grid_->getViewSize().width) / 2);
    }
}

void ForceLossList::updateGridViewCellAtIndex(GridView*, GridViewCell* cell, int index) {
    // An index past the entries throws std::out_of_range.
    cell->getView<ForceLossItem>()->setData(entries_.at(index));
}

}  // namespace vh
