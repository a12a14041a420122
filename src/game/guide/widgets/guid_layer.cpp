#include "game/guide/widgets/guid_layer.h"

namespace vh {

using namespace engine;

bool GuidLayer::init() {
    setTouchPriority(kTouchPriority);
    return true;
}

void GuidLayer::setCallback(TouchCallback onEnded) {
    onEnded_ = std::move(onEnded);
    setTouchEnabled(true);
}

bool GuidLayer::onTouchBegan(const Touch& touch) {
    report(onBegan_, touch);
    return true;
}

// The lesson usually answers by removing the mask or giving it another callback, hence the copies.
void GuidLayer::report(TouchCallback callback, const Touch& touch) {
    const RefPtr<Node> alive = this;
    callback(touch);
}

Vec2 getNodePos(const Node* node) {
    Vec2 sum;
    for (; node; node = node->getParent()) sum += node->getPosition();
    return sum;
}

}  // namespace vh
