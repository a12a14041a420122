/*
 * Draws the layer and its children inside a clip rectangle when clipping is on, and as a plain
 * layer when it is off or the layer is hidden.
 */
#include "ui/widgets/clipable_layer.h"

#include "engine/render/renderer.h"

namespace vh {

using namespace engine;

ClipableLayer* ClipableLayer::create(Size size) {
    ClipableLayer* layer = create();
    layer->setContentSize(size);
    return layer;
}

void ClipableLayer::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!clips_ || !isVisible()) return Layer::visit(renderer, parentToWorld);

    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    renderer.pushClip({toWorld.apply(Vec2()), clipSize_.value_or(getBoundingBox().size)});
    drawWithChildren(renderer, toWorld);
    // Each push needs its pop after the children, or the clip would also cut what is drawn next.
    renderer.popClip();
}

}  // namespace vh
