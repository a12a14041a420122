/*
 * Offers a task with its aim, description and rewards, and starts it when the button is pressed.
 * init looks the task up by category and id and fails if there is none; the number of rewards
 * decides how they are laid out. The dialog keeps only the category and the id, not the task
 * itself, so startTaskCallback looks it up afresh before it closes the dialog and hands the task
 * over.
 */
#include "game/map_ui/objects/pumpkin_task_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "core/scene/scene_manager.h"
#include "engine/sprites/sprite.h"
#include "game/guide/model/tasks/task_configs.h"
#include "game/guide/tasks/pumpkin_task_tab_item.h"
#include "game/guide/tasks/task_title.h"
#include "game/hud/reward_panel.h"
#include "game/items/item_base.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_hero_data.h"
#include "game/player/model/reward.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr Size kMainPictureSize(40, 40);

const ImageData* pictureOf(const Reward& reward) {
    // A negative lookId, such as -1, is read as 0. An item without a picture falls back on the one
    // for its reward type.
    const ImageData* picture =
        ItemBase::getImageData(reward.itemTypeId, std::max(reward.lookId, 0));
    return picture ? picture : ResourceDataHelper::getItemUIImageData(reward.getType());
}

}  // namespace

PumpkinTaskDialog* PumpkinTaskDialog::create(TaskCategory category, int id) {
    return engine::create<PumpkinTaskDialog>(category, id);
}

WidgetLayout* PumpkinTaskDialog::createRootWidget() {
    return loadLayout(json_ui_pumpkin_task);
}

std::string PumpkinTaskDialog::getTitleText() const {
    return tr("pumpkin_task");
}

bool PumpkinTaskDialog::init(TaskCategory category, int id) {
    const TaskConfig* task = TaskConfigs::Instance()->getTask(category, id);
    // The lookup is tested before the base class builds the dialog, so an unknown task stops here.
    if (!task || !MyMapDialog::init()) return false;

    category_ = category;
    id_ = id;

    place("descriptionTitle", TaskTitle::create(tr("task_title")));
    place("targetTitle", TaskTitle::create(tr("task_target")));
    place("rewardTitle", TaskTitle::create(tr("task_reward")));
    start_ = addTextButton("startTaskBtn", tr("start_task"),
                           {this, &PumpkinTaskDialog::startTaskCallback});

    showTaskDetail(*task);
    return true;
}

void PumpkinTaskDialog::showTaskDetail(const TaskConfig& task) {
    addLabel("taskName", task.getName(), 24, Anchor::kLeft);
    addText("targetText", task.getAim(), 20);
    addText("descriptionText", task.getDescribe(), 20, TextAlignment::Left, VerticalAlignment::Top);

    // A finished task shows its second list of rewards in place of the first.
    const bool isFinished = task.getStatus() == TaskStatus::Finished;
    showRewardPanelData(isFinished ? task.getRewards2() : task.getRewards());
}

void PumpkinTaskDialog::showRewardPanelData(const TaskConfig::Rewards& rewards) {
    // A single reward stands alone in the first pair's place. With two or three, the first becomes
    // the main reward, with frame and level, and the others go to pairs 2 and 3. An empty list, or
    // one of more than three, shows nothing.
    if (rewards.size() == 1) return addRewardPair("rewardPair1", *rewards[0]);
    if (rewards.size() != 2 && rewards.size() != 3) return;

    showMainReward(*rewards[0]);
    addRewardPair("rewardPair2", *rewards[1]);
    if (rewards.size() == 3) addRewardPair("rewardPair3", *rewards[2]);
}

void PumpkinTaskDialog::showMainReward(const Reward& reward) {
    Sprite* frame = Sprite::createWithFrameName(HString::format("reward_color_%d", reward.color));
    UIHelper::setScaleAsWidaget(widget("icon"), frame);
    // The frame goes in before the picture, so that the picture is drawn over it.
    place("icon", frame);
    place("icon", ResourceDataHelper::createSpirte(
                      pictureOf(reward), nullptr, kMainPictureSize.width, kMainPictureSize.height));

    // Experience leads the list when a task gives no item: it has no level, so its amount stands
    // in the level's place.
    if (reward.level < 0) {
        // A level of -1 with a count of 500 shows a plain 500, without the level picture.
        place("level", ImageNumberPair::create(static_cast<const ImageData*>(nullptr),
                                               std::to_string(reward.getCount())));
        return;
    }
    // A level of 0 still counts as a level and is shown here.
    place("level", ImageNumberPair::create(&image_spell_spelllv, std::to_string(reward.level)));
}

void PumpkinTaskDialog::addRewardPair(std::string_view where, const Reward& reward) {
    place(where, RewardPair::create(pictureOf(reward), std::to_string(reward.getCount())));
}

void PumpkinTaskDialog::startTaskCallback() {
    const TaskConfig* task = TaskConfigs::Instance()->getTask(category_, id_);
    // If the task cannot be found any more, nothing happens and the dialog stays open.
    if (!task) return;

    setVisible(false);
    EscHelper::shareHelper()->popDialog(this);
    PumpkinTaskTabItem::startTask(SceneManager::sharedManager()->getCurrentSceneType(), *task);
    MapData::instance().getHeroData()->setGoHome(false);
}

}  // namespace vh
