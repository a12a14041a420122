#pragma once

#include <vector>

#include "game/heroes/backpack/base_item_grid.h"

namespace engine {
class Touch;
}

namespace vh {

class HeroEquipDialog;

/// One of the seven places around the hero's figure where he wears a piece. It lights up while a
/// piece that fits is dragged, and a worn piece dragged from it back to the grid is taken off.
class HeroPutOnItem : public BaseItemGrid {
public:
    static HeroPutOnItem* create(HeroEquipDialog* dialog) {
        return engine::create<HeroPutOnItem>(dialog);
    }
    bool init(HeroEquipDialog* dialog);

    /// The picture that shows what the empty place takes.
    void setBackgroundImage(const ImageData* image);
    void setSlot(int type, int slot);
    int getEquipType() const { return type_; }
    int getSlot() const { return slot_; }
    void setUpgradeNotice(bool on) { upgradeNotice_ = on; }

    void setData(ItemPtr item) override;
    void setEmptyState() override;
    void setNoEmptyState() override;

    void putOffEquip();
    void swapDecorate();
    void turnOnLightForSwap();
    void turnOffLightForSwap();
    bool getTurnOnLight() const { return lit_; }

    /// The view hands its touches on to the place that took them.
    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);

private:
    void showUpgradeMark();
    void removeDragCopy();

    WeakPtr<HeroEquipDialog> dialog_;
    int type_ = 0;
    int slot_ = 0;
    bool touched_ = false;
    bool lit_ = false;
    bool upgradeNotice_ = false;
    RefPtr<engine::Sprite> emptyPicture_;
    RefPtr<engine::Sprite> backlight_;
};

/// The hero's seven worn places in the equipment dialog, and what is done on them by touch:
/// choosing a worn piece, dragging it off or to the other ring, and taking pieces put on from the
/// grid. The places live in the dialog's layout; the dialog hands the view its touches.
class HeroPutOnView {
public:
    HeroPutOnView(HeroEquipDialog& dialog, bool upgradeNotice);
    virtual ~HeroPutOnView() = default;

    /// Shows what is worn again.
    void refresh();
    BaseItemGrid* getActiveUI() const { return active_.get(); }
    std::vector<HeroPutOnItem*> getBaseItemGrids() const;
    HeroPutOnItem* getSlot(int slot) const { return slots_[slot]; }

    void setActiveUI(BaseItemGrid* cell);
    /// The "puton" button: into the place of the piece's type, a ring to the free ring place.
    void putOnEquip(BaseItemGrid* gridCell);
    /// Puts the grid cell's piece into the place; false, and nothing changed, when it may not.
    bool swapTwoItem(BaseItemGrid* gridCell, HeroPutOnItem* slotCell);
    /// A piece dragged from the grid and dropped at `point`; whether it was put on.
    bool hitTest(engine::Vec2 point, BaseItemGrid* gridCell);
    void turnOnLightMeansSwap(const BaseItemGrid* gridCell);
    void turnOffLightMeansSwap();
    /// After the rings have been exchanged.
    void swapDecorate(bool swapped);

    bool ccTouchBegan(const engine::Touch& touch);
    void ccTouchMoved(const engine::Touch& touch);
    void ccTouchEnded(const engine::Touch& touch);

private:
    /// The first place that takes pieces of the type, or null.
    HeroPutOnItem* slotOfType(int type) const;

    HeroEquipDialog& dialog_;
    std::vector<RefPtr<HeroPutOnItem>> slots_;
    WeakPtr<BaseItemGrid> active_;
    int touchedSlot_ = -1;
    bool upgradeNotice_;
};

}  // namespace vh
