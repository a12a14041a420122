/*
 * Sets up a layout node that passes its colour and opacity on to its children, searches a tree of
 * such nodes by name, and can outline one.
 */
#include "ui/layout/widget_layout.h"

#include "engine/sprites/color_layer.h"

namespace vh {

using namespace engine;

WidgetLayout::WidgetLayout() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

WidgetLayout* WidgetLayout::checkWidgetByName(std::string_view name) {
    if (name_ == name) return this;

    // Depth first, in child order. A child of another type ends its branch, so layouts beneath it
    // are not found.
    for (Node* child : getChildren()) {
        auto* layout = dynamic_cast<WidgetLayout*>(child);
        if (auto* found = layout ? layout->checkWidgetByName(name) : nullptr) return found;
    }
    return nullptr;
}

void WidgetLayout::debugDraw() {
    constexpr Color4 kCyan{0, 255, 255, 255};
    constexpr float kLine = 2;
    const auto [width, height] = getContentSize();

    for (const Rect& side : {Rect(0, 0, width, kLine), Rect(0, height - kLine, width, kLine),
                             Rect(0, 0, kLine, height), Rect(width - kLine, 0, kLine, height)}) {
        // The strips stay as children, so a second call adds four more.
        auto* line = engine::create<ColorLayer>(kCyan, side.size);
        line->setPosition(side.origin);
        addChild(line);
    }
}

}  // namespace vh
