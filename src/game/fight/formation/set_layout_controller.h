#pragma once

#include <optional>

#include "game/fight/controllers/war_controller.h"

namespace vh {

class CampFormation;
class Reply;
class WarReportData;

/// Edits the formation that defends the camp, or a mine. No battle follows: the formation goes to
/// the server.
///
/// On the camp's page it follows the events "setLayoutIn", "setLayout" and "setLayoutOut". There it
/// also shows the graves of the last defence, or a summoned boss in the place of the player's army.
class SetLayoutController : public WarController {
public:
    SetLayoutController();
    bool init();

    /// Before `initWarData`.
    void setMineLayout(int mineId, int mineType, int campPage);
    bool isMineSetlayout() const override { return mine_.has_value(); }
    /// 0 unless a mine is edited.
    int getMineId() const { return mine_ ? mine_->id : 0; }

    void initWarData(std::shared_ptr<WarInfoData> info) override;
    void setUILayout(WarScene* scene) override;
    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;

    // For the camp

    /// While a boss guards the camp, the page gets the touches that hit none of its army.
    void setFormationPage(CampFormation* page);
    /// Whether a card or a fighter is in the player's hand.
    bool isSetlayouting() const;
    // Both when the page opens.
    void refreshUnitCountData();
    void refreshLayouShow();

    void createMineBaseLayout();
    /// Removes troops until the lead power suffices, and answers whether it had to.
    bool PVESetlayoutCheckPopu();

    // For the preparation screen

    /// A summoned boss guards the camp.
    bool isLocked() const { return bossGuards_; }
    bool showsGraves() const override { return aftermath_ != nullptr; }
    bool canCollectGraves() const { return showsGraves() && !collecting_; }
    void showGraveFlyEffect();

private:
    struct Mine {
        int id = 0;
        int type = 0;
        int campPage = 0;
    };

    static constexpr int kNoPet = -1;

    void initMsgListener() override;
    void removeMsgListener() override;
    void onMsg_WarQuit();
    void onMsg_SaveLayout();
    void onMsg_LayoutOut();
    void onMsg_LayoutIn();

    void showPrepareUILayout();
    void checkSummonedBoss();
    void showBossArmy();
    void showDefence();

    Rows getFormationToSend() const;
    void c2s_setLayout();
    void c2s_setMineLayout();
    void s2c_setMineLayout(const Reply& reply);
    void c2s_receivePetPro();
    void s2c_receivePetPr(const Reply& reply);
    void returnToMine() const;

    std::optional<Mine> mine_;
    int previousPetId_ = kNoPet;
    bool announcesVictory_ = false;

    /// The defence whose graves are shown, or null.
    std::shared_ptr<WarReportData> aftermath_;
    bool collecting_ = false;
    float collectTime_ = 0;

    bool bossGuards_ = false;
    int bossType_ = 0;
    WeakPtr<CampFormation> page_;
};

}  // namespace vh
