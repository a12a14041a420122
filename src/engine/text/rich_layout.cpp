/*
 * Turns a markup tree into coloured quads and link areas, stacked downwards from y = 0. Flow walks
 * the tree, passing styles down by value: inline content gathers in its paragraph, while a block,
 * rule or table first flushes that paragraph and then takes its place at minus the height used so
 * far. Blocks and cells are laid out by a Flow of their own, from their own origin, and then
 * appended with an offset. The styles point into the tree and at fonts, so both must last until
 * the layout is done; the result keeps neither.
 */
#include "engine/text/rich_layout.h"

#include <algorithm>
#include <charconv>
#include <numeric>

#include "engine/render/texture_cache.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "engine/text/markup.h"
#include "engine/text/rich_paragraph.h"

namespace engine {
namespace {

// Clear space above and below a rule, in points.
constexpr float kRuleMargin = 4;

/// "12", "12px", or "50%" of `whole`; 0 when it is missing.
float lengthOf(const MarkupNode& element, std::string_view name, float whole = 0) {
    const std::string_view text = element.attribute(name);
    uint16_t number = 0;
    // Parsing stops at the first character that is no digit, so "12px" gives 12. A negative
    // number, or one above 65535, leaves the 0. With a `whole` of 300, "50%" gives 150; with 0, as
    // in measuring, it counts as missing.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return text.ends_with('%') ? whole * number / 100 : number;
}

/// "#rrggbb" or "#rrggbbaa".
std::optional<Color4> colorOf(const MarkupNode& element, std::string_view name) {
    const std::string_view text = element.attribute(name);
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // One bad digit rejects the whole value, and the caller then keeps the inherited colour.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;

    if (text.size() == 7) return withAlpha(Color3::fromHex(value), 255);
    // The last byte is the alpha: "#ff000080" splits into 0xff0000 and 0x80, an alpha of 128.
    return withAlpha(Color3::fromHex(value >> 8), static_cast<uint8_t>(value));
}

// Starts from a copy of the outer style, so what an element doesn't set is inherited and its
// siblings are unaffected. An unknown face keeps the outer font, and a known one changes the font
// but not the text colour.
RichStyle styleInside(const MarkupNode& element, RichStyle style) {
    if (const RichFont* face = RichFontRegistry::instance().find(element.attribute("face"))) {
        style.font = face;
    }
    style.color = colorOf(element, "color").value_or(style.color);

    // "text-align" comes second and so wins over "align"; an unknown value changes nothing.
    for (const std::string_view side :
         {element.attribute("align"), element.attribute("text-align")}) {
        if (side == "left") style.alignment = TextAlignment::Left;
        if (side == "center") style.alignment = TextAlignment::Center;
        if (side == "right") style.alignment = TextAlignment::Right;
    }

    if (element.tag == "u" || element.tag == "a") style.underlined = true;
    if (element.tag == "a" || element.tag == "button") style.link = &element;
    // Assigned even when "bgcolor" is missing, so a button doesn't inherit the backdrop of one
    // around it.
    if (element.tag == "button") style.background = colorOf(element, "bgcolor");
    return style;
}

// Sprite frames come before files of the same name. A file is wrapped in a frame that covers its
// whole texture, so callers handle one type.
const SpriteFrame* findPicture(const std::string& name) {
    if (const SpriteFrame* frame = SpriteFrameCache::instance().find(name)) return frame;

    Texture* texture = TextureCache::instance().addImage(name);
    return texture ? create<SpriteFrame>(texture, Rect({}, texture->getSize())) : nullptr;
}

// Direct children only, so the rows of a table nested in a cell aren't mistaken for the outer
// table's.
std::vector<const MarkupNode*> childrenTagged(const MarkupNode& parent, std::string_view tag) {
    std::vector<const MarkupNode*> found;
    for (const MarkupNode& child : parent.children) {
        if (child.tag == tag) found.push_back(&child);
    }
    return found;
}

/// Stacks the content of one element from the top down. A width of 0 measures it unwrapped.
class Flow {
public:
    static RichLayout layOut(const MarkupNode& parent, const RichStyle& style, float width) {
        Flow flow(width);
        for (const MarkupNode& child : parent.children) flow.add(child, style);
        // Trailing inline content has no pieces and no height until it is flushed, so the size
        // would otherwise lack the last lines.
        flow.endParagraph();
        return std::move(flow.layout_);
    }

private:
    explicit Flow(float width) : width_(width) {}

