#pragma once

#include "game/fight/controllers/fight_controller.h"
#include "game/fight/pvp/pvp_star_show.h"

namespace vh {

class Reply;

/// One attack of the league war on the defence of a member of the other league. The opponent is
/// locked on the server before the drum sounds, both leagues' promotions strengthen their troops,
/// and the stars of the attack count for the league.
class LeagueFightController : public FightController {
public:
    LeagueFightController();
    ~LeagueFightController() override;

    void initWarData(std::shared_ptr<WarInfoData> info) override;
    void update(float dt) override;
    void requestStart() override { c2s_lockLeague(); }
    EnemyTitle takeEnemyTitle() override;
    SceneType getReturnScene() const override { return SceneType::Map; }

    /// Outside the war itself the fight is only a look at the opponent.
    bool isLook() const;
    int getPvpRate() const;
    void on_rate_change(Unit& unit);
    /// Shows a player's hero over the fight, as one asked for from it.
    void startHeroViewer(HeroInfoData* hero) override;

private:
    void c2s_lockLeague();
    void s2c_lockLeagueAck(const Reply& reply);

    void onMsg_WarStart() override;
    void initLeagueSkill();
    void onMsg_WarEnd() override;

    void c2s_league_fightend();
    void s2c_league_fightendAck(const Reply& reply);

    void showWarResultDialog() override;
    void onMsg_WarQuit() override;
    void onQuitDialogCallback(BoxResult result) override;
    void quitToMapScene();

    int mapItemId_ = 0;
    int opponentId_ = 0;
    HeroInfoData* shownHero_ = nullptr;
    PvpStarShow stars_;
};

}  // namespace vh
