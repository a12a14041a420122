#pragma once

#include <vector>

#include "assets/skeleton/skeleton_clip.h"
#include "ui/builder/auto_base_dialog.h"
#include "ui/lists/item_grid.h"

namespace vh {

class ClassType;
class ScrollPanel;

/// A boss's portrait in the list, lit while he is the one shown.
class BossListCell : public engine::Node {
public:
    bool init();
    void show(const ClassType* boss, bool selected);

private:
    engine::Sprite* backlight_ = nullptr;
    engine::Sprite* frame_ = nullptr;
    engine::Sprite* portrait_ = nullptr;
};

/// The notice board of the boss rush: every boss with his figure, his spells and his drops.
class MapBossrushInfoDialog : public AutoBaseDialog {
public:
    bool init();
    void showBossInfo(const ClassType* boss);

    /// Null for a row that is out of sight.
    BossListCell* getCell(int index) const { return list_->viewAt(index); }

    void toFadeIn() override;
    void toFadeOut() override;
    void toFinish() override;
    void update(float dt) override { figure_.advance(dt); }

private:
    WidgetLayout* createRootWidget() override { return loadDocument("dg_map_bossrushinfo"); }

    void fillCell(BossListCell& cell, int index);
    void showFigure();
    void showBossSpell();
    void showDrops();
    /// Sends the map's menu away while the board is open, and brings it back after.
    static void tellMap(bool isOpen);

    std::vector<const ClassType*> bosses_;
    const ClassType* selected_ = nullptr;

    ItemGrid<BossListCell>* list_ = nullptr;
    ScrollPanel* spells_ = nullptr;
    SkeletonClip figure_;
};

}  // namespace vh
