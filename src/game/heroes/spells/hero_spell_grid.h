#pragma once

#include <vector>

#include "game/player/model/packs/spell_info.h"
#include "ui/lists/item_grid.h"

namespace vh {

class BaseSpellItem;
class SelectSpellItem;

/// The hero's spells as a scrolling grid of spell cells. One cell is active: the owner shows its
/// spell, and a tap on a filled cell asks the owner what can be done with it. The grid keeps
/// copies, so its owner hands it the spell book's lists again after a change.
class HeroSpellGrid : public ItemGridBase {
public:
    using Spells = std::vector<SpellInfo*>;

    /// What the grid tells, and asks, the dialog that holds it.
    struct Owner {
        /// A cell became active; the owner shows its spell (none for an empty cell).
        Callback<void(BaseSpellItem&)> show;
        /// A filled cell was tapped.
        Callback<void(BaseSpellItem&)> tapped;
        /// While true the grid ignores touches, as when a chooser is open over it.
        Callback<bool()> isBusy;
    };

    static HeroSpellGrid* create(engine::Size size, Owner owner, const Spells& spells, int rows,
                                 int columns) {
        return engine::create<HeroSpellGrid>(size, std::move(owner), spells, rows, columns);
    }
    bool init(engine::Size size, Owner owner, const Spells& spells, int rows, int columns);

    /// Shows these spells, leaving out the scrolls that are used up. `keepOffset` leaves the
    /// view where it was scrolled to.
    void setData(const Spells& spells, bool keepOffset = false);
    const std::vector<SpellInfo>& getData() const { return spells_; }

    BaseSpellItem* getActiveUI() const { return activeCell_.get(); }
    /// The previous active cell goes idle; the new one is focused, and the owner shows it.
    void setActiveUI(BaseSpellItem* cell);
    int getActiveIndex() const { return activeIndex_; }
    void setActiveIndex(int index) { activeIndex_ = index; }

    /// Whether the cells wobble when their next level is affordable.
    bool getCanWobble() const { return canWobble_; }
    void setCanWobble(bool can) { canWobble_ = can; }

    /// Null when its row is out of sight.
    BaseSpellItem* ItemAtIndex(int index) const;
    /// -1 for a cell that is in no grid.
    static int ItemIndex(const BaseSpellItem* cell);

protected:
    engine::Node* makeView() override;
    void fillView(engine::Node& view, int index) override;
    void gridViewCellTouchDown(GridView* grid, GridViewCell* cell,
                               const engine::Touch& touch) override;

private:
    void updateItemData(BaseSpellItem& cell, int index);
    void tapped(int index);
    bool isBusy() const { return owner_.isBusy && owner_.isBusy(); }

    Owner owner_;
    int cellCount_ = 0;
    std::vector<SpellInfo> spells_;
    WeakPtr<BaseSpellItem> activeCell_;
    int activeIndex_ = 0;
    bool canWobble_ = true;
};

/// The chooser's strip of spells, side by side. A touch that moves more than a few points is a
/// drag, and chooses nothing, however little the strip scrolls.
class SelectSpellGrid : public ItemGridBase {
public:
    using Filler = Callback<void(SelectSpellItem&, int index)>;

    /// Fills the rectangle `where` of the owner's layout.
    static SelectSpellGrid* addTo(MyWidgetLayer& owner, std::string_view where, Filler fill);
    bool init(engine::Size size, Filler fill);

    /// Null for a cell that is out of sight.
    SelectSpellItem* viewAt(int index) const;
    bool getIsMoved() const { return moved_; }

protected:
    engine::Node* makeView() override;
    void fillView(engine::Node& view, int index) override;
    void gridViewCellTouchDown(GridView* grid, GridViewCell* cell,
                               const engine::Touch& touch) override;
    void gridViewCellTouchMoved(GridView* grid, GridViewCell* cell,
                                const engine::Touch& touch) override;
    void gridViewCellTouchUp(GridView* grid, GridViewCell* cell,
                             const engine::Touch& touch) override;

private:
    Filler fill_;
    bool moved_ = false;
};

}  // namespace vh
