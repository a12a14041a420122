#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace engine {
class Node;
}

namespace vh {

/// Places nodes against the edges of the screen. With `centred` a node is taken to be anchored at
/// its centre, and so is kept half of its size from the edges; without, its whole size.
class ScreenLayout {
public:
    enum class Corner { LeftBottom = 0, RightBottom = 1, LeftTop = 2, RightTop = 3 };

    /// How `smartPut` stacks nodes from a corner.
    struct Option {
        Corner corner = Corner::LeftBottom;
        bool vertical = false;
        float offsetX = 0;
        float offsetY = 0;
        float gap = 0;
    };

    static engine::Rect getVisibleRect();

    static void putLeftBottom(engine::Node* node, bool centred = true, float margin = 0);
    static void putRightBottom(engine::Node* node, bool centred = true, float margin = 0);
    static void putLeftTop(engine::Node* node, bool centred = true, float margin = 0);
    static void putRightTop(engine::Node* node, bool centred = true, float margin = 0);
    static void putCorner(engine::Node* node, Corner corner, bool centred = true, float margin = 0);
    static void putCenter(engine::Node* node, bool centred = true);

    /// The nodes are anchored at their centres.
    static void smartPut(const Option& option, const std::vector<engine::Node*>& nodes);
};

}  // namespace vh
