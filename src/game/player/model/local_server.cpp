/*
 * Keeps client state that the server stores as one JSON document: fromJson unpacks it at login,
 * setters change it in memory, and upload packs it with toJson and sends it. Saved layouts,
 * equipment sets and map data live in other singletons but travel in the same document. Numbers
 * and flags share one list of keys for both directions, while the vector and the maps are read and
 * written by hand.
 */
#include "game/player/model/local_server.h"

#include <algorithm>
#include <cstdlib>

#include "config/battle_configs.h"
#include "core/login_state.h"
#include "core/net/request.h"
#include "core/scene/scene_manager.h"
#include "game/items/tables/item_configs.h"
#include "game/map/model/map_data.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/saved_slots.h"
#include "util/time_util.h"

namespace vh {
namespace {

constexpr int kCurrentGuideVersion = 4;
constexpr int kAnyClass = -1;

// These two belong together: 0.1 per hour over 10 hours is exactly the full health. Change one and
// the other must follow.
constexpr double kBossRegainPerHour = 0.1;
constexpr double kHoursToFullHealth = 10;
constexpr int kLeastBossHp = 100;

int numberOf(const std::string& memberName) {
    return std::atoi(memberName.c_str());
}

// A class that is not in the player's unit lines right now gives false, so its notice stays stored
// but is not reported.
bool isCurrentOfItsLine(int classId) {
    const ArmyData::UnitLines& lines = player().getArmyData()->getUnitLines();
    return std::ranges::find(lines, classId) != lines.end();
}

}  // namespace

LocalServer* LocalServer::Instance() {
    static LocalServer server;
    return &server;
}

// Self is const when writing and mutable when reading, so a key cannot differ between the two. A
// new number or flag needs one line here; a renamed key no longer finds the value in documents
// already stored.
template <class Self, class Visitor>
void LocalServer::forEachScalar(Self& self, Visitor visit) {
    visit("LastReadActivity", self.lastActivity_);
    visit("PumpkinState", self.pumpkinShowState_);
    visit("SmithState", self.smithShowState_);
    visit("LeagueState", self.leagueShowState_);
    visit("guideType", self.guideType_);
    visit("guideStep", self.guideStep_);
    visit("guideVersion", self.guideVersion_);
    visit("guideIsIdentify", self.guideIsIdentify_);
    visit("guideIsUnlockSkill", self.guideIsUnlockSkill_);
    visit("guideIsDecorate", self.guideIsDecorate_);
    visit("guideIsCompose", self.guideIsCompose_);
    visit("facebook", self.facebookReward_);
    visit("v18boss1", self.boss1_);
    visit("v18boss2", self.boss2_);
    visit("v18boss3", self.boss3_);
    visit("lastChatMessage", self.lastChatMessage_);
    visit("lastWorldChatMessage", self.lastWorldChatMessage_);
    visit("doubleExpItem", self.doubleExpItem_);
    visit("summonBossType", self.summonBossType_);
    visit("shieldItem", self.shieldItem_);
    visit("quickRecruitItem", self.quickRecruitItem_);
    visit("fightFailCount", self.fightFailCount_);
}

void LocalServer::fromJson(const Json::Value& saveBlock) {
    const Json::Value& data = JsonUtil::member(saveBlock, "data");

    guideVersion_ = kCurrentGuideVersion;
    // Without a usable document the numbers and flags keep their values, apart from the guide
    // version, but the other singletons are still called with what there is.
    if (data.isObject() && !data.empty()) readDocument(data);
    LayoutData::SharedManager()->fromJson(JsonUtil::member(data, "saveLayout"));
    SetEquipData::SharedManager()->fromJson(JsonUtil::member(data, "saveSetEquips"));

    MapData::instance().loadLocalData(data);
}

void LocalServer::readDocument(const Json::Value& data) {
    // A missing key leaves a field as it was, so these five are zeroed first to keep values from
    // an earlier document out.
    doubleExpItem_ = summonBossType_ = shieldItem_ = quickRecruitItem_ = fightFailCount_ = 0;
    // The field doubles as the default in the loop below. A document without the key thus counts
    // as the current version 4, while one that has the key starts from 0.
    if (JsonUtil::has(data, "guideVersion")) guideVersion_ = 0;
    forEachScalar(*this, [&](const char* key, auto& field) {
        field = JsonUtil::GetWithDefault(data, key, field);
    });

    if (JsonUtil::has(data, "guideTrigger")) {
        guideTrigger_ = JsonUtil::AsVector<int>(data["guideTrigger"]);
    }

    const Json::Value& notices = data["recruit_notify"];
    for (const std::string& classId : JsonUtil::memberNames(notices)) {
        recruitNotify_[numberOf(classId)] = JsonUtil::getInt(notices, classId);
    }

    bossInfo.clear();
    const Json::Value& bosses = data["boss_info"];
    for (const std::string& classId : JsonUtil::memberNames(bosses)) {
        bossInfo[numberOf(classId)] = {JsonUtil::getInt(bosses[classId], "hp"),
                                       JsonUtil::getDouble(bosses[classId], "lr")};
    }

    const Json::Value& maps = data["map_enters"];
    for (const std::string& mapId : JsonUtil::memberNames(maps)) {
        mapEnters[numberOf(mapId)] = JsonUtil::getBool(maps, mapId);
    }
}

Json::Value LocalServer::toJson() const {
    Json::Value data =
        JsonUtil::object({{"guideTrigger", guideTrigger_},
                          {"saveLayout", LayoutData::SharedManager()->toJson()},
                          {"saveSetEquips", SetEquipData::SharedManager()->toJson()}});
    MapData::instance().uploadLocalDatatoServer(data);
    // Written after the map data, so if both used the same key, the value from this list would
    // stay.
    forEachScalar(*this, [&](const char* key, const auto& field) { data[key] = field; });

    for (const auto& [classId, boss] : bossInfo) {
        data["boss_info"][std::to_string(classId)] =
            JsonUtil::object({{"hp", boss.hp}, {"lr", boss.lastFight}});
    }
    for (const auto& [classId, pending] : recruitNotify_) {
        // Only pending notices and entered maps are stored. A missing entry already reads as not
        // set, which keeps the document small.
        if (pending == 1) data["recruit_notify"][std::to_string(classId)] = 1;
    }
    for (const auto& [mapId, entered] : mapEnters) {
        if (entered) data["map_enters"][std::to_string(mapId)] = true;
    }
    return data;
}

void LocalServer::upload(bool force) const {
    const bool fighting = SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Fight;
    // `force` lifts the ban during a fight but not the need for a login.
    if ((fighting && !force) || !LoginState::instance().isLoggedIn()) return;

    Request("SaveData", {{"data", toJson()}}).tag("LocalServeruploadSyncMap").send();
}

void LocalServer::release() {
    *this = {};
    LayoutData::SharedManager()->release();
    SetEquipData::SharedManager()->release();
}

int LocalServer::getMapBossCurrentHP(int bossClassId) const {
    const ClassConfig* config =
        BattleConfigs::sharedConfigs().getClassConfig(ClassType::Get(bossClassId), 1);
    const double fullHp = config ? config->hp : 0;

    const auto boss = bossInfo.find(bossClassId);
    // A boss with no recorded fight has its full health, which is 0 if the class has no config.
    if (boss == bossInfo.end()) return static_cast<int>(fullHp);

    const double hours = std::clamp(
        (getServerTimeInSec() - boss->second.lastFight) / kSecondsPerHour, 0.0, kHoursToFullHealth);
    // With 1000 full health, 250 left and 3.5 hours passed, the boss regains 350 and has 600. The
    // clamp above keeps a clock that runs behind from taking health away, and the minimum of 100
    // comes last, so a boss beaten down to 0 still returns with 100.
    const double hp = boss->second.hp + std::trunc(hours * fullHp * kBossRegainPerHour);
    return std::max(static_cast<int>(std::min(hp, fullHp)), kLeastBossHp);
}

int LocalServer::getSummonBossType() {
    // With no boss out there is nothing to check the stored type against.
    if (player().summonBossRemain <= 0) return summonBossType_;

    int fitting = summonBossType_;
    for (const auto& [type, formations] : ItemConfigs::sharedConfigs().summonBossFormations) {
        if (std::ranges::find(formations, player().summonBossFid) == formations.end()) continue;
        // The stored type wins whenever it fits. Otherwise the last fitting type met is kept and
        // stored, and if none fits the old one stays.
        if (type == summonBossType_) return type;

        fitting = type;
    }
    return summonBossType_ = fitting;
}

bool LocalServer::needNotifyRecruit(int unitClassId) const {
    return std::ranges::any_of(recruitNotify_, [unitClassId](const auto& notice) {
        const auto& [classId, pending] = notice;
        const bool asked = unitClassId == kAnyClass || unitClassId == classId;
        // All three must hold for the same class; -1 skips just the comparison of ids.
        return asked && pending == 1 && isCurrentOfItsLine(classId);
    });
}

void LocalServer::cancelNotifyRecruit(int unitClassId) {
    recruitNotify_.erase(unitClassId);
}

}  // namespace vh
