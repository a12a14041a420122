#pragma once

#include "game/fight/controllers/war_controller.h"
#include "game/player/model/reward.h"

namespace vh {

/// Plays a recorded fight, with pause, three speeds and a restart. It sends and books nothing.
class ReplayController : public WarController {
public:
    // What the result shows. Whoever opens a replay clears these, then sets what the fight gave.
    static constexpr int kNoBonus = -99999;
    static inline int s_exp = kNoBonus;
    static inline int s_coin = kNoBonus;
    static inline int s_zeus = kNoBonus;
    static inline int s_medal = kNoBonus;
    static inline int s_petexp = kNoBonus;
    static inline std::vector<Reward> s_item;
    static void clearBonus();

    ReplayController();
    bool init();

    void initWarData(std::shared_ptr<WarInfoData> info) override;
    void setUILayout(WarScene* scene) override;
    void update(float dt) override;
    bool isReplayFromMine() const override { return origin_.fromMine; }

    void onPlayButtonClicked();
    void onReplayButtonClicked();
    void onSpeedButtonClicked();

private:
    /// Where the replay was opened. It arrives by the blackboard, and goes back there for a
    /// restart.
    struct Origin {
        static Origin take();
        void putBack() const;

        bool fromMap = false;
        bool reverted = false;
        bool fromPvp = false;
        bool shared = false;
        bool fromMine = false;
        bool mineWon = false;
        int mineId = -1;
        int mineType = -1;
    };

    void initMsgListener() override;
    void removeMsgListener() override;
    void onMsg_WarStart();
    void onMsg_WarReset();
    void quiteReplay();
    void restoreScene();

    std::unique_ptr<WarResultData> createResultData() const;
    void showWarResultDialog();

    std::shared_ptr<ReplayInfoData> replayInfo_;
    Origin origin_;

    RectButton* playButton_ = nullptr;
    RectButton* restartButton_ = nullptr;
    RectButton* replaySpeedButton_ = nullptr;
    int replaySpeed_ = 1;
    bool resultShown_ = false;
};

}  // namespace vh
