#pragma once

#include "ui/builder/auto_base_dialog.h"

namespace vh {

class EnemyList;
enum class MineOwnerType;

/// The bubble over a tapped heap: when the player's own mine is next collected, that a mine is
/// worked out, or who defends it and what a robber would carry off.
class MinePopDialog : public AutoBaseDialog {
public:
    static MinePopDialog* create(int page);
    ~MinePopDialog() override;
    bool init(int page);

    /// Null unless it lists defenders.
    EnemyList* getEnemyList() const { return enemies_; }

private:
    WidgetLayout* createRootWidget() override { return loadDocument("dg_mine_res_pop"); }
    void showText(const std::string& text);
    void showDefenders(int page, bool showLoot);

    RefPtr<EnemyList> enemies_;
    int ownerType_ = -1;
};

}  // namespace vh
