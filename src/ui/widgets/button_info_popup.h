#pragma once

#include <string>

#include "ui/layout/my_widget_layer.h"
#include "util/weak_ptr.h"

namespace vh {

inline constexpr engine::Color3 SELECT_HERO_NAME_COLOR{125, 98, 87};

/// The one speech bubble in which buttons explain themselves.
class ButtonInfoPopup : public MyWidgetLayer {
public:
    static constexpr float kPopSeconds = 0.1f;

    static ButtonInfoPopup* getInstance();
    bool init();

    /// Pops up over `point` of the node, in twice `seconds`, and then calls `onShown`. It hangs
    /// under the point where the screen has no room above it, or where `hangs` says that
    /// something stands there. It lies over the scene, but never over a dialog that covers the
    /// node: it does not show while one does, and goes when one opens.
    void show(const std::string& text, engine::Node* node, engine::Vec2 point,
              Callback<void()> onShown = {}, float seconds = kPopSeconds, bool hangs = false);
    /// Fades the bubble away.
    void _hide();
    /// Takes it away at once, if it is showing.
    static void forceHide();

    void update(float dt) override;

private:
    void layoutArrrowBottom(engine::Vec2 target, bool hangs);

    RefPtr<engine::NineSlice> board_;
    RefPtr<engine::Sprite> arrow_;
    RefPtr<engine::TtfLabel> label_;
    WeakPtr<engine::Node> owner_;
};

}  // namespace vh
