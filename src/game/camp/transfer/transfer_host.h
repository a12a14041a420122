#pragma once

#include "game/camp/transfer/transfer_cost_grid.h"

namespace vh {

class TransferInfoDialog;

/// Mixed into a screen in which troops are transferred. It brings the grid of families, and the
/// panel that opens over it.
class TransferHost {
public:
    TransferHost();
    virtual ~TransferHost();

    TransferCostGrid* getCostGrid() const { return grid_; }
    TransferInfoDialog* getTransferInfoDialog() const { return panel_; }

    /// Opens the panel, unless it is open.
    void showDialog(UnitOpenConfigs targets);
    /// After a transfer.
    virtual void refresh();
    /// The player is looking at this class.
    virtual void showUnitInfo(const ClassType* /*unitClass*/) {}

protected:
    /// `self` is this screen. While the panel is open, it takes all touches that reach it.
    void addTransferWidgets(MyWidgetLayer& self, engine::Node* frame);

private:
    void onFamilyTapped(int index);

    RefPtr<TransferCostGrid> grid_;
    RefPtr<TransferInfoDialog> panel_;
};

}  // namespace vh
