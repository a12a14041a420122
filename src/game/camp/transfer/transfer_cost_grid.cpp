/*
 * Makes the lists of troop classes for a transfer and draws them as cells. The static functions
 * turn the army's lines or a class id into configs, `setData` takes such a list, and `fillView`
 * dresses a cell with the entry at its index. A null entry is valid and becomes an empty cell that
 * does not count as locked.
 */
#include "game/camp/transfer/transfer_cost_grid.h"

#include <ranges>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/sprite.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kColumns = 3;
constexpr float kCellScale = 1.3f;
constexpr float kRowGap = 40;
constexpr int kFamiliesThatTransfer = 6;

const UnitOpenConfig* configOf(int classId) {
    return ItemConfigs::sharedConfigs().getUnitOpenConfig(ClassType::Get(classId));
}

bool isUnlocked(int classId) {
    return UnitLevelManager::getInstance()->isUnitUnlocked(classId);
}

}  // namespace

bool TransferCost::init() {
    BaseSpellItem::init();
    enableTouch(false);
    setScale(kCellScale);
    return true;
}

const ClassType* TransferCost::getClassType() const {
    return config_ ? config_->getClassType() : nullptr;
}

void TransferCost::setConfig(const UnitOpenConfig* config) {
    config_ = config;

    ResourceDataHelper::createSpirte(image_ui_button_middleboard, frame_);
    setContentIcon(config ? *ResourceDataHelper::getUnitClassImageData(getClassType())
                          : image_ui_button_xboy);
    UIHelper::setScaleAsWidagetWidth(widget("content"), icon_);
    showOnly({icon_});

    locked_ = config && !isUnlocked(config->getUnit());
    icon_->setColor(ccClorWhite);
    if (locked_) showLevelPlate(true);
}

// The grid

UnitOpenConfigs TransferCostGrid::fieldedClasses() {
    const ArmyData& army = *player().getArmyData();

    UnitOpenConfigs configs;
    for (const int family : army.getLineOrder() | std::views::take(kFamiliesThatTransfer)) {
        configs.push_back(configOf(army.getUnitLines()[family]));
    }
    return configs;
}

// Ids are grouped by tens: the base class ends in 0, its lines start at 1, 2 and 3, and adding 3
// gives the upper class of a line. For 214 the base is 210, so the targets are 211 or 214, then
// 212 or 215, and 213 if it has a config. The upper class is taken only when it has a config and
// is unlocked.
UnitOpenConfigs TransferCostGrid::targetsOf(int classId) {
    const int base = classId - classId % 10;
    const auto furthestOf = [](int lower) {
        const int upper = lower + 3;
        return configOf(configOf(upper) && isUnlocked(upper) ? upper : lower);
    };

    UnitOpenConfigs targets = {furthestOf(base + 1), furthestOf(base + 2)};
    if (const UnitOpenConfig* third = configOf(base + 3)) targets.push_back(third);
    return targets;
}

bool TransferCostGrid::init(Size viewSize, CellHandler onFocus) {
    onFocus_ = std::move(onFocus);
    ItemGridBase::init(viewSize, {.columns = kColumns, .gap = kRowGap});
    setMoveEnable(false);
    return true;
}

void TransferCostGrid::setData(UnitOpenConfigs configs) {
    // The list is replaced before the count, because `fillView` reads `configs_`, and `at` throws
    // for an index past its end.
    configs_ = std::move(configs);
    setCount(static_cast<int>(configs_.size()));
}

TransferCost* TransferCostGrid::ItemAtIndex(int index) const {
    const GridViewCell* cell = itemCellAt(index);
    return cell ? cell->getView<TransferCost>() : nullptr;
}

void TransferCostGrid::setActiveUI(int index) {
    activeIndex_ = index;
    // The cells are redrawn first, so the handler gets one that already shows its new state. It is
    // called even if the index has not changed, which callers use to have the class reported
    // again.
    refresh();
    if (TransferCost* cell = getActiveUI()) onFocus_(cell);
}

void TransferCostGrid::fillView(Node& view, int index) {
    auto& cell = static_cast<TransferCost&>(view);

    cell.setItemID(index);
    cell.setConfig(configs_.at(index));
    index == activeIndex_ ? cell.setFocusState() : cell.setIdelState();
}

}  // namespace vh
