#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/dialogs/close_button_dialog.h"

namespace vh {

class LevelDialogRenderHeadAnimItem;
class UnitOpenConfig;

/// Something that a level unlocks.
struct LvlData {
    RefPtr<engine::Node> picture;
    std::string text;
};

/// Shows one unlock.
class LvlItem : public MyWidgetLayer {
public:
    bool init();
    void setData(const LvlData& data);
};

/// Celebrates the player's new level: what has grown, and what this level and the next unlock. A
/// tap closes it. If it has unlocked troops, it finishes after the `LevelReward` that follows.
class LevelDialog : public CloseButtonDialog {
public:
    LevelDialog();
    ~LevelDialog() override;
    bool init();

    void toFadeIn() override;
    void toFinish() override;
    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    WidgetLayout* createRootWidget() override;

    void addGrowthRows(int level);
    void addUnlocks(int level);
    std::vector<LvlData> getLvlupsAndNextLvlups(int level, bool next);
    void addUnlockCells(std::string_view where, const std::vector<LvlData>& unlocks, float offset);

    std::unique_ptr<LevelDialogRenderHeadAnimItem> head_;
    const UnitOpenConfig* unlockedUnit_ = nullptr;
    float shownTime_ = 0;
};

}  // namespace vh
