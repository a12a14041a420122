#pragma once

#include "game/map/buildings/map_building.h"

// The places that open a dialog when the hero stops at them.

namespace vh {

/// Hires out troops.
class MapBarrack : public MapBuilding {
public:
    bool init(const engine::Rect& rect);
    void onHeroStop() override;

private:
    void onDialogClosed();

    bool isOpen_ = false;
};

/// The mirror, at which the hero changes his equipment.
class MapChangeEquip : public MapBuilding {
public:
    bool init(const engine::Rect& rect);
    void onHeroStop() override;

private:
    void onDialogClosed();
};

/// The notice board that explains the boss rush.
class MapBossrushBoard : public MapItemForHeroAction {
public:
    bool init(const engine::Rect& rect);
    void onHeroStop() override;
    void showBossrushDlg();
};

/// Sells potions, tools and equipment.
class MapPumpkinShop : public MapBuilding {
public:
    bool init(const engine::Rect& rect);
    void onHeroStop() override;

private:
    void onDialogClosed();

    bool isOpen_ = false;
};

/// Offers one task of the campaign.
class MapPumpkinTask : public MapBuilding {
public:
    bool init(const engine::Rect& rect, int taskType, int taskId);
    void onHeroStop() override;

    int getTaskType() const { return taskType_; }
    int getTaskId() const { return taskId_; }

private:
    int taskType_ = 0;
    int taskId_ = 0;
    bool isOpen_ = false;
};

}  // namespace vh
