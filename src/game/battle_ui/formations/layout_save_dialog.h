#pragma once

#include "game/hud/my_camp_dialog.h"

namespace vh {

class ItemGridBase;
class LayoutItem;
class MyToggleTab;
class SetEquipItem;
class PrepareUI;

/// The ten formations that the player has saved, to load one onto the grid or to save the army
/// that stands there, and the ten equipment sets. The preparation screen steps aside while it is
/// open.
class LayoutSaveDialog : public MyCampDialog {
public:
    bool init(PrepareUI& screen);

    void loadFormation(int slot);
    void saveFormation(int slot, const std::string& name);

    void toFinish() override;
    void onExit() override;

private:
    /// Brings the preparation screen back, once.
    void giveBackScreen();

    WidgetLayout* createRootWidget() override;
    std::string getTitleText() const override;
    void fillItem(LayoutItem& item, int slot);
    void fillSet(SetEquipItem& item, int index);

    WeakPtr<PrepareUI> screen_;
    ItemGridBase* list_ = nullptr;
    ItemGridBase* sets_ = nullptr;
    MyToggleTab* tabs_ = nullptr;
};

}  // namespace vh
