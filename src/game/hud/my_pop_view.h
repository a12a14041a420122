#pragma once

#include <vector>

#include "game/player/model/packs/spell_info.h"
#include "ui/dialogs/close_button_dialog.h"

namespace vh {

class SelectSpellGrid;
class SelectSpellItem;

/// The spell chooser: a strip of spells under a pointer. It is placed by the middle of its top
/// edge, shown by `open(owner)`, and closes at a choice or at a touch elsewhere, which it lets
/// through.
class MyPopView : public CloseButtonDialog {
public:
    using ChoiceHandler = Callback<void(const SpellInfo&)>;

    static MyPopView* create(ChoiceHandler onChosen);
    bool init(ChoiceHandler onChosen);

    /// Whether a beginner is shown which spells would fit a free slot. It comes before `setData`.
    void setHintsAtFreeSlots(bool hints) { hintsAtFreeSlots_ = hints; }
    void setData(const std::vector<SpellInfo*>& spells);

    void setTriangleOffsetX(float dx);
    SelectSpellGrid* getSelectGrid() const { return grid_; }

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    WidgetLayout* createRootWidget() override { return loadLayout("pop_dialog"); }
    void setContentBackground() override;

    void fillCell(SelectSpellItem& cell, int index);
    const SpellInfo* spellAt(int index) const;
    void choose(int index);

    ChoiceHandler onChosen_;
    std::vector<SpellInfo> spells_;
    bool hintsAtFreeSlots_ = false;
    RefPtr<SelectSpellGrid> grid_;
    RefPtr<engine::Sprite> triangle_;
};

}  // namespace vh
