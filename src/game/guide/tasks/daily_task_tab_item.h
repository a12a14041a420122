#pragma once

#include <vector>

#include "game/guide/model/tasks/daily_task_data.h"
#include "ui/layout/my_widget_layer.h"
#include "ui/widgets/button_info.h"

namespace vh {

class AnimItem;
class DailyTaskItem;
template <class View>
class ItemGrid;

/// A square of the bar under today's tasks. It lights up for a finished task; a chest on it opens
/// with a touch once enough tasks are finished.
class DailyTaskProgressItem : public MyWidgetLayer, public ButtonInfo {
public:
    /// The chests' places among the chest pictures.
    static constexpr int ZeusIconSize = 3;

    static DailyTaskProgressItem* create();
    static DailyTaskProgressItem* create(int chestIndex);

    bool init();
    bool init(int chestIndex);

    void setActive(bool active);
    /// A check on an opened chest, and the zeus that it holds.
    void showCheckAndNum(bool checked, int zeus);
    bool isChest() const { return chestIndex_ >= 0; }
    int getChestIndex() const { return chestIndex_; }

    void update(float dt) override { ButtonInfo::update(dt); }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    int chestIndex_ = -1;
    RefPtr<engine::Sprite> square_;
    RefPtr<engine::Node> chest_;
    RefPtr<engine::Node> check_;
    RefPtr<MyNumber> zeus_;
};

/// The daily tab of the tasks dialog: today's tasks as cards, and the bar of ten squares with the
/// chests. It asks for a fresh list when it is made, and shows it when it comes.
class DailyTaskTabItem : public MyWidgetLayer {
public:
    static constexpr int kSquareCount = 10;

    static DailyTaskTabItem* create() { return engine::create<DailyTaskTabItem>(); }
    ~DailyTaskTabItem() override;
    bool init();

    std::string getTitleText() const;
    void refreshData(bool keepScroll);
    void refresh() { refreshData(true); }

    void update(float dt) override;
    void onTouchEnded(const engine::Touch& touch) override;

    ItemGrid<DailyTaskItem>* getList() const { return list_; }
    DailyTaskProgressItem* getSquare(int number) const;
    InputLayer* getInputLayer() const { return input_; }
    /// The point at which the arrow shows a chest, or none.
    const AnimItem* getArrow() const { return arrow_; }

private:
    void fillCard(DailyTaskItem& card, int index);
    void buildSquares();
    void openChest(int index);
    /// Squares numbered from 1; a chest that names another is not shown.
    static bool isOnBar(const DailyTaskAccReward& chest, int index);

    ItemGrid<DailyTaskItem>* list_ = nullptr;
    std::vector<DailyTaskData> tasks_;
    std::vector<RefPtr<DailyTaskProgressItem>> squares_;
    /// The chests' numbers that the squares were built for.
    std::vector<int> chestsShown_;
    RefPtr<AnimItem> arrow_;
    RefPtr<InputLayer> input_;
};

}  // namespace vh
