#pragma once

#include "battle/battle_manager.h"
#include "game/fight/map/map_encounter_controller.h"

namespace vh {

/// A fight against a creep, a camp or a hero on the world map, in one round or several.
class MapFightController : public MapEncounterController {
public:
    /// Of the last fight on the map, a boss's included. It counts as won until it has ended.
    static inline bool s_prefightiswin = true;
    static inline BattleResult s_preFightResult = BattleResult::Won;

    /// A beginner who has lost fights again, for free.
    static bool canRetryFight();
    static void retryFight();

    void initWarData(std::shared_ptr<WarInfoData> info) override;
    void setUILayout(WarScene* scene) override;
    void update(float dt) override;

private:
    void chooseTip();
    void onMsg_WarStart() override;

    bool countsAsWon() const;
    bool mayKeepFight() const override;
    void keepFight() override;
    void fightEndLogic() override;
    void tellTheMap();

    void c2s_map_fightend();
    void s2c_map_fightend(const Reply& reply) override;

    std::unique_ptr<WarResultData> createResultData() override;
    void quitToMapScene() override;

    /// There every fight is won, and shows no buttons.
    bool isGuideMap_ = false;
    int tipFormationId_ = -1;
};

}  // namespace vh
