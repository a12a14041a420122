#pragma once

#include "game/hud/my_camp_dialog.h"
#include "ui/lists/item_grid.h"

namespace vh {

class UnlockUpdateGroupItem;

/// The families side by side, in the order in which they unlock.
class UnlockUpdateGrid : public ItemGridBase {
public:
    bool init(engine::Size viewSize);

    /// Null for a column that is out of sight.
    UnlockUpdateGroupItem* ItemAtIndex(int index) const;

private:
    engine::Node* makeView() override;
    void fillView(engine::Node& view, int index) override;
};

/// The overview of all upgrade lines.
class UnitUnlockUpdateDialog : public MyCampDialog {
public:
    static inline WeakPtr<UnitUnlockUpdateDialog> s_instance;

    bool init();
    UnlockUpdateGrid* getGrid() const { return grid_; }
    void update(float dt) override;

private:
    std::string getTitleText() const override;
    WidgetLayout* createRootWidget() override;
    void refresh();

    RefPtr<UnlockUpdateGrid> grid_;
};

}  // namespace vh
