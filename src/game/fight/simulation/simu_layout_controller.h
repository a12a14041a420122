#pragma once

#include "game/fight/controllers/fight_controller.h"

namespace vh {

/// Another player's formation on the battle grid: to look at, standing on the player's side, or
/// to fight for practice with a trial stock of troops. Nothing is sent, booked or won.
class SimuLayoutController : public FightController {
public:
    SimuLayoutController();
    bool init();

    void initWarData(std::shared_ptr<WarInfoData> info) override;
    void setUILayout(WarScene* scene) override;
    bool isViewOnly() const { return viewOnly_; }

private:
    void onMsg_WarStart() override;
    void onMsg_WarEnd() override {}
    void onMsg_WarQuit() override;
    void onQuitDialogCallback(BoxResult result) override;
    void showWarResultDialog() override;
    void quitToPreScene();

    bool viewOnly_ = true;
};

}  // namespace vh
