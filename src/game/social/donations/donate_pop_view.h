#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/social/model/donate_helper.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class ChatDailog;
class ChatMessageItem;
class ChatRequest;
class MyItemUI;

/// What the donation pop-ups share: a board with an arrow at the button that opened it, which pops
/// in and closes at a touch outside.
/// It is made once with the chat, and shown and hidden again.
class DonatePopBase : public MyWidgetLayer {
public:
    enum class PopState { FadingIn = 0, Shown = 1, FadingOut = 2, Finished = 3 };

    bool init(ChatDailog* dialog, std::string_view layout);
    PopState getPopState() const { return popState_; }

    void toFadeIn() override;
    void toFadeOut() override;
    void closeCallback();

    /// Only while it is shown. A touch outside closes it, and none goes through it.
    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    /// Points the arrow left from "left_point", or down from "bottom_point".
    void pointArrow(bool left);
    bool isInside(engine::Vec2 point) const;

    WeakPtr<ChatDailog> dialog_;
    RefPtr<engine::Sprite> arrow_;
    RefPtr<engine::Node> board_;

private:
    void enter(PopState state) { popState_ = state; }

    PopState popState_ = PopState::Finished;
};

/// The player's troops beside a request for soldiers: a tap sends one soldier of a class.
class DonatePopView : public DonatePopBase {
public:
    static constexpr int kMaxIcons = 12;

    static DonatePopView* create(ChatDailog* dialog) {
        return engine::create<DonatePopView>(dialog);
    }
    bool init(ChatDailog* dialog);

    /// The classes that the player has, with those of each available in the camp.
    void setData(const DonateUnitPack& units, ChatMessageItem* row);
    void setArrowPos(bool left) { pointArrow(left); }
    void setLeftArrowPosY(float y);
    /// How much higher than the full board's place a board of fewer rows stands, so that its
    /// arrow still reaches `y` where the full board's would.
    float liftFor(float y) const;

    bool canDonate(int index) const;
    void postDonateRequest(int index);

    const std::vector<RefPtr<MyItemUI>>& getIcons() const { return icons_; }
    MyLabel* getProgressLabel() const { return progress_; }

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void refreshLayout(int slots);
    /// Takes the height of the rows shown off the top of the board, which has room for three.
    void fitRows(int rows, float rowHeight);
    float highestLeftArrow() const;
    void refreshColors();
    void showProgress();
    ChatRequest* request() const;

    std::vector<RefPtr<MyItemUI>> icons_;
    RefPtr<MyLabel> progress_;
    engine::Size fullSize_;
    float fullContentHeight_ = 0;
    /// The rectangles at the board's top, with where the layout puts them.
    std::vector<std::pair<engine::Node*, float>> tops_;
    DonateUnitPack units_;
    /// Looked up in the league's chat at each use: the chat may replace its records while the
    /// pop-up is up, and the list may give the row another line.
    std::optional<int> requestId_;
    int selected_ = -1;
};

/// Says why the player cannot give to a request.
class NoDonatePopView : public DonatePopBase {
public:
    static NoDonatePopView* create(ChatDailog* dialog) {
        return engine::create<NoDonatePopView>(dialog);
    }
    bool init(ChatDailog* dialog);

    void setMessage(const std::string& text);
    MyLabel* getMessage() const { return message_; }

private:
    RefPtr<MyLabel> message_;
};

}  // namespace vh
