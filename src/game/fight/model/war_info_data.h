#pragma once

#include <memory>
#include <vector>

#include "core/any.h"
#include "core/scene/scene_types.h"

namespace vh {

class BattleLayout;
class ReplayData;

/// What a fight is for. It picks the controller, whose `ControllerType` is numbered otherwise.
enum class FightingType {
    Pvp = 1,
    PvpRevenge = 2,
    Task = 3,
    Map = 4,
    SetLayout = 5,
    Guide = 6,
    SimuLayout = 7,
    Purchase = 8,
    Replay = 10,
    MineGuide = 11,
    Mine = 12,
    League = 13,
};

/// What a battle scene hands to its controller.
struct WarInfoData {
    using FightingType = vh::FightingType;

    virtual ~WarInfoData() = default;

    FightingType fightingType = FightingType::Map;
    /// Null unless the player's army is fixed for this fight, as in a later round.
    std::shared_ptr<BattleLayout> selfLayout;
};

/// The hand-over of a real fight. Between rounds the blackboard holds it, by `shared_ptr`, under
/// `MyProtocal::kFightData`.
struct FightInfoData : WarInfoData {
    static constexpr int kNoBossRound = -1;

    /// Null when there is no such round.
    std::shared_ptr<BattleLayout> getEnemyLayout(int round) const {
        return round >= 0 && round < getEnemyLayoutCout() ? enemyLayouts[round] : nullptr;
    }
    std::shared_ptr<BattleLayout> getCurrentEnemyLayout() const {
        return getEnemyLayout(currentIndex);
    }
    int getEnemyLayoutCout() const { return static_cast<int>(enemyLayouts.size()); }
    bool isBattleAllDone() const { return getEnemyLayoutCout() == currentIndex + 1; }

    /// The copy shares the layouts.
    std::shared_ptr<FightInfoData> getCopy() const {
        return std::make_shared<FightInfoData>(*this);
    }

    /// One for each round.
    std::vector<std::shared_ptr<BattleLayout>> enemyLayouts;
    int currentIndex = 0;
    /// What the world map knows of the entity that is fought, as JSON text.
    Any attach;
    int bossRound = kNoBossRound;
    int bossStartHp = 0;
};

/// The hand-over of the formation editor.
struct SetLayoutInfoData : WarInfoData {};

/// The hand-over of a replay.
struct ReplayInfoData : WarInfoData {
    static constexpr int kNoRate = -1;

    std::shared_ptr<ReplayData> replay;
    SceneType returnScene = SceneType::None;
    /// The stars of the recorded fight.
    int rate = kNoRate;
    bool win = false;
};

}  // namespace vh
