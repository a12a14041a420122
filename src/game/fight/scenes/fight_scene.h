#pragma once

#include "game/fight/model/war_info_data.h"
#include "game/fight/scenes/war_scene.h"

namespace vh {

class FightController;

/// One round of a real fight. To start one, put `MyProtocal::kFightType` and the enemies, as
/// `BattleLayouts` under `kFightLayout`, on the blackboard and run `SceneType::Fight`.
class FightScene : public WarScene {
public:
    FightScene();
    bool init() { return true; }

    /// Null while another scene, or a transition, is running.
    static FightScene* current();

    void onEnter() override;
    void onExit() override;

    FightingType getFightingType() const { return fightingType_; }
    FightController* getFightController() const { return fight_; }
    SceneType getPreSceneType() const override;

private:
    FightingType fightingType_ = FightingType::Map;
    FightController* fight_ = nullptr;
};

}  // namespace vh
