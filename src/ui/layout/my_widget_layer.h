#pragma once

#include "engine/widgets/menu_item.h"
#include "ui/layout/touch_groups.h"
#include "ui/layout/ui_helper.h"
#include "ui/layout/widget_layout.h"
#include "ui/style.h"

namespace engine {
class Sprite;
class TtfLabel;
}  // namespace engine

namespace vh {

class MyLabel;
class MyNumber;
class RectTextButton;
class ScaleButton;

/// The base of every panel, dialog, box and cell that takes its geometry from a layout. It shares
/// its touches among its buttons, input layers, nested widget layers and pop items, in that order.
class MyWidgetLayer : public engine::Layer, public MyNodeProtocol {
public:
    enum class State { Normal, FadeIn, FadeOut, Finished };
    using Handler = engine::MenuItem::Handler;

    MyWidgetLayer();
    bool init();
    void enableTouch(bool on);

    // Layout

    /// Adds the layout and takes its size.
    void setRootLayout(WidgetLayout* layout, bool atOrigin);
    /// Takes the shared layout of that name: as nodes or, without `build`, as size records only.
    void setRootLayout(std::string_view name, bool build = true);
    WidgetLayout* getRootWidget() const { return rootWidget_; }
    void setHeight(float height) { setContentSize({getWidth(), height}); }

    /// Never null: a name that the layout lacks logs an error and gives a node that is not shown.
    WidgetLayout* widget(std::string_view name) const;
    /// For a rectangle that only some layouts have.
    WidgetLayout* findWidget(std::string_view name) const;
    /// A name that the size records lack logs an error and gives an empty record.
    const WidgetInfo& widgetInfo(std::string_view name) const;

    // Filling the layout; `where` names one of its rectangles.

    /// Pins `node` to the same point of the rectangle, so it stays aligned when its size changes.
    template <class T>
    T* place(std::string_view where, T* node, engine::Vec2 anchor = Anchor::kCenter, int z = 0) {
        UIHelper::addNodeAt(widget(where), node, anchor, z);
        return node;
    }

    /// One outlined line, in the language's bitmap font; drawn smaller if it would not fit.
    MyLabel* addLabel(std::string_view where, const std::string& text, float size,
                      engine::Vec2 anchor = Anchor::kCenter);
    MyNumber* addNumber(std::string_view where, const std::string& text, float size,
                        engine::Vec2 anchor = Anchor::kCenter);
    /// Running text in the game font and the usual colour, wrapped in the rectangle.
    engine::TtfLabel* addText(std::string_view where, const std::string& text, float size,
                              TextAlignment alignment = TextAlignment::Center,
                              VerticalAlignment vertical = VerticalAlignment::Center);
    engine::Sprite* addImage(std::string_view where, const ImageData& image);
    /// The standard button with a caption.
    RectTextButton* addTextButton(std::string_view where, const std::string& text, Handler handler);

    /// Centres the button on the rectangle and lets it be pressed.
    template <class Button>
    Button* addButton(std::string_view where, Button* button, Handler handler) {
        button->setCallback(std::move(handler));
        addButton(widget(where), button);
        return button;
    }
    void addButton(engine::Node* layout, engine::MenuItem* button);
    /// Also scales it to the record's size.
    void addButton(const WidgetInfo& info, engine::MenuItem* button);
    void addButtonToSelf(engine::MenuItem* button, int z = 0, int tag = kNoTag);
    ScaleButton* createButton(engine::Node* layout, const ImageData& image, Handler handler);

    /// Routes this layer's touches into one that it contains: a list, a tab bar, a panel.
    InputLayer* addInput(engine::Layer* layer);

    MyMenuItemGroup* getMyMenuItemGroup() { return &menuItemGroup_; }
    InputLayerGroup* getInputLayerGroup() { return &inputLayerGroup_; }
    MyWidgetGroup* getMyWidgetGroup() { return &widgetGroup_; }
    MyPopItemGroup* getMyPopItemGroup() { return &popItemGroup_; }

    // Display states

    State getState() const { return state_; }
    void setState(State state) { state_ = state; }
    virtual void toNormal();
    virtual void toFadeIn();
    virtual void toFadeOut();
    virtual void toFinish();

    // Being tapped as a whole

    float getOrignScale() const { return orignScale_; }
    void setOrignScale(float scale) { orignScale_ = scale; }
    void selected() override { setScale(orignScale_ * kPressedScale); }
    void unselected() override { setScale(orignScale_); }
    void active() override { onTap_(this); }

    /// Whether the world point lies strictly inside the layer.
    virtual bool hitTest(engine::Vec2 point) { return UIHelper::hitTest(point, this); }
    virtual bool swallowClick(engine::Vec2 point) { return UIHelper::hitTest(point, this); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    // For `createRootWidget` and `setRootLayout`. Each fills `widgets_`; null if there is none.

    /// The screen that a document holds.
    WidgetLayout* loadLayout(const ResourceData& document);
    /// A shared widget or box.
    WidgetLayout* loadLayout(std::string_view name);

    WidgetMap widgets_;
    WidgetInfoMap widgetInfos_;

private:
    RefPtr<WidgetLayout> rootWidget_;
    mutable RefPtr<WidgetLayout> missingWidget_;
    MyMenuItemGroup menuItemGroup_;
    InputLayerGroup inputLayerGroup_;
    MyWidgetGroup widgetGroup_;
    MyPopItemGroup popItemGroup_;
    State state_ = State::Normal;
    float orignScale_ = 1;
};

}  // namespace vh
