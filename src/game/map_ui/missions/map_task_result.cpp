/*
 * Shows the outcome of a won map and takes its rewards without a tap. toFadeIn scales the dialog
 * up after a delay, toNormal starts the star bursts, and fetchReward then reports the map as
 * finished. The Msg_PickMapReward event brings onFetchRewardComplete, which refreshes the rewards
 * and lets the dialog close; until then closeCallback does nothing. Missions are looked up anew by
 * MapHelper::fightingID, so it must not change while the dialog is open.
 */
#include "game/map_ui/missions/map_task_result.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/scene/my_scene.h"
#include "core/scene/scene_manager.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "game/guide/model/missions/map_task_manager.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/map/model/map_helper.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/minimap/new_clear_map.h"
#include "game/map_ui/missions/mission_title_reward.h"
#include "ui/effects/anim_item.h"
#include "ui/effects/fly_effect_helper.h"
#include "ui/ui_hooks.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

// In seconds.
constexpr float kOpeningDelay = 1;
// How long the star bursts play before the rewards are fetched.
constexpr float kBurstTime = 1.5f;

constexpr int kFlyOrder = 9999;
constexpr float kFlyScale = 1.5f;
constexpr float kFlyStep = 40;

/// The main mission is number 0. Null when the current map has no such mission.
const MapTaskData* findMission(size_t number) {
    const auto* tasks = MapTaskManager::getInstance()->getMapTasks(MapHelper::fightingID);
    return tasks && number < tasks->missions.size() ? tasks->missions[number].get() : nullptr;
}

// Starts the rewards on a slant down to the left, so that they do not cover each other. From a
// centre of (480, 320) the first starts at (480, 280) and the second at (440, 240), because y
// changes before the call and x after it.
void showFlyingRewards() {
    Vec2 point = Size(UIHelper::getVisibleWidth(), UIHelper::getVisibleHeight()).center();
    for (const auto& [icon, amount] : MapTaskManager::getInstance()->getFlyRewards()) {
        point.y -= kFlyStep;
        FlyEffectHelper::showFlyEffect(amount, *icon, Director::get().getRunningScene(), point,
                                       kFlyOrder, kFlyScale);
        point.x -= kFlyStep;
    }
}

}  // namespace

WidgetLayout* MapTaskResult::createRootWidget() {
    return loadDocument("dg_map_task_result");
}

bool MapTaskResult::init() {
    if (!AutoBaseDialog::init()) return false;

    if (const MapTaskData* main = findMission(0)) addRewards("mapReward", *main);
    // The main mission is number 0, so the numbers from 1 in the widget names also index the
    // missions.
    for (int number = 1; number <= MapTaskManager::kStarsPerMap; ++number) {
        const MapTaskData* mission = findMission(number);
        setShown(HString::format("mission%d", number), mission != nullptr);
        if (mission) addAssistMission(number, *mission);
    }

    scheduleUpdate();
    EventUtil::addListener(this, &MapTaskResult::onFetchRewardComplete,
                           MyProtocal::Msg_PickMapReward);
    return true;
}

MissionTitleReward* MapTaskResult::addRewards(std::string_view where, const MapTaskData& mission) {
    auto* rewards = place(where, MissionTitleReward::create(MissionTitleReward::Mode::RewardOnly));
    rewards->setData(mission);
    addInput(rewards);
    return rewards;
}

void MapTaskResult::addAssistMission(int number, const MapTaskData& mission) {
    // Entry 0 belongs to mission 1. The list has no gaps, since a map that lacks mission 2 lacks
    // mission 3 too, and onFetchRewardComplete counts on that.
    assistRewards_.push_back(addRewards(HString::format("starReward%d", number), mission));

    const std::string starName = HString::format("star%d", number);
    setText(HString::format("describe%d", number),
            tr(mission.getRewarded() ? "map_task_rewarded" : mission.getName()));

    // A star earned earlier is drawn at once, one earned now gets a burst, and one not earned
    // stays as the layout has it.
    if (mission.getRewarded()) {
        setImage(starName, image_ui_star_big);
    } else if (mission.getCompleted() || mission.isFinished()) {
        addBurst(*member(starName));
    }
}

// Puts the figure beside the star, under the same parent, and hides it until toNormal. An item
// without a figure never enters bursts_, so toNormal and update use the skeleton without a null
// check.
void MapTaskResult::addBurst(const Node& star) {
    auto* burst = engine::create<AnimEffectItem>(star_levefinished);
    Skeleton* figure = burst->getSkeleton();
    if (!figure || !star.getParent()) return;

    figure->setPosition(star.getPosition());
    figure->setVisible(false);
    star.getParent()->addChild(figure);
    bursts_.push_back(burst);
}

void MapTaskResult::toFadeIn() {
    uiHooks().onDialogOpening();
    SoundManager::sharedManager()->playCampSfx(CampSfx::Open);
    MyWidgetLayer::toFadeIn();

    // Scale 0 keeps the dialog out of sight during the delay. It then overshoots to 1.15 and
    // settles at 1, so toNormal comes about 1.2 seconds after this call.
    setScale(0);
    runAction(sequence(delay(kOpeningDelay), scaleTo(0.1f, 1.15f), scaleTo(0.1f, 1),
                       call({this, &MapTaskResult::toNormal})));
    EscHelper::shareHelper()->pushDialog(this);
}

void MapTaskResult::toNormal() {
    AutoBaseDialog::toNormal();

    for (AnimEffectItem* burst : bursts_) {
        burst->getSkeleton()->setVisible(true);
        burst->changePlayer(AnimItem::kDefaultAni);
    }
    runAction(sequence(delay(kBurstTime), call({this, &MapTaskResult::fetchReward})));
}

void MapTaskResult::update(float dt) {
    if (getState() != State::Normal) return;

    for (AnimEffectItem* burst : bursts_) burst->update(dt);
}

void MapTaskResult::fetchReward() {
    MapTaskManager& missions = *MapTaskManager::getInstance();

    // A map without missions has nothing to wait for.
    closable_ = !missions.getMapTasks(MapHelper::fightingID);
    // closable_ is set before this call, so that an event arriving while it still runs has the
    // last word.
    missions.onMapFinished(MapHelper::fightingID);
}

void MapTaskResult::onFetchRewardComplete() {
    for (size_t index = 0; index < assistRewards_.size(); ++index) {
        // Not null: each entry was made in init for a mission that exists under this number.
        assistRewards_[index]->setData(*findMission(index + 1));
    }
    showFlyingRewards();
    closable_ = true;
}

void MapTaskResult::closeCallback() {
    if (closable_) AutoBaseDialog::closeCallback();
}

void MapTaskResult::toFinish() {
    AutoBaseDialog::toFinish();

    if (MapLayer::_currentInstance) MapLayer::_currentInstance->getClearMap()->show();
    MapHelper::handleAchivment();

    SceneManager& scenes = *SceneManager::sharedManager();
    if (scenes.getCurrentSceneType() == SceneType::Map) {
        NewbieGuideMgr::SharedManager()->open_guide_5_first_finishMap(scenes.getCurrentScene());
    }
}

}  // namespace vh
