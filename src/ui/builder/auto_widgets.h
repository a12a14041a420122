#pragma once

#include "engine/sprites/nine_slice.h"
#include "engine/text/bitmap_label.h"
#include "engine/text/ttf_label.h"
#include "engine/widgets/control_button.h"
#include "engine/widgets/scroll_view.h"
#include "ui/layout/touch_groups.h"
#include "ui/layout/widget_layout.h"

// The nodes that builder documents are made of.

namespace vh {

/// A container. It starts as a plain node does: empty, and anchored at its bottom left corner.
class AutoNodeRGBA : public WidgetLayout {
public:
    AutoNodeRGBA();
    static AutoNodeRGBA* create() { return engine::create<AutoNodeRGBA>(); }

    float getOrignScale() const { return orignScale_; }
    void setOrignScale(float scale) { orignScale_ = scale; }
    void selected() override { setScale(orignScale_ * kPressedScale); }
    void unselected() override { setScale(orignScale_); }

private:
    float orignScale_ = 1;
};

/// A titled button that grows while an `AutoButtonGroups` presses it.
class AutoButton : public engine::ControlButton {
public:
    static AutoButton* create() { return engine::create<AutoButton>(); }

    /// The scale at rest, to which a release returns.
    float getScale() const override { return baseScale_; }
    void setScale(float scale) override;
    float getScaleParam() const { return pressFactor_; }
    void setScaleParam(float factor) { pressFactor_ = factor; }

    bool isSelected() const { return selected_; }
    void selected() { showPressed(true); }
    void unselected() { showPressed(false); }

    void setTarget(Callback<void(AutoButton*)> handler) { handler_ = std::move(handler); }
    void activate();

private:
    void showPressed(bool pressed);

    Callback<void(AutoButton*)> handler_;
    float pressFactor_ = MyNodeProtocol::kPressedScale;
    float baseScale_ = 1;
    bool selected_ = false;
};

class AutoButtonGroups : public PressGroup {
public:
    void addAutoButton(AutoButton* button) { add(button); }
    AutoButton* hitTest(engine::Vec2 point) const;

private:
    bool covers(const engine::Node& node, engine::Vec2 point) const override;
    void showPressed(engine::Node& node, bool pressed) override;
    void fire(engine::Node& node) override;
};

class AutoLabelTTF : public engine::TtfLabel {
public:
    static AutoLabelTTF* create() { return engine::create<AutoLabelTTF>(); }
};

class AutoLabelBMFont : public engine::BitmapLabel {
public:
    static AutoLabelBMFont* create() { return engine::create<AutoLabelBMFont>(); }

    /// Any language's font stands for that of the player's language.
    void setFntFile(const std::string& path);
};

/// A nine-slice whose stretching middle is given by its distance from each side.
class AutoScale9Sprite : public engine::NineSlice {
public:
    struct Insets {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;

        bool operator==(const Insets&) const = default;
    };

    static AutoScale9Sprite* create() { return engine::create<AutoScale9Sprite>(); }

    /// Applies `insets` to the present picture.
    void updateCapInset();

    Insets insets;
};

class AutoScrollView : public engine::ScrollView {
public:
    static AutoScrollView* create() { return engine::create<AutoScrollView>(); }
    bool init();

    InputLayer* getInputLayer() const { return inputLayer_; }

private:
    RefPtr<InputLayer> inputLayer_;
};

}  // namespace vh
