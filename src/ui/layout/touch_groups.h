#pragma once

#include <memory>
#include <vector>

#include "engine/scene/layer.h"

// The groups among which a layer shares its touches. They watch their members without keeping
// them, so a member may go at any time, and the first that was added is asked first.

namespace engine {
class MenuItem;
}

namespace vh {

/// Presses one of its nodes and fires it when the finger lifts on it. Once the finger has left all
/// of them, coming back presses nothing.
class PressGroup {
public:
    virtual ~PressGroup() = default;

    void removeAll();
    /// Its members that show, first added first.
    std::vector<engine::Node*> getShown() const;

    bool touchBegin(engine::Vec2 point);
    void touchMove(engine::Vec2 point);
    void touchEnd();
    void touchCancel();

protected:
    void add(engine::Node* node);
    engine::Node* findAt(engine::Vec2 point) const;

    virtual bool covers(const engine::Node& node, engine::Vec2 point) const = 0;
    virtual void showPressed(engine::Node& node, bool pressed) = 0;
    virtual void fire(engine::Node& node) = 0;

private:
    void press(engine::Node* node);

    std::vector<WeakPtr<engine::Node>> nodes_;
    WeakPtr<engine::Node> pressed_;
};

/// A layer's buttons.
class MyMenuItemGroup : public PressGroup {
public:
    void addMenuItem(engine::MenuItem* item);
    engine::MenuItem* hitTest(engine::Vec2 point) const;

private:
    bool covers(const engine::Node& node, engine::Vec2 point) const override;
    void showPressed(engine::Node& node, bool pressed) override;
    void fire(engine::Node& node) override;
};

/// Nodes that are tapped as a whole. Each must also be a `MyNodeProtocol`.
class MyPopItemGroup : public PressGroup {
public:
    void addPopItem(engine::Node* node);
    engine::Node* hitTest(engine::Vec2 point) const { return findAt(point); }

private:
    bool covers(const engine::Node& node, engine::Vec2 point) const override;
    void showPressed(engine::Node& node, bool pressed) override;
    void fire(engine::Node& node) override;
};

/// A switchable way for touches into a layer, such as a list or a tab bar inside a dialog.
class InputLayer : public engine::Ref, public engine::TouchHandler {
public:
    static InputLayer* create(engine::Layer* context);
    bool init(engine::Layer* context);

    /// Null once the layer has gone.
    engine::Layer* getContext() const { return context_.get(); }
    bool getTouched() const { return touched_; }
    bool gettouchEnable() const { return touchEnable_; }
    void settouchEnable(bool enable) { touchEnable_ = enable; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    WeakPtr<engine::Layer> context_;
    bool touched_ = false;
    bool touchEnable_ = true;
};

/// Hands the rest of a touch to the member that claimed its beginning.
class ForwardingGroup : public engine::TouchHandler {
public:
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    /// Makes the member the holder if it claims the touch.
    bool offer(engine::Ref& member, engine::TouchHandler& handler, const engine::Touch& touch);

private:
    using Step = void (engine::TouchHandler::*)(const engine::Touch&);
    void forward(Step step, const engine::Touch& touch, bool last);

    WeakPtr<engine::Ref> holder_;
    engine::TouchHandler* holderHandler_ = nullptr;
};

/// A layer's input layers, of which the disabled ones are skipped.
class InputLayerGroup : public ForwardingGroup {
public:
    using InputLayers = std::vector<RefPtr<InputLayer>>;

    void addInputLayer(InputLayer* layer);
    void removeInputLayer(const InputLayer* layer);
    InputLayers getInputGroup() const { return layers_; }
    void setInputGroup(InputLayers layers) { layers_ = std::move(layers); }
    void clear() { layers_.clear(); }

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    InputLayers layers_;
};

/// The widget layers nested in a layer.
class MyWidgetGroup : public ForwardingGroup {
public:
    void addWidget(engine::Layer* layer);

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    std::vector<WeakPtr<engine::Layer>> layers_;
};

}  // namespace vh
