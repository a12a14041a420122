#pragma once

#include "engine/text/ttf_label.h"
#include "ui/style.h"

namespace vh {

/// Outlines and shadows, made by stacking copies of a label.
class SuperLabelTTF {
public:
    /// The outline follows the label's text and fades with it.
    static engine::TtfLabel* textAddOutline(const std::string& text, const std::string& font,
                                            float size, engine::Color3 color, float width = 2,
                                            engine::Color3 outline = kOutlineColor,
                                            engine::Size box = {},
                                            TextAlignment alignment = TextAlignment::Center,
                                            VerticalAlignment vertical = VerticalAlignment::Top);

    /// At the bitmap font's own size.
    static engine::Node* textAddOutlineBMFont(const std::string& text, engine::Color3 color,
                                              float width, engine::Color3 outline);

    static engine::TtfLabel* textAddShadow(const std::string& text, const std::string& font,
                                           float size, engine::Color3 color, float offset,
                                           uint8_t opacity);
    static engine::TtfLabel* textAddOutlineAndShadow(const std::string& text,
                                                     const std::string& font, float size,
                                                     engine::Color3 color, float width,
                                                     float offset, uint8_t opacity);
};

}  // namespace vh
