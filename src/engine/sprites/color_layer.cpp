#include "engine/sprites/color_layer.h"

#include "engine/render/renderer.h"

namespace engine {

bool ColorLayer::init(Color4 color) {
    setColor(color.rgb());
    setOpacity(color.a);
    return true;
}

bool ColorLayer::init(Color4 color, Size size) {
    setContentSize(size);
    return init(color);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    const Color4 color = withAlpha(getDisplayedColor(), getDisplayedOpacity());
    if (color.a > 0) renderer.fillRect({{}, Node::getContentSize()}, color, toWorld);
}

}  // namespace engine
