#pragma once

#include "game/fight/controllers/fight_controller.h"
#include "game/guide/model/tasks/task_config.h"
#include "game/player/model/type_count_data.h"

namespace vh {

class Reply;
class TaskConfig;

/// A battle of the task campaign, or the fight with which a newly unlocked class is taught. A
/// special task lends troops of its own; of one kind, those troops must not die.
class TaskFightController : public FightController {
public:
    enum class Kind { Ordinary = 0, Special = 1, NoDeath = 2, UnlockGuide = 3 };

    TaskFightController();

    void initWarData(std::shared_ptr<WarInfoData> info) override;
    void setUILayout(WarScene* scene) override;
    SceneType getReturnScene() const override { return returnScene_; }

    Kind getKind() const { return kind_; }
    /// Whether a troop that had to survive has fallen.
    bool getUseLayoutNoDieResult() const;
    /// Starts the same task again from the task board.
    void restartCurrentTask();

private:
    void prepareUnlockGuide();
    void prepareTask(int round);
    void lendTroops(const TaskConfig::RestrictData& restrictions);
    void taskCreateLayout() override;

    bool countsAsWon() const;
    void onMsg_WarEnd() override;
    void tallyTaskDead();
    void sumarySpTask();

    void c2s_task_fightend();
    void s2c_task_fightendAck(const Reply& reply);

    void showWarResultDialog() override;
    void onMsg_WarQuit() override;
    void onQuitDialogCallback(BoxResult result) override;
    void quitToPrevScene();

    const TaskConfig* task_ = nullptr;
    const ClassType* unlockClass_ = nullptr;
    SceneType returnScene_ = SceneType::Camp;
    Kind kind_ = Kind::Ordinary;
    int restrictFormation_ = -1;
    UnitCounts restrictions_;
};

}  // namespace vh
