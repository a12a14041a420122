#pragma once

#include <string>

#include "ui/dialogs/close_button_dialog.h"

namespace vh {

class ClassType;
class UnitDescrControl;
class UnitInfoPanel;

/// All about one troop class. It opens over the dialog that asked for it.
class UnitInfoDialog : public CloseButtonDialog {
public:
    static constexpr int kTag = 101010;

    /// The colour key is that of the figure's halo.
    bool init(const ClassType* unitClass, const std::string& colorKey = {});

    const ClassType* getClassType() const;
    UnitInfoPanel* getUnitInfoPanel() const { return panel_; }
    UnitDescrControl* getUnitDescrControl() const { return description_; }

private:
    WidgetLayout* createRootWidget() override { return loadLayout("unit_info"); }
    void setContentBackground() override;

    RefPtr<UnitInfoPanel> panel_;
    RefPtr<UnitDescrControl> description_;
};

}  // namespace vh
