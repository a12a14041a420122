/*
 * Builds a window-sized root that sits by its corner and pivots about its centre.
 */
#include "engine/scene/scene.h"

#include "engine/scene/director.h"

namespace engine {

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize(Director::get().getWinSize());
}

}  // namespace engine
