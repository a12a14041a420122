#pragma once

#include <map>
#include <string>

#include "game/fight/controllers/fight_controller.h"
#include "game/fight/pvp/pvp_star_show.h"

namespace vh {

class ChangePlayerButton;
class EnemyInfoBoard;
class Reply;

/// An attack on another player's stored defence, found by the search, resumed, continued, revenged
/// or tried again. A run may go on for round after round against new opponents: the server keeps
/// what has been won as the stake, and the player either fights on or stops and takes it.
///
/// Each round is a scene and a controller of its own. The blackboard hands the opponent, the round
/// and the stake to the next one, and three statics carry what the whole run has cost and won.
class PvpFightController : public FightController {
public:
    /// Up to this level a player loses no troops against other players.
    static constexpr int kLastLevelWithoutLosses = 15;

    /// Own troops lost during the run, by class id; and league-donated ones.
    static inline std::map<int, int> _lossData;
    static inline std::map<int, int> _lossDataDonated;
    /// The medals of the run.
    static inline int _totaldemal = 0;

    /// Null unless a fight against a player runs.
    static PvpFightController* current();

    PvpFightController();
    ~PvpFightController() override;

    void initWarData(std::shared_ptr<WarInfoData> info) override;
    void setUILayout(WarScene* scene) override;
    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onDragUnitIn() override;
    void onDragUnitOut() override;
    void startHeroViewer(HeroInfoData* hero) override;

    EnemyTitle takeEnemyTitle() override { return {enemyName_, enemyCountry_}; }
    SceneType getReturnScene() const override { return returnScene_; }

    virtual int getRound() const { return round_; }
    virtual void setRound(int round) { round_ = round; }
    const std::string& getEnemyName() const { return enemyName_; }
    bool isRevenge() const { return revengeType_ == 1; }

    int getPvpRate() const { return stars_.count(); }
    /// For an enemy that has died, and for the own hero at the end.
    void on_rate_change(Unit& unit);

    // What a replay of the run's last round shows as won.
    int getCoinsWon() const { return coinsToWin_; }
    int getZeusWon() const { return zeusWon_; }
    int getMedalsWon() const { return medalsToWin_; }

private:
    void readOpponent();
    void readStake();
    void showOpponentChange();
    void showOpponent();

    void changePlayerButtonClicked();
    void confirmToPVPCallback(BoxResult result);

    void onMsg_WarStart() override;
    void onMsg_WarEnd() override;
    bool hasEnemies() const { return !noEnemyLayout_; }

    void onQuitDialogCallback(BoxResult result) override;
    void quitToCampScene();
    void goToCampOrMap();
    void restartPvp();

    void showWarResultDialog() override;
    void showContinueDialog();
    void listStake();
    void continueMsgCallback(int choice);

    // The requests, in `pvp_requests.cpp`

    void c2s_pvp_fightend();
    void s2c_pvp_fightendAck(const Reply& reply);
    void takeRunItems(const Json::Value& items, bool isStopped);
    void c2s_pvp_continue();
    void s2c_pvp_continueAck(const Reply& reply);
    void c2s_pvp_stop();
    void s2c_pvp_stop(const Reply& reply);
    void c2s_pvp_cancel();
    void s2c_pvp_cancel(const Reply& reply);

    SceneType returnScene_ = SceneType::Camp;
    int enemyId_ = 0;
    std::string enemyName_ = "enemy";
    std::string enemyCountry_;
    int coinsToWin_ = 10;
    int zeusWon_ = 10;
    int medalsToWin_ = 10;
    int soulsWon_ = 0;
    int medalsToLose_ = 10;
    int serverStars_ = 0;
    int revengeType_ = 0;
    int revengeRecordId_ = 0;
    int continueFlag_ = 0;

    // The run's stake.
    int existingCoins_ = 0;
    int existingZeus_ = 0;
    int existingSouls_ = 0;
    int bonusRatio_ = 0;

    bool noEnemyLayout_ = false;
    /// The first round of a fresh run came without an opponent.
    bool isUnmatched_ = false;
    bool isRetry_ = false;
    /// A retry of the fight that the last-PvP state holds.
    bool isRetryOfLast_ = false;

    HeroInfoData* shownHero_ = nullptr;
    // Both stand on the preparation's HUD, which goes when the battle starts.
    WeakPtr<EnemyInfoBoard> enemyBoard_;
    WeakPtr<ChangePlayerButton> changeButton_;
    float rankInfo_ = -1;

    PvpStarShow stars_;
    /// 0 in the first round of a fresh run; -1 until the blackboard names a later one.
    int round_ = -1;
};

}  // namespace vh
