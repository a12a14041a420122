#pragma once

#include "game/fight/controllers/fight_controller.h"

namespace vh {

class Reply;
class Request;
enum class BattleResult;

/// What the fights on the world map share, be it against a creep or a boss: the offer to pay and
/// fight on, the report to the server with its rewards, and the ways out.
class MapEncounterController : public FightController {
public:
    void initWarData(std::shared_ptr<WarInfoData> info) override;

    int getKeepFightZeus() const;

protected:
    /// The "ack_code" of "MapBattleResult".
    enum class Verdict { Rewarded = 7, Noted = 13, MapChanged = 14 };

    MapEncounterController();

    static bool isPastBeginnerMaps();
    static bool isOnGroupBossMap();

    BattleResult getResult() const;
    /// The fought object, as the map has described it.
    std::string getAttachText() const;
    int getCreepId() const;

    // The end of the battle

    void onMsg_WarEnd() override;
    /// Whether a defeat is final enough to be worth paying for.
    virtual bool mayKeepFight() const = 0;
    /// Books the battle and sends "MapBattleResult". It runs once.
    virtual void fightEndLogic() = 0;

    /// Starts the round again against the survivors.
    virtual void keepFight() = 0;
    static void runKeepFight(std::shared_ptr<FightInfoData> next, int index, int count);

    /// Takes what the battle has cost from the player.
    Request createResultRequest(bool won);
    void sendResult(const Request& request);
    virtual void s2c_map_fightend(const Reply& reply) = 0;
    /// The part of the reply that holds whatever its verdict.
    void takeTotals(const Reply& reply);
    void takeRewards(const Reply& reply);

    // Leaving

    std::unique_ptr<WarResultData> createResultData() override;
    void showWarResultDialog() override;
    virtual void quitToMapScene() = 0;
    /// After a defeat: to the camp, but a beginner fights again or stays on the map.
    static void leaveBeaten();
    static void leaveForMap();

private:
    void endFightOnce();
    void confirmToKeppFightCallback(BoxResult result);
    void c2s_map_keepFight();
    void s2c_map_keepFight();
    void onQuitDialogCallback(BoxResult result) override;

    bool hasEnded_ = false;
};

}  // namespace vh
