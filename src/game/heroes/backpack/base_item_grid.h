#pragma once

#include "game/items/item_base.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class CircleCounter;
class EquipEffect;
class StarLevel;

/// The square cell of an item in any scrolling item grid: the quality frame and icon, the count and
/// level badges, the marks for new, unknown and upgraded items, the equipment's glow and a gem's
/// grade. It is empty, filled or locked, and focused or not.
class BaseItemGrid : public MyWidgetLayer {
public:
    static BaseItemGrid* create() { return engine::create<BaseItemGrid>(); }
    bool init();

    /// Null empties the cell.
    virtual void setData(ItemPtr item);
    virtual const ItemPtr& getData() const { return item_; }

    virtual void setBgIcon(int color);
    virtual void setContentIcon(const ImageData& image);

    virtual void setFocusState();
    virtual void setIdelState();
    virtual void setEmptyState();
    virtual void setNoEmptyState();
    virtual void setLockState();

    virtual bool getIsLocked() const { return locked_; }
    virtual bool getIsFocus() const { return focus_; }
    virtual bool getIsEmpty() const { return empty_; }
    /// The linear index in the grid, written on every refill.
    virtual int getItemID() const { return itemId_; }
    virtual void setItemID(int id) { itemId_ = id; }
    virtual int getSTATE() const { return state_; }

    virtual void startAnimation();
    virtual void stopAnimation();

    void freshLevel();
    void refreshWeaponEffect();
    void showNotify(bool show);
    /// Cells show no gem mark: a gem's grade is its `StarLevel`.
    void setGemType(int gemType);

    /// Only the backpack marks new items.
    void setInBackpack(bool inBackpack) { inBackpack_ = inBackpack; }
    bool isInBackpack() const { return inBackpack_; }
    bool isLevelBadgeShifted() const { return levelShifted_; }
    engine::Sprite* getUnknownMark() const { return unknownMark_; }
    engine::Sprite* getNewMark() const { return newMark_; }
    engine::Sprite* getNotifyMark() const { return notify_; }
    StarLevel* getStarLevel() const { return starLevel_; }

protected:
    MyNumber* getLevelNumber() const { return level_; }
    /// Where the glow puts a gem's charm, from the corner that the art gives it.
    void setGemShift(engine::Vec2 shift) { gemShift_ = shift; }
    engine::Sprite* getFrame() const { return frame_; }
    // For cells that show other things than items: pets, legend pieces.
    engine::Sprite* iconSprite() const { return icon_; }
    engine::Sprite* levelPlate() const { return plate_; }
    engine::Sprite* levelStar() const { return star_; }

    int state_ = 0;

private:
    void addBadges();
    void showLevelBadge(bool shifted);
    void shiftLevelBadge(bool shifted);
    bool showsCount() const;
    void removeStarLevel();

    ItemPtr item_;
    bool locked_ = false;
    bool focus_ = false;
    bool empty_ = true;
    int itemId_ = -1;
    bool levelShifted_ = false;
    bool inBackpack_ = false;

    RefPtr<engine::Sprite> highlight_;
    RefPtr<engine::Sprite> frame_;
    RefPtr<engine::Sprite> icon_;
    RefPtr<CircleCounter> counter_;
    RefPtr<MyNumber> level_;
    RefPtr<engine::Sprite> plate_;
    RefPtr<engine::Sprite> star_;
    RefPtr<engine::Sprite> upgraded_;
    RefPtr<engine::Sprite> gemMark_;
    RefPtr<engine::Sprite> unknownMark_;
    RefPtr<engine::Sprite> newMark_;
    RefPtr<EquipEffect> glow_;
    RefPtr<StarLevel> starLevel_;
    RefPtr<engine::Sprite> notify_;
    engine::Vec2 gemShift_;
};

}  // namespace vh
