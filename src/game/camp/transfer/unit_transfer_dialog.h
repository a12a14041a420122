/*
 * Joins a camp dialog with the transfer host in one class, which overrides calls from both bases
 * and keeps its own views of the class on show.
 */
#pragma once

#include "game/camp/transfer/transfer_host.h"
#include "game/hud/my_camp_dialog.h"

namespace vh {

class UnitDescrControl;
class UnitInfoPanel;

/// Turns a family of troops into another of its unlocked classes.
class UnitTransferDialog : public MyCampDialog, public TransferHost {
public:
    UnitTransferDialog();
    ~UnitTransferDialog() override;
    bool init();

    void showUnitInfo(const ClassType* unitClass) override;
    void refresh() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    std::string getTitleText() const override;
    WidgetLayout* createRootWidget() override;
    void showFigures(const ClassType* unitClass);

    // Both views are null until `init` has made them, and `showUnitInfo` uses them unchecked.
    RefPtr<UnitInfoPanel> numbers_;
    RefPtr<UnitDescrControl> description_;
};

}  // namespace vh
