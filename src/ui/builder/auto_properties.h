#pragma once

#include <json/forwards.h>

#include <string_view>

#include "engine/sprites/sprite.h"
#include "ui/builder/auto_widgets.h"

namespace vh {

/// One property of an entry of a builder document.
struct AutoProperty {
    std::string_view name;
    const Json::Value& value;
};

// Each applies a property to its kind of node, and ignores the names that the kind does not know.

void setAutoNodeProperties(const AutoProperty& property, engine::Node& node);
void setAutoNodeRGBAProperties(const AutoProperty& property, engine::Node& node);
void setSpriteProperties(const AutoProperty& property, engine::Sprite& sprite);
void setScale9SpriteProperties(const AutoProperty& property, AutoScale9Sprite& sprite);
void setAutoLabelTTFProperties(const AutoProperty& property, AutoLabelTTF& label);
void setAutoLabelFontProperties(const AutoProperty& property, AutoLabelBMFont& label);
void setAutoButtonProperties(const AutoProperty& property, AutoButton& button);
/// All but "container", which names another document.
void setScrollViewProperties(const AutoProperty& property, AutoScrollView& view);

}  // namespace vh
