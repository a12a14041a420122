#pragma once

#include <utility>
#include <vector>

#include "ui/layout/my_widget_layer.h"
#include "ui/lists/item_grid.h"

namespace vh {

class ClassType;
class ClipNode;
class MyNumber;
class UnitDescrControl;
class UnitInfoPanel;

/// A slot of the strip of donated soldiers: one class and how many.
class LeagueArmyItem : public MyWidgetLayer {
public:
    bool init();
    void setData(const ClassType* unitClass, int count);
    void setFocused(bool focused);

    const ClassType* getUnitClass() const { return unitClass_; }
    int getNum() const { return count_; }

private:
    const ClassType* unitClass_ = nullptr;
    int count_ = 0;
    engine::Sprite* empty_ = nullptr;
    RefPtr<engine::Node> icon_;
    RefPtr<engine::Node> focus_;
};

/// The soldiers that league members gave the player, each class with its figure, numbers and
/// description.
class LeagueArmyTabItem : public MyWidgetLayer {
public:
    static constexpr int kSlots = 12;

    bool init();

    void setActiveUI(int index);
    int getActiveIndex() const { return active_; }
    ItemGrid<LeagueArmyItem>* getSlots() const { return slots_; }
    void showUnitInfo(const ClassType* unitClass);

private:
    void fillSlot(LeagueArmyItem& slot, int index);

    std::vector<std::pair<const ClassType*, int>> units_;
    int active_ = -1;
    ItemGrid<LeagueArmyItem>* slots_ = nullptr;
    UnitInfoPanel* info_ = nullptr;
    UnitDescrControl* description_ = nullptr;
    engine::Sprite* stage_ = nullptr;
    RefPtr<ClipNode> figure_;
};

}  // namespace vh
