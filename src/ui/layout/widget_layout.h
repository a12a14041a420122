#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/layer.h"
#include "ui/layout/my_node_protocol.h"

namespace vh {

/// A named rectangle of a layout. It draws nothing, but fades and tints what is placed on it.
class WidgetLayout : public engine::Layer, public MyNodeProtocol {
public:
    WidgetLayout();
    static WidgetLayout* create() { return engine::create<WidgetLayout>(); }

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// The first layout of that name, this one included, or null. Only layouts are searched.
    WidgetLayout* checkWidgetByName(std::string_view name);

    void setHeight(float height) { setContentSize({getWidth(), height}); }
    void addHeight(float extra) { setHeight(getHeight() + extra); }

    /// Outlines the rectangle, as an aid in writing a layout.
    void debugDraw();

    void selected() override { setScale(kPressedScale); }
    void unselected() override { setScale(1); }
    void active() override { onTap_(this); }

    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    std::string name_;
};

/// A rectangle of a layout without a node, for cells that are made too often to build a tree.
class WidgetInfo {
public:
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    engine::Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(engine::Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }

    engine::Size getContentSize() const { return size_; }
    void setContentSize(engine::Size size) { size_ = size; }
    float getWidth() const { return size_.width; }
    float getHeight() const { return size_.height; }

private:
    std::string name_;
    int tag_ = 0;
    engine::Vec2 position_;
    engine::Size size_;
};

using WidgetMap = std::map<std::string, RefPtr<WidgetLayout>, std::less<>>;
using WidgetInfoMap = std::map<std::string, WidgetInfo, std::less<>>;

}  // namespace vh
