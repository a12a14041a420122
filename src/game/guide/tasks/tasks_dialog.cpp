/*
 * Puts three contents behind the heads of one tab widget and lets only the open one take touches.
 * `init` creates the contents, registers each with the tab widget and with the dialog's input
 * group, and then opens the first tab. A tab's callback switches the touch input over, while
 * `update` works out the badges on the heads from the rewards that wait. The order growth, daily,
 * achievement is shared by the `Tab` enum, the arrays in `init` and `enableOnly` and the head
 * indices in `update`, so a new tab has to take the same position in all of them.
 */
#include "game/guide/tasks/tasks_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "game/guide/achievements/achievement_info.h"
#include "game/guide/model/tasks/daily_task_manager.h"
#include "game/guide/model/tasks/growth_task_manager.h"
#include "game/guide/tasks/daily_task_tab_item.h"
#include "game/guide/tasks/growth_task_tab_item.h"
#include "ui/layout/touch_groups.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/my_tab_btn.h"
#include "ui/widgets/my_toggle_tab.h"

namespace vh {

using namespace engine;

namespace {

constexpr Size kActiveHead{165, 72};
constexpr Size kInactiveHead{165, 65};
constexpr float kTabsLift = 10;
constexpr float kNoticeSize = 24;

}  // namespace

WidgetLayout* TasksDialog::createRootWidget() {
    return loadLayout(json_ui_tasks);
}

bool TasksDialog::init() {
    if (!MyCampDialog::init()) return false;

    tabs_ = place("panel", MyToggleTab::create(widget("panel")->getContentSize()));
    UIHelper::moveNode(tabs_, {0, kTabsLift});
    tabs_->setHeadActiveSize(kActiveHead);
    tabs_->setHeadInActiveSize(kInactiveHead);
    addInput(tabs_);

    nothingYet_ = addLabel("notify", tr("no_rank_yet"), kNoticeSize);
    nothingYet_->setVisible(false);

    growth_ = GrowthTaskTabItem::create();
    daily_ = DailyTaskTabItem::create();
    achievements_ = AchievementInfo::create();
    const std::pair<MyWidgetLayer*, const char*> tabs[] = {
        {growth_, "growth_task"}, {daily_, "daily_task"}, {achievements_, "my_achievement"}};
    const MyTabBtn::Handler callbacks[] = {{this, &TasksDialog::growthTabCallback},
                                           {this, &TasksDialog::dailyTabCallback},
                                           {this, &TasksDialog::myAchievementCallback}};
    InputLayer* inputs[] = {growth_->getInputLayer(), daily_->getInputLayer(),
                            achievements_->getInputLayer()};
    for (int i = 0; i < 3; ++i) {
        MyWidgetLayer* content = tabs[i].first;
        // Without this the centre anchor set next would not count when the content is positioned.
        content->setIgnoreAnchorPointForPosition(false);
        content->setAnchorPoint(Anchor::kCenter);
        tabs_->addTab(tr(tabs[i].second), callbacks[i], content);
        tabs_->addInputLayerSet({inputs[i]});
        getInputLayerGroup()->addInputLayer(inputs[i]);
    }

    // Comes after the loop, since the index refers to a tab that `addTab` has to have created.
    tabs_->setActivatedIndex(static_cast<int>(Tab::Growth));
    // What a card or a chest pays is in the purse at once, and the dialog's own bar shows it.
    EventUtil::addListener(this, &TasksDialog::syncData, MyProtocal::Msg_SyncData);
    scheduleUpdate();
    return true;
}

void TasksDialog::showTab(Tab tab) {
    tabs_->setActivatedIndex(static_cast<int>(tab));
}

TasksDialog::Tab TasksDialog::getCurrentTab() const {
    return static_cast<Tab>(tabs_->getActivatedIndex());
}

void TasksDialog::update(float dt) {
    MyCampDialog::update(dt);
    // A hidden dialog leaves its badges as they were; they are worked out again on the first
    // update after it is shown.
    if (!isVisible()) return;

    const Tab open = getCurrentTab();
    const auto& heads = tabs_->getMyTabBtnsArray();
    // The open tab gets no badge even if a reward waits, and its manager is then not asked at all,
    // because `&&` stops at the first false operand.
    heads[0]->showNotify(open != Tab::Growth &&
                         GrowthTaskManager::getInstance()->hasUnFetchedReward());
    heads[1]->showNotify(open != Tab::Daily &&
                         DailyTaskManager::getInstance()->hasUnFetchedReward());
    heads[2]->showNotify(open != Tab::Achievement && AchievementInfo::isHaveAchieveCollect());
}

void TasksDialog::enableOnly(Tab tab) {
    InputLayer* inputs[] = {growth_->getInputLayer(), daily_->getInputLayer(),
                            achievements_->getInputLayer()};
    // With `Daily` open the comparison holds for i = 1 alone, so the other two inputs are switched
    // off in the same pass.
    for (int i = 0; i < 3; ++i) inputs[i]->settouchEnable(i == static_cast<int>(tab));
}

void TasksDialog::growthTabCallback() {
    enableOnly(Tab::Growth);
}

void TasksDialog::dailyTabCallback() {
    enableOnly(Tab::Daily);
}

void TasksDialog::myAchievementCallback() {
    enableOnly(Tab::Achievement);
    nothingYet_->setVisible(false);
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
}

}  // namespace vh
