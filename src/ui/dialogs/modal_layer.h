#pragma once

#include <vector>

#include "ui/dialogs/esc_helper.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

/// What dialogs and message boxes share: a board with a close button that pops in and out, keeps
/// every touch from what lies below, and is on the back-key stack while it is open.
class ModalLayer : public MyWidgetLayer, public Closable {
public:
    /// The function takes the layer (as a `Node*` too), or nothing.
    using FinishCallback = Callback<void(ModalLayer*)>;

    /// Adds to the calls that are made when the layer has faded out.
    void setFinishCallbcak(FinishCallback callback);
    void clearFinishCallbcak() { finishCallbacks_.clear(); }

    void setCloseOnOutsideTap(bool closes) { closeOnOutsideTap_ = closes; }

    engine::MenuItem* getCloseBtn() const { return closeBtn_; }
    engine::Node* getContentBg() const { return contentBg_; }
    void setContentBg(engine::Node* background) { contentBg_ = background; }

    /// Whether it is fading out or has gone.
    bool isClosing() const;

    void toNormal() override;
    void toFadeIn() override;
    /// Does nothing while the layer is closing already.
    void toFadeOut() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    /// Usually `return loadLayout(...)`.
    virtual WidgetLayout* createRootWidget() = 0;
    virtual void setContentBackground() = 0;

    /// Builds the board and leaves the layer hidden; false without a layout.
    bool initBoard(int touchPriority);
    /// Puts the standard close button in the top right corner.
    virtual void addCloseButton(Handler onClose);
    void setCloseBtn(engine::MenuItem* button) { closeBtn_ = button; }
    void runFinishCallbacks();

    virtual bool acceptsTouches() const { return getState() == State::Normal; }
    virtual bool isOnBoard(engine::Vec2 point) const;
    virtual void onOutsideTap() = 0;

private:
    bool forwardsTouch() const { return getState() == State::Normal && touchTaken_; }

    RefPtr<engine::Node> contentBg_;
    RefPtr<engine::MenuItem> closeBtn_;
    std::vector<FinishCallback> finishCallbacks_;
    bool touchTaken_ = false;
    bool closeOnOutsideTap_ = true;
};

}  // namespace vh
