#include "ui/widgets/scale_button.h"

#include "assets/sprites/resource_data_helper.h"
#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"

namespace vh {

using namespace engine;

ScaleButton* ScaleButton::create(const ImageData& image, Handler handler) {
    return create(ResourceDataHelper::createSpirte(image), std::move(handler));
}

ScaleButton* ScaleButton::create(Node* picture, Handler handler) {
    return engine::create<ScaleButton>(picture, std::move(handler));
}

void ScaleButton::setScale(float scale) {
    restingScale_ = scale;
    Node::setScale(scale);
}

void ScaleButton::selected() {
    MenuItemImage::selected();
    if (isEnabled()) Node::setScale(restingScale_ * pressFactor_);
}

void ScaleButton::unselected() {
    MenuItemImage::unselected();
    if (isEnabled()) Node::setScale(restingScale_);
}

void ScaleButton::toFadeIn() {
    Node::setScale(0);
    runAction(sequence(scaleTo(0.1f, 1.15f), scaleTo(0.1f, 1)));
}

void ScaleButton::toFadeOut() {
    runAction(sequence(scaleTo(0.1f, 1.15f), scaleTo(0.1f, 0)));
}

}  // namespace vh
