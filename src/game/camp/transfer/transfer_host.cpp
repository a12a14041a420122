/*
 * Joins the two halves of a transfer screen. A tap on a family moves the grid's focus, which
 * reports the class to `showUnitInfo`, and then opens the panel with what that family can become;
 * an empty or locked family gives only a sound. After a transfer, `refresh` reloads the grid.
 */
#include "game/camp/transfer/transfer_host.h"

#include "assets/sound/sound_manager.h"
#include "config/unit_records.h"
#include "game/camp/transfer/transfer_info_dialog.h"

namespace vh {

using namespace engine;

TransferHost::TransferHost() = default;
TransferHost::~TransferHost() = default;

void TransferHost::addTransferWidgets(MyWidgetLayer& self, Node* frame) {
    panel_ = create<TransferInfoDialog>(this);
    UIHelper::addNodeToCenter(frame, panel_, TransferInfoDialog::kZOrder, false);
    self.addInput(panel_);

    const TransferCostGrid::CellHandler onFocus{&self, [this](TransferCost* cell) {
                                                    if (cell->getClassType())
                                                        showUnitInfo(cell->getClassType());
                                                }};
    grid_ = create<TransferCostGrid>(frame->getContentSize(), onFocus);
    grid_->attachTo(self, frame);
    grid_->onTap({&self, [this](int index) { onFamilyTapped(index); }});
    grid_->setData(TransferCostGrid::fieldedClasses());
    // This calls `onFocus` at once, so an override of `showUnitInfo` can run while the screen is
    // still being set up.
    grid_->setActiveUI(0);
}

void TransferHost::onFamilyTapped(int index) {
    grid_->setActiveUI(index);

    const TransferCost& cell = *grid_->getActiveUI();
    if (cell.getConfig() && !cell.getIsLocked()) {
        showDialog(TransferCostGrid::targetsOf(cell.getConfig()->getUnit()));
    } else {
        SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
    }
}

void TransferHost::showDialog(UnitOpenConfigs targets) {
    // The panel stays visible until its closing animation ends, and until then new targets are
    // ignored.
    if (!panel_->isVisible()) panel_->toFadeIn(std::move(targets));
}

void TransferHost::refresh() {
    grid_->setData(TransferCostGrid::fieldedClasses());
}

}  // namespace vh
