#pragma once

#include <string_view>

#include "ui/effects/clip_node.h"

namespace vh {

class ClassType;

/// A soldier of the class, standing on the node's origin. A colour key gives him its halo.
ClipNode* createUnitFigure(const ClassType* unitClass, std::string_view colorKey = {});

/// Stands the figure on the middle of the holder's bottom edge, drawn that high.
void standFigure(ClipNode* figure, engine::Node* holder, float height);

}  // namespace vh
