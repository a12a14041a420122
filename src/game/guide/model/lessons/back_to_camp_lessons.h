#pragma once

// Lessons that lead the player from the world map to one feature of the camp.

namespace vh {

/// Sends a beginner whose army has dwindled to the barracks.
class GuideMapUnitNotEnoughMgr {
public:
    enum class State {
        Watching,
        Calling,
        AwaitingTouch,
        OnBackButton,
        OnTheWay,
        OnRecruit,
        Talking
    };

    static GuideMapUnitNotEnoughMgr* SharedManager();

    void reset() { state_ = State::Watching; }
    void enterMap();
    void clickBackTown();
    /// The camp should then open on the barracks.
    bool isGuideToCamp() const { return state_ == State::OnTheWay; }
    void enterCamp();
    void openRecruitDlg();

private:
    State state_ = State::Watching;
};

/// Leads to one of the blacksmith's dialogs, talks about it, and marks two of its tabs.
class BlacksmithLesson {
public:
    enum class State {
        Idle,
        OnBackButton,
        OnCampButton,
        Talking,
        BothTips,
        SecondTip,
        FirstTip,
        Done
    };

    void reset() { state_ = State::Idle; }
    void openGuide();
    bool isGuiding() const { return state_ != State::Idle; }
    void clickBackTown();
    /// The camp should then open on the blacksmith.
    bool isGuideToCamp() const { return state_ == State::OnBackButton; }
    void enterCamp();
    /// One of the two marked tabs was touched.
    void clickTab(bool first);

protected:
    void onDialog(bool open);
    bool isFirstTipDue() const { return state_ == State::BothTips || state_ == State::FirstTip; }
    bool isSecondTipDue() const { return state_ == State::BothTips || state_ == State::SecondTip; }

private:
    State state_ = State::Idle;
};

class GuideIdentifyDialogMgr : public BlacksmithLesson {
public:
    static GuideIdentifyDialogMgr* SharedManager();

    void openIndentifyDlg(bool open) { onDialog(open); }
    bool isShowRecycleTip() const { return isFirstTipDue(); }
    bool isShowComposeTip() const { return isSecondTipDue(); }
};

/// Nothing starts this one, but the dialogs ask it.
class GuideGemDialogMgr : public BlacksmithLesson {
public:
    static GuideGemDialogMgr* SharedManager();

    void openGemDlg(bool open) { onDialog(open); }
    bool isShowDecorateTip() const { return isFirstTipDue(); }
    bool isShowDismantleTip() const { return isSecondTipDue(); }
};

}  // namespace vh