    void add(const MarkupNode& node, const RichStyle& outer) {
        if (node.tag.empty()) return paragraph_.addText(node.text, outer);

        const RichStyle style = styleInside(node, outer);
        if (node.tag == "br") return paragraph_.addText(U"\n", style);
        if (node.tag == "img") return addPicture(node, style);
        if (node.tag == "p") return addBlock(node, style);
        if (node.tag == "hr") return addRule(node, style);
        if (node.tag == "table") return addTable(node, style);

        // Other tags, such as "font", "u" or "a", only change the style: their children join the
        // current paragraph without a break.
        for (const MarkupNode& child : node.children) add(child, style);
    }

    // Has to run before layout_.size.height is used to place a block, or the block would cover the
    // text gathered before it.
    void endParagraph() { paragraph_.flushInto(layout_, width_); }

    /// The width that is left inside a border; one point at least, as 0 would stop the wrapping.
    static float inside(float width, float border) {
        // A width of 0 stays 0, so that measuring carries on into nested content.
        return width > 0 ? std::max(1.f, width - 2 * border) : 0;
    }

    void grow(Size by) {
        // Parts are stacked, so widths take the maximum and heights add up.
        layout_.size = {std::max(layout_.size.width, by.width), layout_.size.height + by.height};
    }

    void addPicture(const MarkupNode& element, const RichStyle& style) {
        const SpriteFrame* frame = findPicture(std::string(element.attribute("src")));
        const Size natural = frame ? frame->getOriginalSize() : Size();
        // Also guards the divisions below against a side of 0.
        if (natural.width <= 0 || natural.height <= 0) return;

        // A side that is not given keeps the proportions.
        Size size(lengthOf(element, "width", width_), lengthOf(element, "height"));
        // A natural size of 200 x 100 with only width='50' gives 50 x 25. While measuring, width_
        // is 0, so a width in percent counts as not given.
        if (size == Size()) size = natural;
        if (size.width == 0) size.width = size.height * natural.width / natural.height;
        if (size.height == 0) size.height = size.width * natural.height / natural.width;
        paragraph_.addPicture(*frame, size, style);
    }

    void addBlock(const MarkupNode& element, const RichStyle& style) {
        endParagraph();

        const float border = lengthOf(element, "margin") + lengthOf(element, "padding");
        const RichLayout content = layOut(element, style, inside(width_, border));
        // The offset needs the height before this block, so grow() comes after it. With margin 4
        // and padding 2 in a width of 100, the content wraps at 88 and starts 6 points in and 6
        // down.
        layout_.append(content, {border, -layout_.size.height - border});
        grow({content.size.width + 2 * border, content.size.height + 2 * border});
    }

    void addRule(const MarkupNode& element, const RichStyle& style) {
        endParagraph();

        const float thickness = std::max(1.f, lengthOf(element, "size"));
        // Rects start at their lower edge. Below 50 points of content, a rule of size 2 has its
        // bottom at -50 - 4 - 2 = -56, and the height grows by 10 to 60.
        const float bottom = -layout_.size.height - kRuleMargin - thickness;
        layout_.addFill({0, bottom, width_, thickness}, style.color);
        // A rule adds no width of its own, so it can't widen text that is being measured.
        grow({0, thickness + 2 * kRuleMargin});
    }

    struct Grid {
        float padding;
        float spacing;
        float border;
        // Full cell widths, with the padding on both sides included.
        std::vector<float> columns;
    };

    void addTable(const MarkupNode& table, const RichStyle& style) {
        endParagraph();

        Grid grid{lengthOf(table, "cellpadding"), lengthOf(table, "cellspacing"),
                  lengthOf(table, "border")};
        measureColumns(table, style, grid);
        for (const MarkupNode* row : childrenTagged(table, "tr")) {
            // One gap above each row and one after the last, matching the gaps around the columns.
            grow({0, grid.spacing});
            addRow(*row, styleInside(*row, style), grid);
        }
        grow({0, grid.spacing});
    }

