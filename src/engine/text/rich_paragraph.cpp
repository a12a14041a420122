/*
 * Sets mixed text and pictures in lines. Each character or picture adds a cell, which the line
 * breaker reads, and an item with what is needed to draw it; both lists share their indices, so
 * they must grow and be cleared together. flushInto() breaks the cells into lines, and setLine()
 * puts each line on one baseline and adds its pieces to the layout. Items hold bare pointers to
 * glyphs, frames, fonts and markup, so these must last until the flush.
 */
#include "engine/text/rich_paragraph.h"

#include <algorithm>

#include "engine/sprites/sprite_frame.h"
#include "engine/text/markup.h"
#include "engine/text/true_type_font.h"

namespace engine {
namespace {

void addGlyph(const Glyph* glyph, Vec2 pen, Color4 color, RichLayout& layout) {
    // A blank such as a space has an advance but no texture, and adds no piece.
    if (glyph && glyph->texture)
        layout.pieces.push_back({glyph->texture, glyph->quadAt(pen), color});
}

// Copies the strings, so that links outlive the markup tree.
RichLink linkOf(const MarkupNode& element) {
    return {std::string(element.attribute("name")),
            std::string(element.attribute(element.tag == "a" ? "href" : "value"))};
}

}  // namespace

void RichParagraph::addText(std::u32string_view text, const RichStyle& style) {
    const RichFont& spec = *style.font;
    // Thickening counts for each side of a stroke. A strength of 2 therefore means 1 per side for
    // a strengthened font, while a border takes the full 2, to stand out that far around the face.
    const float thickening = spec.style == FontStyle::Strengthened ? spec.strength / 2 : 0;
    const auto font = TrueTypeFont::get(spec.file, spec.size, thickening);
    if (!font) return;

    const auto borderFont = spec.style == FontStyle::Bordered
                                ? TrueTypeFont::get(spec.file, spec.size, spec.strength)
                                : nullptr;

    for (const char32_t character : text) {
        Item item{style, font->getAscent(), font->getLineHeight() - font->getAscent()};
        // Control characters get no glyph and no advance but still make a cell, which is how a
        // line feed reaches the line breaker.
        if (character >= ' ') item.glyph = font->glyphFor(character);
        if (item.glyph && borderFont) item.border = borderFont->glyphFor(character);

        cells_.push_back({character, item.glyph ? item.glyph->advance + thickening : 0});
        items_.push_back(item);
    }
}

void RichParagraph::addPicture(const SpriteFrame& frame, Size size, const RichStyle& style) {
    // Hanging a little below the baseline, an icon looks level with the letters.
    const float descent = std::min(size.height, style.font->size) / 5;

    cells_.push_back({TextCell::kObject, size.width});
    items_.push_back({style, size.height - descent, descent, nullptr, nullptr, &frame});
}

void RichParagraph::flushInto(RichLayout& layout, float width) {
    // Each line has to begin at an existing cell, even an empty one, because setLine() reads the
    // item there.
    for (const TextLine& line : breakLines(cells_, width)) setLine(line, layout, width);
    cells_.clear();
    items_.clear();
}

void RichParagraph::setLine(const TextLine& line, RichLayout& layout, float width) const {
    // An empty line is as tall as its line feed.
    float ascent = items_[line.begin].ascent;
    float descent = items_[line.begin].descent;
    for (size_t i = line.begin; i < line.end; ++i) {
        ascent = std::max(ascent, items_[i].ascent);
        descent = std::max(descent, items_[i].descent);
    }

    // A line wider than `width`, or any line while measuring, has nothing to spare.
    const float spare = std::max(0.f, width - line.width);
    // The first item decides the alignment of the whole line. With 40 points used and an ascent of
    // 16, the baseline is at -56; a descent of 4 then brings the height to 60.
    const Vec2 start(alignedOffset(items_[line.begin].style.alignment, spare),
                     -layout.size.height - ascent);

    // All backdrops first, so that no border covers its neighbour's face.
    for (const auto add : {addBackdrop, addFace}) {
        Vec2 pen = start;
        for (size_t i = line.begin; i < line.end; ++i) {
            add(items_[i], pen, cells_[i].advance, layout);
            pen.x += cells_[i].advance;
        }
    }

    layout.size = {std::max(layout.size.width, line.width), layout.size.height + ascent + descent};
}

void RichParagraph::addBackdrop(const Item& item, Vec2 pen, float advance, RichLayout& layout) {
    const RichStyle& style = item.style;
    const Rect area(pen.x, pen.y - item.descent, advance, item.ascent + item.descent);

    // Every item of a link gets an area of its own, so a link that wraps needs no special care.
    if (style.link) layout.links.push_back({area, linkOf(*style.link)});
    if (style.background) layout.addFill(area, *style.background);
    if (style.underlined) {
        const float thickness = std::max(1.f, std::round(style.font->size / 16));
        layout.addFill({pen.x, pen.y - 3 * thickness, advance, thickness}, style.color);
    }
    addGlyph(item.border, pen, style.font->borderColor, layout);
}

void RichParagraph::addFace(const Item& item, Vec2 pen, float advance, RichLayout& layout) {
    if (!item.picture) return addGlyph(item.glyph, pen, item.style.color, layout);

    const FrameGeometry& geometry = item.picture->getGeometry();
    // Maps the frame's original box onto the item's. Advance and ascent plus descent are the size
    // given to addPicture(), and the content rect keeps its place within that box.
    const Affine place =
        Affine::translation({pen.x, pen.y - item.descent}) *
        Affine::scaling(advance / geometry.originalSize.width,
                        (item.ascent + item.descent) / geometry.originalSize.height);

    Texture* texture = item.picture->getTexture();
    Quad quad;
    quad.setPositions(place.apply(geometry.contentRect()));
    quad.setTexCoords(geometry.rect, texture->getSize(), geometry.rotated);
    // White keeps the picture's own colours, whatever the text colour is.
    layout.pieces.push_back({texture, quad, withAlpha(kWhite, 255)});
}

}  // namespace engine
