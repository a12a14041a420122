#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/line_breaker.h"
#include "engine/text/rich_layout.h"

namespace engine {

class SpriteFrame;
struct Glyph;

/// What the enclosing elements say about a stretch of rich text.
struct RichStyle {
    const RichFont* font = nullptr;
    Color4 color;
    TextAlignment alignment = TextAlignment::Left;
    bool underlined = false;
    std::optional<Color4> background;
    const MarkupNode* link = nullptr;
};

/// Gathers characters and pictures of mixed styles and sets them in lines on a common baseline.
class RichParagraph {
public:
    void addText(std::u32string_view text, const RichStyle& style);
    void addPicture(const SpriteFrame& frame, Size size, const RichStyle& style);

    /// Sets what was gathered below what `layout` holds, and starts afresh.
    void flushInto(RichLayout& layout, float width);

private:
    struct Item {
        RichStyle style;
        float ascent = 0;
        float descent = 0;
        const Glyph* glyph = nullptr;
        const Glyph* border = nullptr;
        const SpriteFrame* picture = nullptr;
    };

    void setLine(const TextLine& line, RichLayout& layout, float width) const;
    static void addBackdrop(const Item& item, Vec2 pen, float advance, RichLayout& layout);
    static void addFace(const Item& item, Vec2 pen, float advance, RichLayout& layout);

    std::vector<TextCell> cells_;
    std::vector<Item> items_;  // One for each cell.
};

}  // namespace engine
