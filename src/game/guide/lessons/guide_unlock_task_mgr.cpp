/*
 * Starts the fight that shows off a newly unlocked class, and runs the mascot's talk inside it.
 * The map side calls `unlockUnit`, which leaves the fight's data on the blackboard and switches
 * scene; the fight side calls `openGuide`, which lays a mask and the mascot over the war scene.
 * From then on touches on the mask advance the lines through `onClick`, while the per-frame
 * `update` animates the mascot and cleans up once it has left.
 */
#include "game/guide/lessons/guide_unlock_task_mgr.h"

#include "assets/strings/localized_string.h"
#include "config/configs_manager.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/base/scheduler.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/fight/model/war_info_data.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/guide/widgets/guide_pumkin_spine.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_ids.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {

// The class id is stored as text under "name", and only the first formation is read: a name of "7"
// and a first formation id of 31 give class 7 against formation 31.
void GuidUnlockConfig::fromJson(const Json::Value& entry) {
    classId = HString(JsonUtil::getString(entry, "name")).to<int>(-1);
    enemyFormation = JsonUtil::asInt(JsonUtil::at(entry, "formations", 0, "id"), -1);
    self.fromJson(JsonUtil::member(entry, "self"));
    talk = JsonUtil::AsVector<std::string>(JsonUtil::member(entry, "talk"));
}

namespace {

constexpr int kMaskZ = 10000;
constexpr int kMascotZ = 10001;
/// The level at which a class without a fight of its own is pointed out in the camp instead.
constexpr int kCampUnlockLevel = 2;

}  // namespace

GuideUnlockTaskMgr* GuideUnlockTaskMgr::SharedManager() {
    static GuideUnlockTaskMgr instance;
    return &instance;
}

// The first `SharedManager` call schedules the update; frames without a talk return at once on
// `active_`.
GuideUnlockTaskMgr::GuideUnlockTaskMgr() {
    engine::Scheduler::get().scheduleUpdate(this);
}

GuideUnlockTaskMgr::~GuideUnlockTaskMgr() = default;

// Replaces the whole table. Of two entries with the same class id, the later one wins.
void GuideUnlockTaskMgr::initConfigs(const Json::Value& entries) {
    configs_.clear();
    for (const Json::Value& entry : JsonUtil::elements(entries)) {
        GuidUnlockConfig config;
        config.fromJson(entry);
        configs_[config.classId] = config;
    }
}

// The reference points into the table or at a shared default, so it must not be kept across
// `initConfigs`.
const GuidUnlockConfig& GuideUnlockTaskMgr::getUnlockConfig(int classId) const {
    static const GuidUnlockConfig kDefault;
    const auto found = configs_.find(classId);
    return found == configs_.end() ? kDefault : found->second;
}

bool GuideUnlockTaskMgr::unlockUnit(int classId) {
    const auto found = configs_.find(classId);
    if (found == configs_.end()) {
        if (player().getLevel() == kCampUnlockLevel) {
            blackboard().putValue(MyProtocal::kGuideUnlockTask, true);
        }
        return false;
    }

    // Back from the fight, the map shows its win without settling it again.
    const bool levelledUp = blackboard().getAndRemoveValue<bool>(MyProtocal::kFightUpLevelForGuide);
    if (MapHelper::isWinCondition() && MapHelper::fightingID != map_id::kTutorial && !levelledUp) {
        blackboard().putValue(MyProtocal::kFightGuideUnlock, true);
    }

    const GuidUnlockConfig& entry = found->second;
    BattleLayouts enemies;
    if (auto layout = ConfigsManager::sharedInstance().getBattleLayoutByformationId(
            static_cast<unsigned>(entry.enemyFormation))) {
        enemies.push_back(std::move(layout));
    }
    // Written before the scene switch, since the fight's own scene is built without arguments from
    // here.
    blackboard().putValue(MyProtocal::kFightType, FightingType::Task);
    blackboard().putValue(MyProtocal::kFightLayout, enemies);
    blackboard().putValue(MyProtocal::kGuideUnlockTaskType, classId);

    MapData::instance().sync();
    SceneManager::sharedManager()->runScene(SceneType::Fight, TransitionType::Common);
    return true;
}

// Without lines or a scene the talk never becomes active, and the fight runs with no mask over it.
void GuideUnlockTaskMgr::openGuide(int classId, engine::Node* warScene) {
    lines_ = getUnlockConfig(classId).talk;
    if (lines_.empty() || !warScene) return;

    line_ = 0;
    active_ = true;
    warScene_ = warScene;
    classId_ = classId;

    GuidLayer* mask = GuidLayer::create();
    mask->setCallback({this, &GuideUnlockTaskMgr::onClick});
    warScene->addChild(mask, kMaskZ);
    mask_ = mask;

    if (GuidePumkinSpine* old = mascot_.get()) old->removeFromParent();
    GuidePumkinSpine* mascot = GuidePumkinSpine::create(GuidePumkinSpine::Place::BottomLeft);
    mascot->changeTalk(tr(lines_.front()));
    warScene->addChild(mascot, kMascotZ);
    mascot_ = mascot;
}

void GuideUnlockTaskMgr::onClick(const engine::Touch& /*touch*/) {
    ++line_;
    GuidePumkinSpine* mascot = mascot_.get();
    if (line_ < std::ssize(lines_)) {
        if (mascot) mascot->changeTalk(tr(lines_[line_]));
        return;
    }

    // The fight goes on under the mask, which no longer takes touches.
    if (GuidLayer* mask = mask_.get()) mask->removeFromParent();
    mask_.reset();
    if (mascot) mascot->gone();
}

void GuideUnlockTaskMgr::update(float dt) {
    if (!active_) return;

    const engine::Node* running = engine::Director::get().getRunningScene();
    // The null check matters: with no running scene and a war scene already destroyed, both
    // pointers would be null and compare equal.
    if (running && running == warScene_.get()) {
        GuidePumkinSpine* mascot = mascot_.get();
        if (!mascot || !mascot->updateAni(dt)) release();
        return;
    }
    if (line_ >= std::ssize(lines_)) reset();
}

void GuideUnlockTaskMgr::release() {
    warScene_.reset();
    classId_ = -1;
    active_ = false;
    line_ = 0;
    lines_.clear();
    if (GuidLayer* mask = mask_.get()) mask->removeFromParent();
    if (GuidePumkinSpine* mascot = mascot_.get()) mascot->removeFromParent();
    mask_.reset();
    mascot_.reset();
}

// Unlike `release`, this removes no widget from its parent; it only stops the updates and forgets
// the mascot.
void GuideUnlockTaskMgr::reset() {
    active_ = false;
    mascot_.reset();
}

}  // namespace vh
