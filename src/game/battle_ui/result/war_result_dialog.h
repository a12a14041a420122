#pragma once

#include <memory>

#include "game/player/model/war_result_data.h"
#include "ui/dialogs/box_result.h"
#include "ui/dialogs/close_button_dialog.h"

namespace vh {

class RectButton;
class RenderHeadAnimItem;

/// The outcome of a fight: its stars, what was won and who fell, and what can be done about it.
/// It takes touches once its figure has counted the stars.
class WarResultDialog : public CloseButtonDialog {
public:
    WarResultDialog();
    ~WarResultDialog() override;
    bool init(std::shared_ptr<WarResultData> result);

    const WarResultData& getResult() const { return *result_; }
    void showReplayBtn(bool show);
    void showRestartBtn(bool show);
    /// What the restart button of a lost task does.
    void setRestartCallback(Callback<void()> restart) { restart_ = std::move(restart); }

    RectButton* getConfirmBtn() const { return confirmBtn_; }
    // Each is null when it is not on offer.
    RectButton* getReplayBtn() const { return replayBtn_; }
    RectButton* getRestartBtn() const { return restartBtn_; }
    RectButton* getReviveBtn() const { return reviveBtn_; }
    RectButton* getRecruitBtn() const { return recruitBtn_; }

    bool canCloseByPurchaseDlg() const override { return false; }
    void toFadeIn() override;
    void update(float dt) override;

private:
    WidgetLayout* createRootWidget() override { return loadLayout("warResult"); }
    void setContentBackground() override;

    void addStars();
    void addRewards();
    void addRewardList();
    void addConsolations();
    void addAdvice();
    void addAdviceButton(std::string_view where, const char* picture, const char* textKey,
                         Handler handler);
    void addLosses();
    void showNotice(const ImageData* picture, const char* textKey);
    void addButtons();
    void addFollowUpButtons();
    void recordDefeat() const;

    void replayCallback();
    void reviveCallback();
    void confirmToReviveCallback(BoxResult answer);
    void recruitCallback();
    void confirmToRecruitCallback(BoxResult answer);
    void showRecovered(const ImageData& picture, const char* textKey);
    void keepFightCallback();
    void startBpLegendTab();
    void startBpSoldierTab();
    void showPumkinScoreDisc(engine::Node* sender);

    std::shared_ptr<WarResultData> result_;
    std::vector<NewReward> rewards_;
    std::unique_ptr<RenderHeadAnimItem> figure_;
    Callback<void()> restart_;

    RectButton* confirmBtn_ = nullptr;
    RectButton* restartBtn_ = nullptr;
    RectButton* replayBtn_ = nullptr;
    RectButton* reviveBtn_ = nullptr;
    RectButton* recruitBtn_ = nullptr;
    /// The fallen have been revived, or ordered again.
    bool recovered_ = false;
};

}  // namespace vh
