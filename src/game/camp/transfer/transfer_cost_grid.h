#pragma once

#include <vector>

#include "game/heroes/spells/base_spell_item.h"
#include "ui/lists/item_grid.h"

namespace vh {

class ClassType;
class UnitOpenConfig;

/// Null stands for a class that is yet to come.
using UnitOpenConfigs = std::vector<const UnitOpenConfig*>;

/// The square cell of a troop class.
class TransferCost : public BaseSpellItem {
public:
    static TransferCost* create() { return engine::create<TransferCost>(); }
    bool init();

    /// Null shows an empty cell.
    void setConfig(const UnitOpenConfig* config);
    const UnitOpenConfig* getConfig() const { return config_; }
    const ClassType* getClassType() const;

private:
    const UnitOpenConfig* config_ = nullptr;
};

/// Troop classes, three to a row, of which one is in focus.
class TransferCostGrid : public ItemGridBase {
public:
    using CellHandler = Callback<void(TransferCost*)>;

    /// The class that the army fields in each of its first six families.
    static UnitOpenConfigs fieldedClasses();
    /// What the class's family can become: one class of each line, and never its base class.
    static UnitOpenConfigs targetsOf(int classId);

    /// `onFocus` hears of every cell that takes the focus.
    bool init(engine::Size viewSize, CellHandler onFocus);

    /// The focus stays at its index.
    void setData(UnitOpenConfigs configs);
    const UnitOpenConfigs& getData() const { return configs_; }

    /// Null for a cell that is out of sight.
    TransferCost* ItemAtIndex(int index) const;
    TransferCost* getActiveUI() const { return ItemAtIndex(activeIndex_); }
    void setActiveUI(int index);

private:
    engine::Node* makeView() override { return TransferCost::create(); }
    void fillView(engine::Node& view, int index) override;

    UnitOpenConfigs configs_;
    int activeIndex_ = 0;
    CellHandler onFocus_;
};

}  // namespace vh
