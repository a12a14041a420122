#include "game/guide/model/lessons/guide_unlock_task_mgr.h"

#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {

void GuidUnlockConfig::fromJson(const Json::Value& entry) {
    classId = HString(JsonUtil::getString(entry, "name")).to<int>(-1);
    enemyFormation = JsonUtil::asInt(JsonUtil::at(entry, "formations", 0, "id"), -1);
    self.fromJson(JsonUtil::member(entry, "self"));
    talk = JsonUtil::AsVector<std::string>(JsonUtil::member(entry, "talk"));
}

GuideUnlockTaskMgr* GuideUnlockTaskMgr::SharedManager() {
    static GuideUnlockTaskMgr instance;
    return &instance;
}

void GuideUnlockTaskMgr::initConfigs(const Json::Value& entries) {
    configs_.clear();
    for (const Json::Value& entry : JsonUtil::elements(entries)) {
        GuidUnlockConfig config;
        config.fromJson(entry);
        configs_[config.classId] = config;
    }
}

const GuidUnlockConfig& GuideUnlockTaskMgr::getUnlockConfig(int classId) const {
    static const GuidUnlockConfig kDefault;
    const auto found = configs_.find(classId);
    return found == configs_.end() ? kDefault : found->second;
}

bool GuideUnlockTaskMgr::unlockUnit(int /*classId*/) {
    // TODO(guide): start the class's task fight; without one, at level 2, put kGuideUnlockTask.
    return false;
}

void GuideUnlockTaskMgr::openGuide(int /*classId*/, engine::Node* /*warScene*/) {
    // TODO(guide): have the mascot speak the entry's lines behind a mask.
}

void GuideUnlockTaskMgr::reset() {
    // TODO(guide): end the talk and forget its mascot.
}

}  // namespace vh
