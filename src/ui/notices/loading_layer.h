#pragma once

#include "engine/sprites/color_layer.h"
#include "ui/ui_hooks.h"

namespace vh {

/// The wait overlay: it darkens the screen and swallows every touch until the server has answered,
/// and reports a network error when that takes too long.
class loading_layer : public engine::ColorLayer {
public:
    /// The seconds that an ordinary request may take.
    static constexpr int kRequestTimeout = 35;

    static loading_layer* sharedManager();
    bool init();

    /// A null `parent` is the running scene. A `plain` overlay shows the mascot instead of the
    /// sparring soldier. Showing it again moves it and restarts its time.
    void showLoading(engine::Node* parent = nullptr, int timeout = kRequestTimeout,
                     bool plain = false);
    /// Without `force` it stays until it has shown for half a second, so that it never flickers.
    void hideLoading(bool force = false);
    void realHide();

    /// False once its scene has gone.
    bool getIsShow() const { return isShow_ && getParent(); }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void addFigure(bool plain);
    void advanceMascot(float dt);

    WaitMascot mascot_;
    float elapsed_ = 0;
    int timeout_ = 0;
    bool isShow_ = false;
    bool hidePending_ = false;
};

// The usual pair around a request.
void showWaitOverlay(int timeout = loading_layer::kRequestTimeout);
void hideWaitOverlay();

}  // namespace vh
