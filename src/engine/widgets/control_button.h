#pragma once

#include <map>
#include <string>

#include "engine/scene/layer.h"

namespace engine {

class NineSlice;
class TtfLabel;

enum class ControlState { Normal, Highlighted, Disabled };

/// A button that takes its own touches: a title on a nine-slice background, anchored at its centre.
/// A state without a title, colour or background of its own shows the normal state's.
class ControlButton : public Layer {
public:
    /// Behind the ordinary layers, so that a screen that routes its own touches comes first.
    static constexpr int kTouchPriority = 1;

    bool init(const std::string& title = "", NineSlice* background = nullptr);

    /// Called when a finger that pressed the button lifts inside it.
    void setCallback(Callback<void(ControlButton*)> callback) { callback_ = std::move(callback); }

    void setTitle(const std::string& title, ControlState state = ControlState::Normal);
    void setTitleColor(Color3 color, ControlState state = ControlState::Normal);
    void setTitleFont(const std::string& fontName);
    void setTitleFontSize(float fontSize);
    void setLabelAnchorPoint(Vec2 anchor);
    TtfLabel* getTitleLabel() const { return label_; }

    void setBackground(NineSlice* background, ControlState state = ControlState::Normal);

    /// A side of 0 follows the title, with a margin, or the background's picture if that is larger.
    void setPreferredSize(Size size);

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    ControlState getState() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    void setHighlighted(bool highlighted);
    void refresh();
    Size measure(const NineSlice* background) const;

    RefPtr<TtfLabel> label_;
    std::map<ControlState, std::string> titles_;
    std::map<ControlState, Color3> titleColors_;
    std::map<ControlState, RefPtr<NineSlice>> backgrounds_;
    Size preferredSize_;
    Callback<void(ControlButton*)> callback_;
    bool enabled_ = true;
    bool highlighted_ = false;
};

}  // namespace engine
