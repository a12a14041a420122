#include "game/map/model/map_progress.h"

#include "config/battle_configs.h"
#include "config/class_type.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"

namespace vh {

namespace {

/// Its first win starts the blacksmith's free trial.
constexpr int kSmithTrialMap = 3;
/// The grade of a boss on a common map.
constexpr int kMapBossGrade = -1;

}  // namespace

void recordMapCleared(int mapId) {
    auto& maps = MapHelper::_mapconf;
    const auto cleared = maps.find(mapId);
    if (cleared == maps.end()) return;

    MapUnit& map = cleared->second;
    const bool isFirstWin = std::exchange(map.state, MapState::Cleared) != MapState::Cleared;
    if (isFirstWin && mapId == kSmithTrialMap) player().startFreeTryEvaluation();
    MapHelper::winOK = true;

    for (const int childId : {map.lcID, map.rcID}) {
        const auto child = maps.find(childId);
        if (child != maps.end() && child->second.state == MapState::Locked) {
            child->second.state = MapState::Open;
        }
    }
}

float BossHp::percent() const {
    return maximum > 0 ? 100.0f * static_cast<float>(current) / static_cast<float>(maximum) : 100;
}

BossHp computeBossHp(int bossClassId) {
    const LocalServer& saved = *LocalServer::Instance();
    const ClassConfig* config =
        BattleConfigs::sharedConfigs().getClassConfig(ClassType::Get(bossClassId), kMapBossGrade);
    if (!config || !saved.bossInfo.contains(bossClassId)) return {};

    return {saved.getMapBossCurrentHP(bossClassId), static_cast<int>(config->hp)};
}

}  // namespace vh
