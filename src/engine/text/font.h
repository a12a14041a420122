#pragma once

#include "engine/render/quad.h"
#include "engine/render/texture.h"

namespace engine {

/// One character of a font.
struct Glyph {
    /// The picture, for a pen that stands on the baseline at `pen`.
    Quad quadAt(Vec2 pen) const {
        Quad quad;
        quad.setPositions({pen + box.origin, box.size});
        quad.setTexCoords(region, texture->getSize());
        return quad;
    }

    RefPtr<Texture> texture;  // Null for a blank.
    Rect region;              // Pixels from the texture's top left.
    Rect box;                 // Points from the pen.
    float advance = 0;
};

/// Glyphs and line metrics at one size.
class Font {
public:
    virtual ~Font() = default;

    /// Null for a character that cannot be shown. Glyphs last as long as the font.
    virtual const Glyph* glyphFor(char32_t character) = 0;
    virtual float kerning(char32_t left, char32_t right) const = 0;

    float getLineHeight() const { return lineHeight_; }

    /// From the top of a line to its baseline.
    float getAscent() const { return ascent_; }

protected:
    float lineHeight_ = 0;
    float ascent_ = 0;
};

}  // namespace engine
