#pragma once

#include <vector>

#include "engine/render/quad.h"
#include "engine/render/texture.h"
#include "engine/text/rich_font_registry.h"
#include "engine/text/rich_text_label.h"

namespace engine {

struct MarkupNode;

/// Rich text, ready to draw. The origin is its top left, so it hangs below y = 0.
struct RichLayout {
    struct Piece {
        RefPtr<Texture> texture;  // Null for a plain fill.
        Quad quad;
        Color4 color;
    };

    struct LinkArea {
        Rect area;
        RichLink link;
    };

    void addFill(const Rect& rect, Color4 color);
    void addOutline(const Rect& rect, float width, Color4 color);
    void append(const RichLayout& other, Vec2 offset);

    std::vector<Piece> pieces;  // In drawing order.
    std::vector<LinkArea> links;
    Size size;
};

/// Wraps at `width`, or not at all when that is 0.
RichLayout layOutRichText(const MarkupNode& root, const RichFont& font, float width);

}  // namespace engine
