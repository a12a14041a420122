#pragma once

#include "game/camp/model/recruiting_manager.h"
#include "game/hud/my_camp_dialog.h"
#include "ui/dialogs/box_result.h"

namespace vh {

class ForceLossList;
class ImageNumberPair;
class MyToggleTab;
class WarriorsCallingList;
class WarriorsCostGrid;

/// The barracks: recruiting into three queues, cancelling, finishing at once and opening queues.
class RecruitDialog : public MyCampDialog {
public:
    /// Set once the player has agreed to make up a recruit's price with zeus; he is not asked
    /// again.
    static inline bool sUseZeusPay = false;

    // For other screens

    /// Recruits one soldier into the first queue, if the population has room.
    static void postRcruitQuest(const ClassType* type);
    static void showInfoDialog(const ClassType* type, const std::string& colorKey = {});
    /// Offers the next raise of the population limit, or says that there is none.
    static void showMessageForExPopuLimit(BoxCallback callback);
    static void postForExPopuLimit();

    RecruitDialog();
    ~RecruitDialog() override;
    bool init();

    void recruitUnit(const ClassType* type);
    void cancelUnit(const ClassType* type);
    void finishCallingBtnCallback();

    WarriorsCostGrid* getWarriorsCostGrid() const { return grid_; }
    WarriorsCallingList* getCallingList() const { return list_; }
    MyToggleTab* getTabs() const { return tabs_; }
    ScaleButton* getFinishCallingBtn() const { return finishButton_; }
    /// Whether the queue's time and its finish button are shown.
    bool getIsShowLeftBtns() const { return showsQueueControls_; }

    void update(float dt) override;
    void toFadeOut() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    static constexpr int kNoQueue = -1;

    std::string getTitleText() const override;
    WidgetLayout* createRootWidget() override;

    // Building and showing (recruit_dialog_view.cpp)
    void addTroops();
    void addQueueControls();
    void addTabs();
    void refreshTabButtons();
    void selectQueue(int queue);
    void updateUI();
    void showQueueTime();
    void showLeftBtnsAndLabels(bool show);
    void reflashAvailableData();

    void postQuest(const ClassType* type, RecruitOp kind);
    void askToPayInZeus(const ClassType* type, int missingCoins, bool affordable);
    void confirmRecruitWithZeusCallback(BoxResult result, const ClassType* type);
    void confirmImprovePopuMaxLimit(BoxResult result);

    void showSpeedupDialog();
    void confirmToSpeedupCallback(BoxResult result);
    void finishSpeedupEffect(bool showToast);

    bool isOnLockedTab(engine::Vec2 point) const;
    void showUnlockQueueDialog();
    void confirmToUnlockQueueCallback(BoxResult result);
    void finishUnlockEffect(bool showToast);
    void playEffect(engine::Node* node, void (RecruitDialog::*finish)(bool));

    RecruitingManager& queues_;
    int currentQueue_ = 0;
    int finishingQueue_ = kNoQueue;
    bool speedupEffectRuns_ = false;
    bool unlockEffectRuns_ = false;
    bool showsQueueControls_ = true;

    RefPtr<WarriorsCostGrid> grid_;
    RefPtr<WarriorsCallingList> list_;
    RefPtr<MyToggleTab> tabs_;
    RefPtr<InputLayer> tabsInput_;
    RefPtr<ForceLossList> troops_;
    RefPtr<MyLabel> noTroops_;
    RefPtr<ImageNumberPair> population_;
    RefPtr<ImageNumberPair> time_;
    RefPtr<ScaleButton> finishButton_;
    RefPtr<ImageNumberPair> finishPrice_;
    RefPtr<engine::Node> freeLabel_;
    RefPtr<engine::Node> finger_;
};

}  // namespace vh
