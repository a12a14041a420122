/*
 * Shows the growth tasks as a row of cards, copied from the manager when the tab is made and again
 * at each refresh message.
 */
#include "game/guide/tasks/growth_task_tab_item.h"

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "game/guide/model/tasks/growth_task_manager.h"
#include "game/guide/tasks/daily_task_item.h"
#include "game/guide/tasks/task_progress.h"
#include "ui/layout/touch_groups.h"
#include "ui/lists/item_grid.h"

namespace vh {

namespace {

constexpr float kCardGap = 10;

GrowthTaskManager& manager() {
    return *GrowthTaskManager::getInstance();
}

}  // namespace

GrowthTaskTabItem::~GrowthTaskTabItem() {
    // Ends what init() registered, so that no message calls a destroyed tab.
    EventUtil::removeListener(this, MyProtocal::Msg_RefreshGrowthTask);
}

bool GrowthTaskTabItem::init() {
    if (!MyWidgetLayer::init()) return false;
    // The daily tab's layout, whose squares stay empty.
    setRootLayout("daily_task_tab_item");
    EventUtil::addListener(this, &GrowthTaskTabItem::refresh, MyProtocal::Msg_RefreshGrowthTask);

    list_ = ItemGrid<GrowthTaskItem>::addTo(
        *this, "content", {this, &GrowthTaskTabItem::fillCard},
        {.direction = ScrollDirection::Horizontal, .gap = kCardGap});

    // The name says daily, but this asks the growth manager. The listener and the list must exist
    // by now, as refresh() uses the list.
    manager().refreshDailyTaskFromServer();
    refreshData(false);
    showCardInView(*list_, TaskProgress::firstWaiting(tasks_, &GrowthTaskData::isRewardWaiting));

    UIHelper::setUIBoardDown(widget("bottom"));
    input_ = InputLayer::create(this);
    return true;
}

void GrowthTaskTabItem::refreshData(bool keepScroll) {
    // Taken before the cards are rebuilt; the first call, from init(), does not restore it.
    const engine::Vec2 offset = list_->getContentOffset();
    tasks_ = manager().getTasks();
    list_->updateCount(static_cast<int>(tasks_.size()));
    list_->refresh();
    if (keepScroll) list_->setContentOffset(offset);
}

// The index is valid because refreshData() replaces tasks_ before it sets the list's count.
void GrowthTaskTabItem::fillCard(GrowthTaskItem& card, int index) {
    card.setData(tasks_[index]);
}

}  // namespace vh
