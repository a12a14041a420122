#pragma once

#include <string_view>

#include "game/guide/model/guide_props.h"
#include "game/guide/widgets/guide_pumkin_spine.h"

// Lessons that lead the player from the world map to one feature of the camp, each with a mascot
// and a finger of its own. Nothing of them is stored: a new login starts them afresh.

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace vh {

class GuidLayer;

/// The widgets that such a lesson puts on stage. They belong to the scene and die with it, so a
/// lesson that has lost them makes them anew on the next scene.
class CampCallLesson : public Trackable {
public:
    GuidePumkinSpine* getMascot() const { return mascot_.get(); }
    Skeleton* getFinger() const { return finger_.skeleton.get(); }

protected:
    CampCallLesson() = default;
    ~CampCallLesson() override = default;

    /// Every frame: the mascot talks or leaves, the finger moves.
    void animate(float dt);
    void setShown(bool shown);
    void removeWidgets();
    void removeMask();
    bool hasMascot() const;
    bool hasFinger() const;

    /// Says the text, with a new mascot at that place if none is on stage.
    void say(engine::Node& scene, GuidePumkinSpine::Place place, std::string_view key);
    void sendMascotAway();
    GuidLayer& putMask(engine::Node& scene, Callback<void(const engine::Touch&)> onTouch);
    bool hasMask() const { return mask_.get(); }

    /// On the map: the finger on the way back to the camp, hidden with the map's buttons while
    /// those are away.
    void pointAtBackTown(engine::Node& scene);
    void followMapHud();
    /// In the camp: the finger on a button of the page's row, shown only on that page.
    void pointAtCampButton(int buttonIndex, int page);

private:
    WeakPtr<GuidePumkinSpine> mascot_;
    GuideProps::Pointer finger_;
    WeakPtr<GuidLayer> mask_;
};

/// Sends a beginner whose army has dwindled to the barracks, to recruit.
class GuideMapUnitNotEnoughMgr : public CampCallLesson {
public:
    enum class State {
        AwaitingTouch = -1,
        Watching = 0,
        Calling = 1,
        OnBackButton = 2,
        OnTheWay = 3,
        OnRecruit = 4,
        Talking = 5,
    };

    static GuideMapUnitNotEnoughMgr* SharedManager();

    State getState() const { return state_; }
    void reset() { state_ = State::Watching; }
    void enterMap();
    void clickBackTown();
    /// The camp should then open on the barracks.
    bool isGuideToCamp() const { return state_ == State::OnTheWay; }
    void enterCamp();
    void openRecruitDlg();

    void update(float dt);

private:
    GuideMapUnitNotEnoughMgr();

    void updateOnMap(engine::Node& scene);
    void updateInCamp(engine::Node& scene);
    void callFromMap(engine::Node& scene);
    void clickInMap(const engine::Touch& touch);
    void clickInRecruitDlg(const engine::Touch& touch);

    State state_ = State::Watching;
};

/// Leads to one of the blacksmith's dialogs, talks about it, and marks two of its tabs until
/// each has been visited.
class BlacksmithLesson : public CampCallLesson {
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

    State getState() const { return state_; }
    void reset() { state_ = State::Idle; }
    void openGuide();
    bool isGuiding() const { return state_ != State::Idle; }
    void clickBackTown();
    /// The camp should then open on the blacksmith.
    bool isGuideToCamp() const { return state_ == State::OnBackButton; }
    void enterCamp();
    /// One of the two marked tabs was touched.
    void clickTab(bool first);

    void update(float dt);

protected:
    /// The talk's keys are the pattern with 0 to 3; the button is on the blacksmith's page.
    BlacksmithLesson(const char* talkPattern, int campButton)
        : talkPattern_(talkPattern), campButton_(campButton) {}
    ~BlacksmithLesson() override = default;

    void onDialog(bool open);
    void clickInDialog(const engine::Touch& touch);
    bool isFirstTipDue() const { return state_ == State::BothTips || state_ == State::FirstTip; }
    bool isSecondTipDue() const { return state_ == State::BothTips || state_ == State::SecondTip; }

private:
    void sayLine(engine::Node& scene);

    const char* talkPattern_;
    int campButton_;
    bool scheduled_ = false;
    State state_ = State::Idle;
    int talkIndex_ = 0;
};

class GuideIdentifyDialogMgr : public BlacksmithLesson {
public:
    static GuideIdentifyDialogMgr* SharedManager();

    void openIndentifyDlg(bool open) { onDialog(open); }
    void clickInIndentifyDlg(const engine::Touch& touch) { clickInDialog(touch); }
    bool isShowRecycleTip() const { return isFirstTipDue(); }
    bool isShowComposeTip() const { return isSecondTipDue(); }

private:
    GuideIdentifyDialogMgr();
};

/// Nothing starts this one, but the dialogs ask it.
class GuideGemDialogMgr : public BlacksmithLesson {
public:
    static GuideGemDialogMgr* SharedManager();

    /// Also ends the identify lesson.
    void openGuide();
    void openGemDlg(bool open) { onDialog(open); }
    void clickInGemDlg(const engine::Touch& touch) { clickInDialog(touch); }
    bool isShowDecorateTip() const { return isFirstTipDue(); }
    bool isShowDismantleTip() const { return isSecondTipDue(); }

private:
    GuideGemDialogMgr();
};

}  // namespace vh