    /// Each column is as wide as its widest cell; all shrink alike if they do not fit.
    void measureColumns(const MarkupNode& table, const RichStyle& style, Grid& grid) const {
        std::vector<float>& columns = grid.columns;
        for (const MarkupNode* row : childrenTagged(table, "tr")) {
            const auto cells = childrenTagged(*row, "td");
            columns.resize(std::max(columns.size(), cells.size()));

            for (size_t i = 0; i < cells.size(); ++i) {
                // A given width already includes the padding. Without one, the cell is laid out
                // unwrapped to learn what its content wants.
                float width = lengthOf(*cells[i], "width", width_);
                if (width == 0) {
                    const RichStyle cellStyle = styleInside(*cells[i], styleInside(*row, style));
                    width = layOut(*cells[i], cellStyle, 0).size.width + 2 * grid.padding;
                }
                columns[i] = std::max(columns[i], width);
            }
        }

        const float wanted = std::accumulate(columns.begin(), columns.end(), 0.f);
        // For two columns in a width of 200 with a spacing of 5, three gaps leave 185. If the
        // columns want 370, each is halved. The lower bound of 1 keeps the factor positive when
        // the gaps use up the width.
        const float room = std::max(1.f, width_ - grid.spacing * (columns.size() + 1));
        if (width_ > 0 && wanted > room) {
            for (float& column : columns) column *= room / wanted;
        }
    }

    // Works in two passes, because the outlines need the row's height and that is known only once
    // each cell has been wrapped. It relies on measureColumns() having made at least as many
    // columns as this row has cells.
    void addRow(const MarkupNode& row, const RichStyle& style, const Grid& grid) {
        std::vector<RichLayout> contents;
        float height = 0;
        for (const MarkupNode* cell : childrenTagged(row, "td")) {
            // The number of contents so far is the index of the current cell.
            const float width = inside(grid.columns[contents.size()], grid.padding);
            contents.push_back(layOut(*cell, styleInside(*cell, style), width));
            height = std::max(height, contents.back().size.height + 2 * grid.padding);
        }

        // The top left of the next cell; its rect reaches down from there by the row's height.
        Vec2 corner(grid.spacing, -layout_.size.height);
        for (size_t i = 0; i < contents.size(); ++i) {
            const Rect cell(corner.x, corner.y - height, grid.columns[i], height);
            if (grid.border > 0) layout_.addOutline(cell, grid.border, style.color);
            layout_.append(contents[i], corner + Vec2(grid.padding, -grid.padding));
            // Each step includes the gap after the cell, so the last corner is the full width of
            // the row: columns of 40 and 60 with a spacing of 5 end at 115.
            corner.x = cell.maxX() + grid.spacing;
        }
        grow({corner.x, height});
    }

    // 0 while measuring: no wrapping and no shrinking of columns.
    float width_;
    RichLayout layout_;
    RichParagraph paragraph_;
};

}  // namespace

void RichLayout::addFill(const Rect& rect, Color4 color) {
    pieces.push_back({.color = color});
    pieces.back().quad.setPositions(rect);
}

// The four bars lie inside the rect, so an outline takes no extra room.
void RichLayout::addOutline(const Rect& rect, float width, Color4 color) {
    addFill({rect.minX(), rect.minY(), rect.size.width, width}, color);
    addFill({rect.minX(), rect.maxY() - width, rect.size.width, width}, color);
    addFill({rect.minX(), rect.minY(), width, rect.size.height}, color);
    addFill({rect.maxX() - width, rect.minY(), width, rect.size.height}, color);
}

// Leaves the size alone; callers account for the added content themselves.
void RichLayout::append(const RichLayout& other, Vec2 offset) {
    for (const Piece& piece : other.pieces) {
        pieces.emplace_back(piece).quad.transform(Affine::translation(offset));
    }
    for (const LinkArea& link : other.links) links.emplace_back(link).area.origin += offset;
}

RichLayout layOutRichText(const MarkupNode& root, const RichFont& font, float width) {
    const RichStyle style{.font = &font, .color = font.color};

    // Alignment and rules need a width, so unwrapped text is set again in its own.
    if (width <= 0) width = std::ceil(Flow::layOut(root, style, 0).size.width);

    RichLayout layout = Flow::layOut(root, style, width);
    // The full width counts even if the lines are shorter, since alignment was worked out within
    // it.
    layout.size.width = width;
    return layout;
}

}  // namespace engine
