/*
 * Lays text out as textured quads and draws them. Whatever changes the text, font or box runs
 * `layOut`, which measures the characters, has them broken into lines, places a quad for each
 * visible glyph and sets the content size. `draw` then only recolours the quads where needed and
 * sends them off in runs of one texture. `quads_` and `textures_` run in parallel and must be
 * filled and cleared together.
 */
#include "engine/text/label.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/text/font.h"
#include "engine/text/line_breaker.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Control characters such as the line feed keep their cell, which the line breaker needs, but get
// no picture and no width.
const Glyph* visibleGlyph(Font& font, char32_t character) {
    return character < ' ' ? nullptr : font.glyphFor(character);
}

std::vector<TextCell> measure(const std::u32string& text, Font& font) {
    std::vector<TextCell> cells;
    cells.reserve(text.size());
    for (const char32_t character : text) {
        const Glyph* glyph = visibleGlyph(font, character);
        if (glyph && !cells.empty()) {
            // Kerning goes into the advance of the left cell, so line breaking and pen both
            // include it: an A of 29 with -2 before a V becomes 27.
            cells.back().advance += font.kerning(cells.back().character, character);
        }
        cells.push_back({character, glyph ? glyph->advance : 0});
    }
    return cells;
}

float spaceAbove(VerticalAlignment alignment, float spare) {
    // Text taller than its box has negative room to spare and starts at the top.
    if (spare <= 0 || alignment == VerticalAlignment::Top) return 0;
    return alignment == VerticalAlignment::Center ? spare / 2 : spare;
}

}  // namespace

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

bool Label::init(const std::string& text, std::shared_ptr<Font> font, Size box,
                 TextAlignment alignment, VerticalAlignment verticalAlignment) {
    text_ = text;
    box_ = box;
    alignment_ = alignment;
    verticalAlignment_ = verticalAlignment;
    // Comes last, as it lays out with the values stored above.
    setFont(std::move(font));
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;

    text_ = text;
    layOut();
}

void Label::setDimensions(Size box) {
    box_ = box;
    layOut();
}

void Label::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    layOut();
}

void Label::setVerticalAlignment(VerticalAlignment alignment) {
    verticalAlignment_ = alignment;
    layOut();
}

void Label::setLineBreakWithoutSpace(bool allowed) {
    breakWithoutSpace_ = allowed;
    layOut();
}

void Label::setFont(std::shared_ptr<Font> font) {
    // This may free the old font, and with it the textures that `textures_` points to, so `layOut`
    // must follow at once.
    font_ = std::move(font);
    layOut();
}

void Label::setWrapWidth(float width) {
    wrapWidth_ = width;
    layOut();
}

void Label::layOut() {
    quads_.clear();
    textures_.clear();

    const auto cells = font_ ? measure(decodeUtf8(text_), *font_) : std::vector<TextCell>();
    const float maxWidth = box_.width > 0 ? box_.width : wrapWidth_;
    const std::vector<TextLine> lines = breakLines(cells, maxWidth, breakWithoutSpace_);
    lineCount_ = static_cast<int>(lines.size());

    Size text(0, font_ ? lineCount_ * font_->getLineHeight() : 0);
    // Rounded up: a longest line of 87.2 makes the text 88 wide.
    for (const TextLine& line : lines) text.width = std::max(text.width, std::ceil(line.width));
    const Size size(box_.width > 0 ? box_.width : text.width,
                    box_.height > 0 ? box_.height : text.height);

    // y points up. Text 60 high, centred in a box of 100, has 20 above it and starts at 80.
    float top = size.height - spaceAbove(verticalAlignment_, size.height - text.height);
    // Without a font there are no lines, so the body may rely on `font_`.
    for (const TextLine& line : lines) {
        Vec2 pen(alignedOffset(alignment_, size.width - line.width), top - font_->getAscent());
        for (size_t i = line.begin; i < line.end; ++i) {
            const Glyph* glyph = visibleGlyph(*font_, cells[i].character);
            if (glyph && glyph->texture) {
                quads_.push_back(glyph->quadAt(pen));
                textures_.push_back(glyph->texture);
            }
            pen.x += cells[i].advance;
        }
        top -= font_->getLineHeight();
    }
    setContentSize(size);
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    const Color4 color = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    // The quads are always coloured together, so the first one speaks for all. Fresh quads from
    // `layOut` get their colour here too.
    if (!quads_.empty() && quads_.front().topLeft.color != color) {
        for (Quad& quad : quads_) quad.setColor(color);
    }

    // Textures A, A, B make two calls, one for quads 0 and 1 and one for quad 2.
    for (size_t begin = 0, end = 0; begin < quads_.size(); begin = end) {
        while (end < quads_.size() && textures_[end] == textures_[begin]) ++end;
        renderer.drawQuads({textures_[begin]}, {&quads_[begin], end - begin}, toWorld);
    }
}

}  // namespace engine
