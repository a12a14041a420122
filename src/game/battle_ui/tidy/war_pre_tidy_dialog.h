#pragma once

#include "game/camp/transfer/transfer_host.h"
#include "game/hud/my_camp_dialog.h"

namespace vh {

class ChangeSpellItem;
class MyToggleTab;

/// The transfer page of the tidy dialog: the camp's families of troops, and the panel that turns
/// one class into another.
class TransferUnitItem : public MyWidgetLayer, public TransferHost {
public:
    static TransferUnitItem* create() { return engine::create<TransferUnitItem>(); }
    bool init();
};

/// Puts the army in order just before a fight: the hero's spells and, but in the formation
/// editor, the transfer of troops. Closing it sends the changes at once and dresses the hero on
/// the grid anew.
class WarPreTidyDialog : public MyCampDialog {
public:
    static constexpr int kTag = 1111111;

    /// From its making to its end.
    static bool isOpened() { return s_opened; }

    WarPreTidyDialog();
    ~WarPreTidyDialog() override;
    bool init();

    ChangeSpellItem* getSpellPage() const { return spells_; }
    TransferUnitItem* getTransferPage() const { return transfer_; }
    MyToggleTab* getTabs() const { return tabs_; }

    void toFadeOut() override;

private:
    static inline bool s_opened = false;

    std::string getTitleText() const override;
    WidgetLayout* createRootWidget() override;
    void rebuildHero();

    MyToggleTab* tabs_ = nullptr;
    ChangeSpellItem* spells_ = nullptr;
    TransferUnitItem* transfer_ = nullptr;
};

}  // namespace vh
