#pragma once

#include <vector>

#include "assets/skeleton/skeleton_clip.h"
#include "ui/dialogs/close_button_dialog.h"

namespace vh {

class ImageNumberPair;
class MyLabel;
class MyNumber;
enum class BoxResult;

/// The choice after a won round of a run against other players: fight the next opponent for a
/// larger bonus, or stop and take the stake. Continuing is questioned when the coins would not fit.
class MultPVPContinueDialog : public CloseButtonDialog {
public:
    enum Choice { kContinue = 0, kStop = 1 };

    /// The order of `setInfo`'s values.
    enum Value { kCoins, kMedals, kBonusRatio, kRound, kZeus, kSouls, kValueCount };

    static MultPVPContinueDialog* create() { return engine::create<MultPVPContinueDialog>(); }
    bool init();

    /// The zeus of the stake are not shown. `onChoice` runs once the dialog has gone.
    void setInfo(const std::vector<int>& values, int coinsOnStop, float rank,
                 Callback<void(int)> onChoice);

    void toFadeIn() override;
    void toFadeOut() override;
    void toFinish() override;
    void closeCallback() override { stopCallback(); }
    void update(float dt) override;

private:
    WidgetLayout* createRootWidget() override;

    void continueCallback();
    void onContinueDialogCallback(BoxResult result);
    void stopCallback();

    MyLabel* title_ = nullptr;
    MyLabel* killLabel_ = nullptr;
    MyNumber* killNumber_ = nullptr;
    MyLabel* rewardTitle_ = nullptr;
    engine::TtfLabel* rank_ = nullptr;
    engine::TtfLabel* content_ = nullptr;
    std::vector<ImageNumberPair*> pairs_;

    Callback<void(int)> onChoice_;
    int choice_ = -1;
    int coinsOnStop_ = 0;
    bool killShown_ = false;
    float killTime_ = 0;
    float elapsed_ = 0;
    SkeletonClip pumpkin_;
};

}  // namespace vh
