#pragma once

#include "engine/scene/node.h"

namespace engine {

/// The root of a screen, as large as the window. It also works as an ordinary child.
class Scene : public Node {
public:
    Scene();
};

}  // namespace engine
